/*
 * Runs the decoration panel through its three states, hidden, half folded and shown, and keeps the
 * rest of the room in step with them. A click goes to a button handler, which starts the strip and
 * panel slides; each slide records its target state at once, locks one click flag and gives it
 * back from a timer. Opening and closing also hide or show the characters, move the back button,
 * tell listeners through FurnitureGlobal and drive the first-run tutorial. A second part finds
 * panel items by catalogue name to lock, hide or reveal them.
 */
#include "game/furniture/panel/Banshi_Furniture.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Task.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/core/Binding.h"
#include "game/framework/core/CoroutineUtils.h"
#include "game/framework/core/FindHelper.h"
#include "game/framework/core/GameObjectPool.h"
#include "game/framework/core/MyEvent.h"
#include "game/framework/save/SaveReadInfo.h"
#include "game/framework/shell/MyGlobal.h"
#include "game/framework/shell/MyUI.h"
#include "game/furniture/panel/BanshiItem_Furniture.h"
#include "game/furniture/panel/Banshi_Furniture_Content.h"
#include "game/furniture/panel/BeginnerLead.h"
#include "game/furniture/panel/FurnitureHintPanel.h"
#include "game/furniture/persistence/FurnConfig.h"
#include "game/furniture/persistence/FurnitureCatalogue.h"
#include "game/furniture/placement/FurnitureGlobal.h"
#include "game/furniture/placement/TrayCharacters.h"
#include "game/play/characters/Character.h"
#include "game/play/characters/tray/BanShi.h"

namespace tt {
namespace {

eng::ComponentRegistration<Banshi_Furniture> registration("Banshi_Furniture");
// Code that asks for the interface gets this singleton. It is looked up inside the lambda when
// asked for, because no panel need exist yet when this static is built.
Binding<IFurniturePanel> binding([]() -> IFurniturePanel* { return Banshi_Furniture::Instance(); });

constexpr float kBackButtonAwaySeconds = 0.4f;
constexpr float kBackButtonHomeSeconds = 0.5f;
constexpr float kImageShrinkSeconds = 0.1f;
constexpr float kImageGrowSeconds = 0.3f;
constexpr float kArrowSeconds = 0.5f;
constexpr float kHintButtonSeconds = 0.2f;

// The panel's slides run on real time, so a paused game does not hold the buttons locked.
eng::Task afterRealSeconds(eng::Handle<Banshi_Furniture> owner, float seconds, CallBack<> done) {
    co_await eng::waitForSecondsRealtime(seconds);
    // The owner may be destroyed during the wait; then `done` is dropped, so callbacks passed here
    // may use the panel without checking it again.
    if (owner && done) done();
}

// `hide` leaves the switch and shares the final return, so a value outside the enum also lands on
// the hidden position.
float panelX(BanshiPanelShowType type) {
    switch (type) {
        case BanshiPanelShowType::show:
            return Banshi_Furniture::kPanelShowX;
        case BanshiPanelShowType::halfShow:
            return Banshi_Furniture::kPanelHalfShowX;
        case BanshiPanelShowType::hide:
            break;
    }
    return Banshi_Furniture::kPanelHideX;
}

}  // namespace

// Sets the panel up closed. The order counts at the top: the sprite the button carries in the
// scene is kept as confirmSpr before furnitureSpr replaces it. Swapping those steps would lose the
// confirm picture that OpenFurnitureBanshi puts back.
void Banshi_Furniture::start() {
    if (eng::Button* button = furniture_Btn.get()) {
        furniture_Img = button->gameObject()->getComponent<eng::UIImage>();
        if (eng::UIImage* image = furniture_Img.get()) confirmSpr = image->sprite();
        subscriptions_ += button->onClick.subscribe([this] { Furniture_BtnClick(); });
        if (eng::UIImage* image = furniture_Img.get(); image && furnitureSpr) image->setSprite(furnitureSpr);
    }
    if (eng::Button* arrow = banOpenClose_Btn.get())
        subscriptions_ += arrow->onClick.subscribe([this] { BanOpenClose_BtnClick(); });
    // Zero durations place both parts directly instead of sliding them. The click flags still go
    // false here and come back through the timer tasks.
    ShowHideTitlePanel(false, 0, 0);
    ShowHideBanshiPanel(BanshiPanelShowType::hide, 0);
    // Applies the value already stored, which may have been set before this ran, to the sign and
    // the list.
    SetRoomFull(isRoomFull);
    InitLockFurniture();
    MyEvent* events = MyEvent::Instance();
    // The furniture button exists for the player on floors alone; other scenes switch its object
    // off.
    subscriptions_ += events->LoadSceneDone.subscribe(this, [this](SceneNameType scene) {
        if (eng::Button* button = furniture_Btn.get()) button->gameObject()->setActive(isFloor(scene));
    });
    // A scene switch while editing (a door tapped through the room) closes the panel first, so the
    // floor is saved and editing never lasts into another scene.
    subscriptions_ += events->startLoadingScene.subscribe(this, [this] {
        if (FurnitureGlobal::Instance()->isEditingFurniture) {
            eng::Log::info("Banshi_Furniture: a scene switch starts while editing; the panel closes");
            ClosedFurnitureBanshi();
        }
    });
    // Each page measures its common block and subscribes to scene changes in Init, which ignores a
    // second call.
    for (const auto& page : furnitureContent)
        if (Banshi_Furniture_Content* content = page.get()) content->Init();
    started_ = true;
}

void Banshi_Furniture::Furniture_BtnClick() {
    // Both flags must be free, so the longer slide decides. On opening, the strip holds its flag
    // for 0.5 + 0.3 = 0.8 s and the panel for 0.5 s, so clicks count again after 0.8 s; on closing
    // it is 0.5 + 0.1 = 0.6 s.
    if (!furniture_Btn_CanClick || !banOpenClose_Btn_CanClick) return;
    // Half folded counts as open here: the button then closes the panel instead of unfolding it.
    if (banshiPanel_showType == BanshiPanelShowType::hide)
        OpenFurnitureBanshi();
    else
        ClosedFurnitureBanshi();
}

// Switches between shown and half folded and stays in editing mode: the characters, the back
// button and isEditingFurniture are left alone. With the panel hidden there is nothing to fold, so
// the click does nothing.
void Banshi_Furniture::BanOpenClose_BtnClick() {
    if (!furniture_Btn_CanClick || !banOpenClose_Btn_CanClick) return;
    AudioManager* audio = AudioManager::Instance();
    switch (banshiPanel_showType) {
        case BanshiPanelShowType::halfShow:
            audio->PlaySound(SoundType::openBanshi);
            TurnArrow(0);
            ShowHideTitlePanel(true, kTitleSlideSeconds, kOpenTitleDelay);
            ShowHideBanshiPanel(BanshiPanelShowType::show, kPanelSlideSeconds);
            break;
        case BanshiPanelShowType::show:
            audio->PlaySound(SoundType::closeBanshi);
            TurnArrow(-180);
            ShowHideTitlePanel(false, kTitleSlideSeconds, kCloseTitleDelay);
            ShowHideBanshiPanel(BanshiPanelShowType::halfShow, kPanelSlideSeconds);
            break;
        case BanshiPanelShowType::hide:
            break;
    }
}

void Banshi_Furniture::TurnArrow(float z) {
    eng::Transform* arrow = arrowTf.get();
    if (!arrow) return;
    // Ends the turn still running, so two tweens do not pull the same rotation towards different
    // angles.
    arrowTween_.kill();
    arrowTween_ = eng::Tweens::rotateLocal(arrow, {0, 0, z}, kArrowSeconds).setEase(eng::Ease::OutBack);
}

// Enters editing. The tutorial is told first, before any slide starts, so that it can set its
// masks and move the page to its start position. Listeners of onOpenCloseFurnitureBanshi(true) run
// before isEditingFurniture turns true, so they still read the old value.
void Banshi_Furniture::OpenFurnitureBanshi() {
    if (SaveReadInfo::Instance()->DataInfo().beginnerLead) {
        if (BeginnerLead* lead = BeginnerLead::Existing())
            lead->OnOpenFurniturePanel();
        else
            eng::Log::warning("Banshi_Furniture: the first-run tutorial is due but has no object");
    }
    AudioManager::Instance()->PlaySound(SoundType::openBanshi);
    ChangeFurnitureImg(confirmSpr);
    ShowHideTitlePanel(true, kTitleSlideSeconds, kOpenTitleDelay);
    ShowHideBanshiPanel(BanshiPanelShowType::show, kPanelSlideSeconds);
    HideCharacters();
    MoveBackButton(true);
    FurnitureGlobal* global = FurnitureGlobal::Instance();
    global->onOpenCloseFurnitureBanshi.invoke(true);
    global->isEditingFurniture = true;
    FurnitureHintPanel::Instance()->ShowFurnitureHintBtn(kHintButtonSeconds);
}

// Leaves editing from either the shown or the half-folded state, and is also called when a scene
// switch begins. The state flag and onCloseFurnitureBanshiClick change at once, while
// onOpenCloseFurnitureBanshi(false) waits for the strip's timer, 0.6 s later.
void Banshi_Furniture::ClosedFurnitureBanshi() {
    AudioManager::Instance()->PlaySound(SoundType::closeBanshi);
    ChangeFurnitureImg(furnitureSpr);
    // This message goes out from the timer, so it is not sent if the panel is destroyed before the
    // 0.6 s are over.
    ShowHideTitlePanel(false, kTitleSlideSeconds, kCloseTitleDelay,
                       [] { FurnitureGlobal::Instance()->onOpenCloseFurnitureBanshi.invoke(false); });
    ShowCharacters();
    MoveBackButton(false);
    ShowHideBanshiPanel(BanshiPanelShowType::hide, kPanelSlideSeconds);
    // Folded with the arrow, the arrow points the way it opens again.
    TurnArrow(0);
    FurnitureGlobal* global = FurnitureGlobal::Instance();
    // Cleared before the click event, so its listeners already see editing as finished.
    global->isEditingFurniture = false;
    global->onCloseFurnitureBanshiClick.invoke();
    FurnitureHintPanel::Instance()->HideFurnitureHintBtn(kHintButtonSeconds);
    // The first close of the panel ends the first-run tutorial for good, even without its object.
    if (SaveReadInfo::Instance()->DataInfo().beginnerLead) {
        if (BeginnerLead* lead = BeginnerLead::Existing()) {
            // This ends in BeginnerLead::DoneLead, which writes the save flags itself; the other
            // branch has no object to do so and writes them directly.
            lead->OnCloseFurniturePanel();
        } else {
            eng::Log::warning("Banshi_Furniture: the first-run tutorial has no object; it is marked done");
            BeginnerLead::WriteLeadDone();
        }
    }
}

// Slides the tab strip to its shown or hidden x. Unlocking hangs on the clock and not on the
// tween, so the button comes back even when the strip handle is empty or the tween is killed.
void Banshi_Furniture::ShowHideTitlePanel(bool isShow, float duration, float delay,
                                          CallBack<> onPlayFinished) {
    furniture_Btn_CanClick = false;
    titlePanel_isShow = isShow;
    eng::Handle<Banshi_Furniture> self(this);
    // The wait is duration + delay because the tween first stands still for its delay. `self` is
    // used unchecked in the lambda since afterRealSeconds has tested the owner just before.
    CoroutineUtils::StartCoroutine_z(afterRealSeconds(self, duration + delay, [self, onPlayFinished] {
        self->furniture_Btn_CanClick = true;
        if (onPlayFinished) onPlayFinished();
    }));
    if (eng::RectTransform* strip = furnitureTitlePanel_RectTf.get()) {
        // A slide in the other direction may still be running; it has to end before a new x is set
        // or tweened.
        titleTween_.kill();
        const float x = isShow ? kTitleShownX : kTitleHiddenX;
        // Without any time the strip jumps to x directly; y is kept as the scene has it.
        if (duration + delay <= 0) {
            strip->setAnchoredPosition({x, strip->anchoredPosition().y});
        } else {
            titleTween_ = eng::Tweens::anchorPosX(strip, x, duration).setDelay(delay);
        }
    }
}

// Works like ShowHideTitlePanel, but for the item panel, with its own flag and no delay.
// banshiPanel_showType holds the target from the first moment, so readers see where the panel is
// going, not where it is during the slide.
void Banshi_Furniture::ShowHideBanshiPanel(BanshiPanelShowType showType, float duration,
                                           CallBack<> onPlayFinished) {
    banOpenClose_Btn_CanClick = false;
    banshiPanel_showType = showType;
    eng::Handle<Banshi_Furniture> self(this);
    CoroutineUtils::StartCoroutine_z(afterRealSeconds(self, duration, [self, onPlayFinished] {
        self->banOpenClose_Btn_CanClick = true;
        if (onPlayFinished) onPlayFinished();
    }));
    if (eng::RectTransform* panel = furnitureBanshiPanel_RectTf.get()) {
        panelTween_.kill();
        const float x = panelX(showType);
        if (duration <= 0)
            panel->setAnchoredPosition({x, panel->anchoredPosition().y});
        else
            panelTween_ = eng::Tweens::anchorPosX(panel, x, duration);
    }
}

// Swaps the button picture while it is scaled to nothing: 0.1 s of shrinking, the swap, then 0.3 s
// of growing with a small overshoot.
void Banshi_Furniture::ChangeFurnitureImg(std::shared_ptr<eng::Sprite> spr) {
    eng::UIImage* image = furniture_Img.get();
    if (!image) return;
    imgTween_.kill();
    // The callback runs later, when the image or the panel may be gone, so it holds handles and
    // tests both.
    eng::Handle<eng::UIImage> target(image);
    eng::Handle<Banshi_Furniture> self(this);
    imgTween_ =
        eng::Tweens::scale(image->transform(), 0.0f, kImageShrinkSeconds).onComplete([self, target, spr] {
            if (!target || !self) return;
            // A null sprite keeps the old picture, but the button still grows back; stopping here
            // would leave it at scale 0.
            if (spr) target->setSprite(spr);
            // Kept in the same member as the shrink, so the next change can kill whichever half is
            // running.
            self->imgTween_ =
                eng::Tweens::scale(target->transform(), 1.0f, kImageGrowSeconds).setEase(eng::Ease::OutBack);
        });
}

// Every page is hidden before the index is checked, so a bad index leaves none showing. With 3
// pages, valid values are 0 to 2; 3 or -1 logs the error and returns.
void Banshi_Furniture::ChangeFurnitureTitle(int titleIndex) {
    for (const auto& page : furnitureContent)
        if (Banshi_Furniture_Content* content = page.get()) content->gameObject()->setActive(false);
    if (titleIndex < 0 || titleIndex >= static_cast<int>(furnitureContent.size())) {
        eng::Log::error("Banshi_Furniture: no page " + std::to_string(titleIndex));
        return;
    }
    Banshi_Furniture_Content* shown = furnitureContent[static_cast<std::size_t>(titleIndex)].get();
    if (!shown) return;
    // The scroll view is pointed at the new page, as it would otherwise go on scrolling the hidden
    // one.
    if (eng::ScrollRect* scroll = banshiScrollRect.get())
        scroll->content = shown->gameObject()->getComponent<eng::RectTransform>();
    shown->gameObject()->setActive(true);
}

// Acts on banScrollRect, the item list that SetRoomFull also hides. The pages scroll in
// banshiScrollRect, a different view, which this leaves as it is.
void Banshi_Furniture::SetScrollCanUse(bool canUse) {
    if (eng::ScrollRect* scroll = banScrollRect.get()) scroll->setEnabled(canUse);
}

// Finds items by object name, so an item's name in the scene must match its catalogue name
// exactly. Starting below the viewport keeps same-named objects elsewhere in the panel out of the
// search. Callers must expect null.
BanshiItem_Furniture* Banshi_Furniture::FindItem(furnitureType type) const {
    eng::Transform* viewport = FindHelper::FindChild(transform(), kViewportName);
    if (!viewport) return nullptr;
    eng::Transform* found = FindHelper::FindChild(viewport, FurnitureCatalogue::Name(type));
    return found ? found->gameObject()->getComponent<BanshiItem_Furniture>() : nullptr;
}

void Banshi_Furniture::InitLockFurniture() {
    FurnConfig* config = FurnConfig::Instance();
    // Must come before the lookups below, which read the lists from the config.
    config->ReadLockFurniture_First();
    // Runs `fn` on the item of each listed piece. A lock type without a list is skipped, and a
    // piece without an item is logged while the rest go on.
    auto each = [&](LockType_Furniture lock, auto&& fn) {
        auto it = config->defLockedFurn.find(lock);
        if (it == config->defLockedFurn.end()) return;
        for (furnitureType member : it->second) {
            if (BanshiItem_Furniture* item = FindItem(member))
                fn(*item);
            else
                eng::Log::warning("Banshi_Furniture: no panel item for the locked piece '" +
                                  std::string(FurnitureCatalogue::Name(member)) + "'");
        }
    };
    each(LockType_Furniture::lock_ByAds,
         [](BanshiItem_Furniture& item) { item.LockThis(LockType_Furniture::lock_ByAds); });
    // Pack items are switched off altogether, unlike the single advert locks, which stay visible;
    // UnlockAdsFurn switches them on again.
    for (LockType_Furniture pack :
         {LockType_Furniture::lock_insAdsPack, LockType_Furniture::lock_royalAdsPack,
          LockType_Furniture::lock_seaAdsPack})
        each(pack, [](BanshiItem_Furniture& item) { item.gameObject()->setActive(false); });
}

void Banshi_Furniture::UnlockAdsFurn(LockType_Furniture lockFurnType, bool isUnlock) {
    // Just the three packs pass. lock_ByAds is turned away because its items are visible from the
    // start and are not released as a group.
    if (lockFurnType != LockType_Furniture::lock_insAdsPack &&
        lockFurnType != LockType_Furniture::lock_royalAdsPack &&
        lockFurnType != LockType_Furniture::lock_seaAdsPack)
        return;
    FurnConfig* config = FurnConfig::Instance();
    auto it = config->defLockedFurn.find(lockFurnType);
    if (it == config->defLockedFurn.end()) return;
    for (furnitureType member : it->second) {
        BanshiItem_Furniture* item = FindItem(member);
        // Skipped without a message, since InitLockFurniture logs the same missing item at start.
        if (!item) continue;
        item->gameObject()->setActive(true);
        if (isUnlock) item->UnlockThis(true);
    }
}

void Banshi_Furniture::SetRoomFull(bool full) {
    // Stored even if the handles are still empty, which lets start() apply it later.
    isRoomFull = full;
    if (eng::GameObject* sign = roomFullPanel.get()) sign->setActive(full);
    if (eng::ScrollRect* list = banScrollRect.get()) list->gameObject()->setActive(!full);
}

void Banshi_Furniture::HideCharacters() {
    MyGlobal* global = MyGlobal::Instance();
    // The tray may take characters back while they are walked: walk a copy, skipping the gone.
    std::vector<eng::Handle<Character>> out;
    BanShi* tray = BanShi::Existing();
    if (tray) {
        // The tray is closed before its list is copied, so the copy holds the characters as they
        // stand after the close.
        tray->CloseBanShi(0.2f, 0.1f);
        out = tray->outBanshiChara;
    } else {
        // With no BanShi object, the list comes from TrayCharacters instead; ShowCharacters makes
        // the same choice.
        for (Character* character : TrayCharacters::OutOfTray()) out.emplace_back(character);
    }
    for (const eng::Handle<Character>& kept : out) {
        Character* character = kept.get();
        if (!character) continue;
        // The forced drop lets the router count the finger off.
        if (character->FingerID >= 0) character->DropDown_Force();
        // The forced drop runs other code that can remove the character, so the handle is asked
        // again before the pointer is used.
        if (!kept) continue;
        character->gameObject()->setActive(false);
        if (auto smoke = global->SmokeChara_Effect())
            GameObjectPool::Instance()->CreateObject(PoolTemplate(smoke), character->transform()->position());
    }
    // The tray must not be opened during editing. Both ways to its open button are shut here, and
    // ShowCharacters has to open both again.
    if (tray && tray->open_Btn) tray->open_Btn->setInteractable(false);
    TrayCharacters::SetOpenButtonInteractable(false);
}

// Reverses HideCharacters. The list is read afresh rather than remembered, so a character comes
// back if the tray counts it as out at the moment of closing.
void Banshi_Furniture::ShowCharacters() {
    BanShi* tray = BanShi::Existing();
    if (tray && tray->open_Btn) tray->open_Btn->setInteractable(true);
    TrayCharacters::SetOpenButtonInteractable(true);
    std::vector<eng::Handle<Character>> out;
    if (tray)
        out = tray->outBanshiChara;
    else
        for (Character* character : TrayCharacters::OutOfTray()) out.emplace_back(character);
    MyGlobal* global = MyGlobal::Instance();
    for (const eng::Handle<Character>& kept : out) {
        Character* character = kept.get();
        if (!character) continue;
        character->gameObject()->setActive(true);
        if (auto smoke = global->SmokeChara_Effect())
            GameObjectPool::Instance()->CreateObject(PoolTemplate(smoke), character->transform()->position());
    }
}

// Slides the back button off the screen or home. Its use is switched before the slide, so a tap on
// the way out does nothing, while on the way home it works at once. This happens even when it has
// no RectTransform to move.
void Banshi_Furniture::MoveBackButton(bool away) {
    Back_Btn* back = MyUI::Instance()->backBtn.get();
    if (!back) return;
    back->SetBtnCanUse(!away);
    auto* rect = back->gameObject()->getComponent<eng::RectTransform>();
    if (!rect) return;
    backBtnTween_.kill();
    backBtnTween_ = eng::Tweens::anchorPosY(rect, away ? kBackButtonAwayY : kBackButtonHomeY,
                                            away ? kBackButtonAwaySeconds : kBackButtonHomeSeconds)
                        .setEase(eng::Ease::InBack);
}

}  // namespace tt
