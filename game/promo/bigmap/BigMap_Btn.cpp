/*
 * Connects a click on the object's own button to the map it holds, once in start, and leaves the
 * component inert when either is missing.
 */
#include "game/promo/bigmap/BigMap_Btn.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"

namespace tt {
namespace {
eng::ComponentRegistration<BigMap_Btn> registration("BigMap_Btn");
}

void BigMap_Btn::start() {
    eng::Button* button = gameObject()->getComponent<eng::Button>();
    if (!button || !bigMap) {
        eng::Log::warning("BigMap_Btn '" + gameObject()->name() + "' has no " +
                          (button ? "map" : "UI button") + "; it does nothing");
        return;
    }
    eng::Handle<BigMap_Btn> self(this);
    // Both handles are tested again at the click, since the component or the map may be gone by
    // then.
    subscriptions_ += button->onClick.subscribe([self] {
        if (self && self->bigMap) self->bigMap->ShowBigMap();
    });
}

}  // namespace tt
