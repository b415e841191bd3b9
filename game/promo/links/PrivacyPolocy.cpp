/*
 * Adapts the picture to the language and then connects the UI button to the privacy link. The
 * picture is settled once, at start, while the link's language is read anew at each click.
 */
#include "game/promo/links/PrivacyPolocy.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIImage.h"
#include "game/framework/shell/DontDestory.h"
#include "game/promo/links/StoreLinks.h"

namespace tt {
namespace {
eng::ComponentRegistration<PrivacyPolocy> registration("PrivacyPolocy");
}

void PrivacyPolocy::start() {
    if (!DontDestory::Iszh()) {
        // Without an image component or an assigned sprite, the picture set in the scene stays.
        if (eng::UIImage* image = gameObject()->getComponent<eng::UIImage>(); image && en_Spr)
            image->setSprite(en_Spr);
    }
    eng::Button* button = gameObject()->getComponent<eng::Button>();
    if (!button) {
        eng::Log::warning("PrivacyPolocy '" + gameObject()->name() + "' has no UI button; it does nothing");
        return;
    }
    subscriptions_ +=
        button->onClick.subscribe([] { StoreLinks::Open(StoreLinks::PrivacyPage(DontDestory::Iszh())); });
}

}  // namespace tt
