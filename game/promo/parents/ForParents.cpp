/*
 * Shows a page by activating its game object and hides it again from the home button, which is
 * wired at start.
 */
#include "game/promo/parents/ForParents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace tt {

namespace {
eng::ComponentRegistration<ForParents> registration("ForParents");
}  // namespace

void ForParents::start() {
    // Without a home button the page still opens, but nothing here hides it.
    if (eng::Button* home = btnHome.get())
        homeListener_ = home->onClick.subscribe([this] { gameObject()->setActive(false); });
    else
        eng::Log::error("ForParents: no home button; the page cannot be left");
}

void ForParents::Show() {
    gameObject()->setActive(true);
}

}  // namespace tt
