/*
 * Listens to the border events of the furniture piece found above this object and turns two
 * optional objects on or off in opposition. Both events end in Swap, which differs only in its
 * flag. Nothing is swapped at start, so the active states set in the scene hold until the first
 * event.
 */
#include "game/furniture/props/tap/Floor_ShowHideObjOnBorder.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/furniture/placement/Furniture.h"

namespace tt {

namespace {
eng::ComponentRegistration<Floor_ShowHideObjOnBorder> registration("Floor_ShowHideObjOnBorder");
}  // namespace

void Floor_ShowHideObjOnBorder::start() {
    Furniture* piece = gameObject()->getComponentInParent<Furniture>(true);
    if (!piece) {
        eng::Log::warning("Floor_ShowHideObjOnBorder '" + gameObject()->path() +
                          "': no furniture piece above it");
        return;
    }
    subscriptions_ += piece->onShowBorder.subscribe([this] { ShowBorder(); });
    subscriptions_ += piece->onHideBorder.subscribe([this] { HideBorder(); });
}

// The handlers capture a bare this, so they must be dropped here in case the piece raises a border
// event later.
void Floor_ShowHideObjOnBorder::onDestroy() {
    subscriptions_.clear();
}

void Floor_ShowHideObjOnBorder::Swap(bool bordered) {
    if (eng::GameObject* o = obj_OnBorderHide.get()) o->setActive(!bordered);
    if (eng::GameObject* o = obj_OnBorderShow.get()) o->setActive(bordered);
}

}  // namespace tt
