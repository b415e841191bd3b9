/*
 * Slides a help button in and out and opens a scaling panel that shows one picture of a list at a
 * time. start() finds the parts, wires the buttons and leaves everything put away; later clicks
 * and callers drive the rest. Panel opening and folding share one tween, the button's two slides
 * share another, and each move kills the tween before it, so the latest request wins.
 */
#include "game/furniture/panel/FurnitureHintPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/core/FindHelper.h"
#include "game/framework/shell/DontDestory.h"

namespace tt {
namespace {

eng::ComponentRegistration<FurnitureHintPanel> registration("FurnitureHintPanel");

eng::Button* buttonAt(eng::Transform* root, std::string_view name) {
    eng::Transform* found = FindHelper::FindChild(root, name);
    return found ? found->gameObject()->getComponent<eng::Button>() : nullptr;
}

}  // namespace

// Replaces these handles by a name search, whatever they held before. The help button and the
// close button are not looked up here; they come from the reflected fields.
void FurnitureHintPanel::Reset() {
    maskBtn = buttonAt(transform(), "MaskButton");
    if (eng::Transform* p = FindHelper::FindChild(transform(), "Panel")) {
        panel = p->gameObject();
        if (eng::Transform* image = p->find("HintImage"))
            hintImg = image->gameObject()->getComponent<eng::UIImage>();
    }
    leftBtn = buttonAt(transform(), "lBtn");
    rightBtn = buttonAt(transform(), "rBtn");
}

void FurnitureHintPanel::start() {
    Reset();
    ShowPicture();
    auto click = [] { DontDestory::Instance()->PlayClickSound(); };
    auto fold = [this, click] {
        click();
        AudioManager::Instance()->PlaySound(SoundType::closeBanshi);
        HidePanel();
    };
    if (eng::Button* b = leftBtn.get())
        subscriptions_ += b->onClick.subscribe([this, click] { click(), Step(-1); });
    if (eng::Button* b = rightBtn.get())
        subscriptions_ += b->onClick.subscribe([this, click] { click(), Step(1); });
    if (eng::Button* b = maskBtn.get()) subscriptions_ += b->onClick.subscribe(fold);
    if (eng::Button* b = closeBtn.get()) subscriptions_ += b->onClick.subscribe(fold);
    if (eng::Button* b = furnitureHintBtn.get())
        subscriptions_ += b->onClick.subscribe([this] {
            AudioManager::Instance()->PlaySound(SoundType::closeBanshi);
            ShowPanel();
        });
    if (eng::GameObject* p = panel.get()) p->setActive(false);
    if (eng::Button* b = maskBtn.get()) b->gameObject()->setActive(false);
    // Goes through the normal slide with a tiny duration, so the button ends at the away position
    // and is switched off by the same completion step.
    HideFurnitureHintBtn(0.01f);
}

void FurnitureHintPanel::Step(int delta) {
    const int count = static_cast<int>(hintSprs.size());
    if (count == 0) return;
    // The second remainder keeps a step to the left in range, since % keeps the sign in C++. With
    // 4 pictures, index 0 and delta -1 give -1, then 3, then 3; index 3 and delta 1 give 0, then
    // 4, then 0.
    nowIndex = ((nowIndex + delta) % count + count) % count;
    ShowPicture();
}

void FurnitureHintPanel::ShowPicture() {
    if (hintSprs.empty()) return;
    // An index outside the list falls back to the first picture.
    if (nowIndex < 0 || nowIndex >= static_cast<int>(hintSprs.size())) nowIndex = 0;
    if (eng::UIImage* image = hintImg.get()) image->setSprite(hintSprs[static_cast<std::size_t>(nowIndex)]);
}

void FurnitureHintPanel::ShowPanel() {
    // Stops a fold still under way, which would otherwise go on shrinking the panel being opened.
    scaleTween.kill();
    if (eng::Button* b = maskBtn.get()) b->gameObject()->setActive(true);
    eng::GameObject* p = panel.get();
    if (!p) return;
    p->setActive(true);
    p->transform()->setLocalScale(eng::Vector3(0.0f));
    scaleTween = eng::Tweens::scale(p->transform(), 1.0f, kScaleSeconds);
}

void FurnitureHintPanel::HidePanel() {
    scaleTween.kill();
    eng::GameObject* p = panel.get();
    if (!p) return;
    // The completion step runs later, so it holds a handle and checks it instead of relying on
    // this. Mask and panel stay active until the shrink has ended.
    eng::Handle<FurnitureHintPanel> self(this);
    scaleTween = eng::Tweens::scale(p->transform(), 0.0f, kScaleSeconds).onComplete([self] {
        if (!self) return;
        if (eng::Button* b = self->maskBtn.get()) b->gameObject()->setActive(false);
        if (eng::GameObject* shown = self->panel.get()) shown->setActive(false);
    });
}

void FurnitureHintPanel::ShowFurnitureHintBtn(float duration) {
    furnitureHintBtnMoveYTween.kill();
    eng::Button* button = furnitureHintBtn.get();
    if (!button) return;
    button->gameObject()->setActive(true);
    if (auto* rect = button->gameObject()->getComponent<eng::RectTransform>())
        furnitureHintBtnMoveYTween = eng::Tweens::anchorPosY(rect, kShownY, duration);
}

void FurnitureHintPanel::HideFurnitureHintBtn(float duration) {
    furnitureHintBtnMoveYTween.kill();
    eng::Button* button = furnitureHintBtn.get();
    if (!button) return;
    auto* rect = button->gameObject()->getComponent<eng::RectTransform>();
    // Without a rect there is nothing to slide, so the button is switched off at once.
    if (!rect) {
        button->gameObject()->setActive(false);
        return;
    }
    eng::Handle<eng::Button> target(button);
    furnitureHintBtnMoveYTween = eng::Tweens::anchorPosY(rect, kAwayY, duration).onComplete([target] {
        if (eng::Button* b = target.get()) b->gameObject()->setActive(false);
    });
}

}  // namespace tt
