/*
 * Steps through a list of pictures, one per enabling, and opens the Android link of the current
 * one at a click. onEnable finds the button and advances nowIndex, start subscribes to the button
 * found there, and open reads the same index.
 */
#include "game/promo/bigmap/Game_Unlock_BigImg.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/UIImage.h"
#include "game/framework/shell/DontDestory.h"

namespace tt {
namespace {
eng::ComponentRegistration<Game_Unlock_BigImg> registration("Game_Unlock_BigImg");
}

void Game_Unlock_BigImg::onEnable() {
    if (!btn) btn = gameObject()->getComponent<eng::Button>();
    if (imgInfo.empty()) return;  // nothing to show
    // Advances before showing: with three entries the first enabling shows entry 1, then 2, then
    // 0. A single entry stays at 0.
    nowIndex = (nowIndex + 1) % static_cast<int>(imgInfo.size());
    eng::Button* button = btn.get();
    if (!button) {
        eng::Log::warning("Game_Unlock_BigImg '" + gameObject()->name() +
                          "' has no UI button; nothing shows");
        return;
    }
    auto* image = button->gameObject()->getComponent<eng::UIImage>();
    const auto& sprite = imgInfo[static_cast<std::size_t>(nowIndex)].spr;
    // An entry without a picture keeps the one shown.
    if (image && sprite) image->setSprite(sprite);
}

void Game_Unlock_BigImg::start() {
    if (eng::Button* button = btn.get()) {
        eng::Handle<Game_Unlock_BigImg> self(this);
        subscriptions_ += button->onClick.subscribe([self] {
            if (self) self->open();
        });
    }
}

// An empty list is caught by the range check too, as onEnable then leaves nowIndex at 0 and 0 >=
// 0.
void Game_Unlock_BigImg::open() {
    // The index is read at the tap, so the link follows the picture shown.
    if (nowIndex < 0 || static_cast<std::size_t>(nowIndex) >= imgInfo.size()) {
        eng::Log::warning("Game_Unlock_BigImg '" + gameObject()->name() + "' shows no app; nothing opens");
        return;
    }
    DontDestory::OpenMarket_Link(imgInfo[static_cast<std::size_t>(nowIndex)].adress_android);
}

}  // namespace tt
