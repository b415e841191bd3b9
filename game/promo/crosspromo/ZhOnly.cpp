/*
 * Makes the component known to the engine by name and, at start, deactivates the whole object
 * outside Chinese.
 */
#include "game/promo/crosspromo/ZhOnly.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "game/promo/crosspromo/CPNSData.h"

namespace tt {

namespace {
eng::ComponentRegistration<ZhOnly> registration("ZhOnly");
}  // namespace

void ZhOnly::start() {
    if (!CPNSData::IsZh()) gameObject()->setActive(false);
}

}  // namespace tt
