/*
 * Registers the finger record's component type so that scene data can name it.
 */
#include "game/play/input/FingerItem.h"

#include "engine/assets/ComponentRegistry.h"

namespace tt {

namespace {
eng::ComponentRegistration<FingerItem> registration("FingerItem");
}

}  // namespace tt
