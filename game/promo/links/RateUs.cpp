/*
 * Hides the label of the other language and connects the UI button to the Android review page,
 * both once, at start. The label is settled before the button is looked for, so it is right even
 * on an object without one.
 */
#include "game/promo/links/RateUs.h"

#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/services/PlatformInfo.h"
#include "engine/ui/Button.h"
#include "game/framework/shell/DontDestory.h"
#include "game/promo/links/StoreLinks.h"

namespace tt {
namespace {
eng::ComponentRegistration<RateUs> registration("RateUs");
}

void RateUs::start() {
    const std::string language(eng::PlatformInfo::languageName(DontDestory::MyLanguage()));
    // A substring test, so any variant whose name contains "Chinese" keeps "lang/zh" and hides
    // "lang/en".
    const bool chinese = language.find("Chinese") != std::string::npos;
    if (eng::Transform* other = transform()->find(chinese ? "lang/en" : "lang/zh"))
        other->gameObject()->setActive(false);
    eng::Button* button = gameObject()->getComponent<eng::Button>();
    if (!button) {
        eng::Log::warning("RateUs '" + gameObject()->name() + "' has no UI button; it does nothing");
        return;
    }
    subscriptions_ += button->onClick.subscribe([] { StoreLinks::Open(StoreLinks::AndroidReviewPage()); });
}

}  // namespace tt
