/*
 * start ties the tap of the object's button to Open, which reads `link` afresh at each tap; the
 * tap ignores Open's result.
 */
#include "game/promo/crosspromo/LinkButton.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/services/UrlOpener.h"
#include "engine/ui/Button.h"

namespace tt::UI {

namespace {
eng::ComponentRegistration<LinkButton> registration("UI.LinkButton");
}  // namespace

void LinkButton::start() {
    // The subscription is kept in a member because the listener captures `this`. Without a button
    // the error is logged and only a direct call of Open can open the link.
    if (auto* button = gameObject()->getComponent<eng::Button>())
        clickListener_ = button->onClick.subscribe([this] { Open(); });
    else
        eng::Log::error("UI.LinkButton: '" + gameObject()->name() + "' has no button");
}

bool LinkButton::Open() const {
    if (link.empty()) {
        eng::Log::info("UI.LinkButton: '" + gameObject()->name() + "' has no link; nothing is opened");
        return false;
    }
    return eng::UrlOpener::open(link, {"market", "https", "http", "itms-apps"});
}

}  // namespace tt::UI
