/*
 * Subscribes to the carousel on its own object at awake, logs the item passed with each MoveEnd,
 * and unsubscribes on destroy with the stored id.
 */
#include "game/tools/kitdemo/KitCarouselWatch.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace tt::kitdemo {

namespace {
eng::ComponentRegistration<KitCarouselWatch> registration("KitCarouselWatch");
}

void KitCarouselWatch::awake() {
    list_ = gameObject()->getComponent<kit::UI_Control_ScrollFlow>();
    if (!list_) {
        eng::Log::warning("KitCarouselWatch on '" + gameObject()->name() + "': no carousel on the object");
        return;
    }
    listener_ = list_->MoveEnd.add([](kit::UI_Control_ScrollFlow_Item* item) {
        eng::Log::info("kit carousel centre: " + (item ? item->gameObject()->name() : std::string("none")));
    });
}

void KitCarouselWatch::onDestroy() {
    // The handle is tested first, since awake may have found no carousel and added no listener.
    if (auto* list = list_.get()) list->MoveEnd.remove(listener_);
}

}  // namespace tt::kitdemo
