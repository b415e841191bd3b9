/*
 * Opens and closes a page by switching its game object on and off, and wires the close button
 * once, when the object first wakes.
 */
#include "game/promo/moreapps/MoreAppsPage.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace tt {

namespace {
eng::ComponentRegistration<MoreAppsPage> registration("MoreAppsPage");
}

void MoreAppsPage::awake() {
    // The page starts inactive, so this runs when it first opens.
    if (eng::Button* button = closeButton.get()) {
        // The listener holds a handle rather than a bare pointer, so a click after the page is
        // destroyed does nothing.
        eng::Handle<MoreAppsPage> self(this);
        closeListener_ = button->onClick.subscribe([self] {
            if (self) self->Close();
        });
    } else {
        eng::Log::warning("MoreAppsPage '" + gameObject()->name() + "' has no close button");
    }
}

void MoreAppsPage::Show() {
    eng::Log::info("more apps: page '" + gameObject()->name() + "' open");
    gameObject()->setActive(true);
}

void MoreAppsPage::Close() {
    eng::Log::info("more apps: page '" + gameObject()->name() + "' closed");
    gameObject()->setActive(false);
}

}  // namespace tt
