/*
 * Connects the button on its own game object to a page, so that a click shows it.
 */
#include "game/promo/moreapps/MoreAppsSign.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"

namespace tt {

namespace {
eng::ComponentRegistration<MoreAppsSign> registration("MoreAppsSign");
}

void MoreAppsSign::start() {
    eng::Button* button = gameObject()->getComponent<eng::Button>();
    if (!button || !page) {
        eng::Log::warning("MoreAppsSign '" + gameObject()->name() + "' has no " +
                          (button ? "page" : "UI button") + "; it does nothing");
        return;
    }
    eng::Handle<MoreAppsSign> self(this);
    // Both handles are tested at each click, since the sign or the page may have been destroyed
    // after start.
    clickListener_ = button->onClick.subscribe([self] {
        if (self && self->page) self->page->Show();
    });
}

}  // namespace tt
