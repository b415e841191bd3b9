/*
 * Closes the map when a press ends on its collider, unless the pointer moved in between.
 */
#include "game/promo/bigmap/BM_Back.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/promo/bigmap/BigMap.h"

namespace tt {
namespace {
eng::ComponentRegistration<BM_Back> registration("BM_Back");
}

void BM_Back::onMouseUpAsButton() {
    if (BigMap* map = BigMap::Of(*this); map && map->TapCounts()) map->BackToScene();
}

}  // namespace tt
