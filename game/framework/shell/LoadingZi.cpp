/*
 * Picks one hint sprite from the list for the current language each time the object is enabled,
 * and leaves the renderer's sprite alone when there is no renderer or no hint.
 */
#include "game/framework/shell/LoadingZi.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/framework/shell/DontDestory.h"

namespace tt {

namespace {
eng::ComponentRegistration<LoadingZi> registration("LoadingZi");
}

void LoadingZi::reflect(eng::FieldTable<LoadingZi>& t) {
    t.field("hint_zh", &LoadingZi::hint_zh).field("hint_en", &LoadingZi::hint_en).field("SR", &LoadingZi::SR);
}

void LoadingZi::onEnable() {
    // A renderer found here is kept in SR, so later enables skip the lookup.
    if (!SR) SR = gameObject()->getComponent<eng::SpriteRenderer>();
    if (!SR) {
        eng::Log::error("LoadingZi: '" + gameObject()->path() + "' has no sprite renderer; no hint shown");
        return;
    }
    const bool zh = DontDestory::Iszh();
    const auto& hints = zh ? hint_zh : hint_en;
    // An empty list has to stop here, because the random index below needs at least one element.
    if (hints.empty()) {
        eng::Log::error(std::string("LoadingZi: no ") + (zh ? "Chinese" : "English") + " hints; none shown");
        return;
    }
    SR->setSprite(hints[eng::Random::range(0, static_cast<int>(hints.size()))]);
}

}  // namespace tt
