#include "game/furniture/panel/Banshi_Furniture.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Task.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/core/Binding.h"
#include "game/framework/core/CoroutineUtils.h"
#include "game/framework/core/GameObjectPool.h"
#include "game/framework/core/MyEvent.h"
#include "game/framework/shell/MyGlobal.h"
#include "game/framework/shell/MyUI.h"
#include "game/furniture/placement/FurnitureGlobal.h"
#include "game/furniture/placement/TrayCharacters.h"
#include "game/play/characters/Character.h"

namespace tt {
namespace {

eng::ComponentRegistration<Banshi_Furniture> registration("Banshi_Furniture");
Binding<IFurniturePanel> binding([]() -> IFurniturePanel* { return Banshi_Furniture::Instance(); });

constexpr float kBackButtonAwaySeconds = 0.4f;
constexpr float kBackButtonHomeSeconds = 0.5f;
constexpr float kImageShrinkSeconds = 0.1f;
constexpr float kImageGrowSeconds = 0.3f;

// The panel's slides run on real time, so a paused game does not hold the button locked.
eng::Task afterRealSeconds(eng::Handle<Banshi_Furniture> owner, float seconds, CallBack<> done) {
    co_await eng::waitForSecondsRealtime(seconds);
    if (owner && done) done();
}

}  // namespace

void Banshi_Furniture::start() {
    if (eng::Button* button = furniture_Btn.get()) {
        furniture_Img = button->gameObject()->getComponent<eng::UIImage>();
        if (eng::UIImage* image = furniture_Img.get()) confirmSpr = image->sprite();
        subscriptions_ += button->onClick.subscribe([this] { Furniture_BtnClick(); });
        if (eng::UIImage* image = furniture_Img.get(); image && furnitureSpr) image->setSprite(furnitureSpr);
    }
    ShowHideTitlePanel(false, 0, 0);
    ShowHideBanshiPanel(BanshiPanelShowType::hide, 0);
    SetRoomFull(isRoomFull);
    subscriptions_ += MyEvent::Instance()->LoadSceneDone.subscribe(this, [this](SceneNameType scene) {
        if (eng::Button* button = furniture_Btn.get()) button->gameObject()->setActive(isFloor(scene));
    });
}

void Banshi_Furniture::Furniture_BtnClick() {
    if (!furniture_Btn_CanClick || !banOpenClose_Btn_CanClick) return;
    if (banshiPanel_showType == BanshiPanelShowType::hide)
        OpenFurnitureBanshi();
    else
        ClosedFurnitureBanshi();
}

void Banshi_Furniture::OpenFurnitureBanshi() {
    AudioManager::Instance()->PlaySound(SoundType::openBanshi);
    ChangeFurnitureImg(confirmSpr);
    ShowHideTitlePanel(true, kTitleSlideSeconds, kOpenTitleDelay);
    ShowHideBanshiPanel(BanshiPanelShowType::show, kPanelSlideSeconds);
    HideCharacters();
    MoveBackButton(true);
    FurnitureGlobal* global = FurnitureGlobal::Instance();
    global->onOpenCloseFurnitureBanshi.invoke(true);
    global->isEditingFurniture = true;
}

void Banshi_Furniture::ClosedFurnitureBanshi() {
    AudioManager::Instance()->PlaySound(SoundType::closeBanshi);
    ChangeFurnitureImg(furnitureSpr);
    ShowHideTitlePanel(false, kTitleSlideSeconds, kCloseTitleDelay,
                       [] { FurnitureGlobal::Instance()->onOpenCloseFurnitureBanshi.invoke(false); });
    ShowCharacters();
    MoveBackButton(false);
    ShowHideBanshiPanel(BanshiPanelShowType::hide, kPanelSlideSeconds);
    FurnitureGlobal* global = FurnitureGlobal::Instance();
    global->isEditingFurniture = false;
    global->onCloseFurnitureBanshiClick.invoke();
}

void Banshi_Furniture::ShowHideTitlePanel(bool isShow, float duration, float delay,
                                          CallBack<> onPlayFinished) {
    furniture_Btn_CanClick = false;
    titlePanel_isShow = isShow;
    eng::Handle<Banshi_Furniture> self(this);
    CoroutineUtils::StartCoroutine_z(afterRealSeconds(self, duration + delay, [self, onPlayFinished] {
        self->furniture_Btn_CanClick = true;
        if (onPlayFinished) onPlayFinished();
    }));
}

void Banshi_Furniture::ShowHideBanshiPanel(BanshiPanelShowType showType, float duration,
                                           CallBack<> onPlayFinished) {
    banOpenClose_Btn_CanClick = false;
    banshiPanel_showType = showType;
    eng::Handle<Banshi_Furniture> self(this);
    CoroutineUtils::StartCoroutine_z(afterRealSeconds(self, duration, [self, onPlayFinished] {
        self->banOpenClose_Btn_CanClick = true;
        if (onPlayFinished) onPlayFinished();
    }));
}

void Banshi_Furniture::ChangeFurnitureImg(std::shared_ptr<eng::Sprite> spr) {
    eng::UIImage* image = furniture_Img.get();
    if (!image) return;
    imgTween_.kill();
    eng::Handle<eng::UIImage> target(image);
    eng::Handle<Banshi_Furniture> self(this);
    imgTween_ =
        eng::Tweens::scale(image->transform(), 0.0f, kImageShrinkSeconds).onComplete([self, target, spr] {
            if (!target || !self) return;
            if (spr) target->setSprite(spr);
            self->imgTween_ =
                eng::Tweens::scale(target->transform(), 1.0f, kImageGrowSeconds).setEase(eng::Ease::OutBack);
        });
}

void Banshi_Furniture::SetRoomFull(bool full) {
    isRoomFull = full;
    if (eng::GameObject* sign = roomFullPanel.get()) sign->setActive(full);
}

void Banshi_Furniture::HideCharacters() {
    TrayCharacters::CloseTray(0.2f, 0.1f);
    MyGlobal* global = MyGlobal::Instance();
    for (Character* character : TrayCharacters::OutOfTray()) {
        eng::Handle<Character> kept(character);
        if (character->FingerID >= 0) character->ReleaseFinger();
        if (!kept) continue;
        character->gameObject()->setActive(false);
        if (auto smoke = global->SmokeChara_Effect())
            GameObjectPool::Instance()->CreateObject(PoolTemplate(smoke), character->transform()->position());
    }
    TrayCharacters::SetOpenButtonInteractable(false);
}

void Banshi_Furniture::ShowCharacters() {
    TrayCharacters::SetOpenButtonInteractable(true);
    MyGlobal* global = MyGlobal::Instance();
    for (Character* character : TrayCharacters::OutOfTray()) {
        character->gameObject()->setActive(true);
        if (auto smoke = global->SmokeChara_Effect())
            GameObjectPool::Instance()->CreateObject(PoolTemplate(smoke), character->transform()->position());
    }
}

void Banshi_Furniture::MoveBackButton(bool away) {
    Back_Btn* back = MyUI::Instance()->backBtn.get();
    if (!back) return;
    back->SetBtnCanUse(!away);
    auto* rect = back->gameObject()->getComponent<eng::RectTransform>();
    if (!rect) return;
    // The button comes back to where the layout put it.
    if (!backBtnHomeKnown_) {
        backBtnHomeY_ = rect->anchoredPosition().y;
        backBtnHomeKnown_ = true;
    }
    backBtnTween_.kill();
    backBtnTween_ = eng::Tweens::anchorPosY(rect, away ? kBackButtonAwayY : backBtnHomeY_,
                                            away ? kBackButtonAwaySeconds : kBackButtonHomeSeconds)
                        .setEase(eng::Ease::InBack);
}

}  // namespace tt
