/*
 * Runs the tab buttons of the decoration panel. A click on another tab goes through SwitchTitle,
 * which notes the switch in the floor registry, and then ShowTab, which moves the pulse to the
 * chosen button and tells Banshi_Furniture to change the page. scaleTweens runs parallel to
 * titleButtons, one slot per button, with an empty tween where a button is missing.
 */
#include "game/furniture/panel/BanshiTitle_Furniture.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/framework/shell/DontDestory.h"
#include "game/furniture/panel/Banshi_Furniture.h"
#include "game/furniture/placement/FurnitureGlobal.h"
#include "game/furniture/placement/FurnitureSceneGlobal.h"

namespace tt {
namespace {

eng::ComponentRegistration<BanshiTitle_Furniture> registration("BanshiTitle_Furniture");

constexpr float kSettleSeconds = 0.2f;
constexpr float kStartSeconds = 0.1f;

}  // namespace

void BanshiTitle_Furniture::start() {
    scaleTweens.assign(titleButtons.size(), eng::Tween{});
    for (std::size_t i = 0; i < titleButtons.size(); ++i) {
        eng::Button* button = titleButtons[i].get();
        if (!button) continue;
        scaleTweens[i] = eng::Tweens::scale(button->transform(), 1.0f, kStartSeconds);
        const int index = static_cast<int>(i);
        subscriptions_ += button->onClick.subscribe([this, index] {
            DontDestory::Instance()->PlayClickSound();
            // A click on the current tab still makes its sound, but neither restarts the pulse nor
            // counts as a switch.
            if (index != lastCLickIndex) SwitchTitle(index);
        });
    }
    // The first page shows without counting as the child's switch.
    ShowTab(0);
}

void BanshiTitle_Furniture::SwitchTitle(int index) {
    // BanshiItem_Furniture reads this flag before it shows the watch-advert prompt. Without a
    // registry the tab still changes.
    if (FurnitureSceneGlobal* registry = FurnitureGlobal::Instance()->furnitureSceneGlobal.get())
        registry->isSwitchFurnTitle = true;
    ShowTab(index);
}

void BanshiTitle_Furniture::ShowTab(int index) {
    lastCLickIndex = index;
    // Keeps one slot per button even if buttons were added after start.
    if (scaleTweens.size() < titleButtons.size()) scaleTweens.resize(titleButtons.size());
    for (std::size_t i = 0; i < titleButtons.size(); ++i) {
        // The pulse loops without end, so it has to be killed here or the tab left behind would go
        // on pulsing.
        scaleTweens[i].kill();
        if (eng::Button* button = titleButtons[i].get())
            scaleTweens[i] = eng::Tweens::scale(button->transform(), 1.0f, kSettleSeconds);
    }
    if (index >= 0 && index < static_cast<int>(titleButtons.size())) {
        const auto chosen = static_cast<std::size_t>(index);
        // The chosen button has just been given a settling tween; it must go, or two tweens would
        // drive the same scale.
        scaleTweens[chosen].kill();
        if (eng::Button* button = titleButtons[chosen].get())
            scaleTweens[chosen] = eng::Tweens::scale(button->transform(), kPulseScale, kPulseSeconds)
                                      .setLoops(-1, eng::LoopType::Yoyo)
                                      .setEase(eng::Ease::InOutSine);
    }
    Banshi_Furniture::Instance()->ChangeFurnitureTitle(index);
}

}  // namespace tt
