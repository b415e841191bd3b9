#include "game/framework/shell/Back_Btn.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/core/MyEvent.h"
#include "game/framework/shell/DontDestory.h"

namespace tt {

namespace {
eng::ComponentRegistration<Back_Btn> registration = [] {
    eng::ComponentRegistration<Back_Btn> r("Back_Btn");
    r.method("GoBack", &Back_Btn::GoBack);
    r.method("SetBtnCanUse", &Back_Btn::SetBtnCanUse);
    return r;
}();
}  // namespace

void Back_Btn::start() {
    eng::Button* button = gameObject()->getComponent<eng::Button>();
    if (!button) button = gameObject()->addComponent<eng::Button>();
    backBtn = button;
    subscriptions_ += MyEvent::Instance()->startLoadingScene.subscribe(this, [this] {
        if (eng::Button* b = backBtn.get()) b->setInteractable(true);
    });
    subscriptions_ += button->onClick.subscribe([this] { onClick(); });
}

void Back_Btn::onClick() {
    DontDestory* manager = DontDestory::Instance();
    // The switch refuses going back while one runs (a second pop would leave the active scene
    // unlike the one it names); the tap then gets no sounds either, as it changes nothing.
    if (manager->IsSwitching()) return;
    manager->PlayClickSound();
    GoBack();
}

void Back_Btn::GoBack() {
    AudioManager::Instance()->PlaySound(SoundType::BackBtn, false);
    BackScene::GoBack();
}

void Back_Btn::SetBtnCanUse(bool canUse) {
    if (eng::Button* b = backBtn.get()) b->setInteractable(canUse);
}

}  // namespace tt
