/*
 * Leads a new player from the lobby to the first floor, into the decoration panel and through one
 * drag, blocking other controls on the way. Scene events drive the lobby and floor steps;
 * Banshi_Furniture reports the panel's opening and closing. `stage_` records how far it has come,
 * so that late callbacks can tell they are out of date. Each step that locks something relies on a
 * later one to free it, and DoneLead frees everything together, writes the save and destroys the
 * object.
 */
#include "game/furniture/panel/BeginnerLead.h"

#include <cmath>
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "game/framework/core/CoroutineUtils.h"
#include "game/framework/core/FindHelper.h"
#include "game/framework/core/MyEvent.h"
#include "game/framework/core/SingletonRegistry.h"
#include "game/framework/save/SaveReadInfo.h"
#include "game/framework/shell/DontDestory.h"
#include "game/furniture/panel/Banshi_Furniture.h"
#include "game/furniture/panel/Banshi_Furniture_Content.h"
#include "game/furniture/panel/FurnitureHintPanel.h"
#include "game/furniture/panel/Lead_BanshiFurniture.h"
#include "game/play/input/MoveCam.h"

namespace tt {
namespace {

eng::ComponentRegistration<BeginnerLead> registration("BeginnerLead");

// A negative x scale flips the hand, which is used when it points at the furniture button.
const eng::Vector3 kMirrored{-1.0f, 1.0f, 1.0f};
const eng::Vector3 kUpright{1.0f, 1.0f, 1.0f};

// Where a floor button's hand goes: the middle of its collider, 3D or 2D, else its position.
eng::Vector3 colliderCentre(SR_FloorItem& item) {
    if (auto* box = item.gameObject()->getComponent<eng::Collider>()) return box->bounds().center;
    if (auto* flat = item.gameObject()->getComponent<eng::Collider2D>()) return flat->bounds().center;
    return item.transform()->position();
}

// A singleton already in the scenes, without making an empty one.
template <class T>
T* existing() {
    // Asked first because Engine::current() needs an engine to exist.
    if (!eng::Engine::exists()) return nullptr;
    eng::Engine& engine = eng::Engine::current();
    // The registry is tried before the scene search, which covers an object it does not know.
    if (auto* registry = engine.findService<SingletonRegistry>())
        if (auto* known = registry->get(typeid(T))) return static_cast<T*>(known);
    return engine.findObjectOfType<T>();
}

}  // namespace

BeginnerLead* BeginnerLead::Existing() {
    return existing<BeginnerLead>();
}

// Static, so the panel can finish the tutorial even without a BeginnerLead object. Both flags are
// changed before CreateJson, and start() reads beginnerLead to decide whether the tutorial still
// has to run.
void BeginnerLead::WriteLeadDone() {
    SaveReadInfo* save = SaveReadInfo::Instance();
    save->DataInfo().firstInGame = false;
    save->DataInfo().beginnerLead = false;
    save->CreateJson();
}

void BeginnerLead::start() {
    if (!SaveReadInfo::Instance()->DataInfo().beginnerLead) {
        // A later launch: the tutorial is done for good.
        if (HintHand* hand = hintHand.get()) eng::destroy(hand->gameObject());
        eng::destroy(gameObject());
        return;
    }
    // Missing parts are logged and not fatal: the steps below test each handle and leave out what
    // they cannot do.
    if (!hintHand) eng::Log::error("BeginnerLead: no hint hand; the tutorial runs without it");
    if (floorItems.empty() || !floorItems.front())
        eng::Log::error("BeginnerLead: no first floor button; every floor button stays as it is");
    if (!content || !scrollRect) eng::Log::error("BeginnerLead: no floor list; the list is not scrolled");
    HideHand();
    MyEvent* events = MyEvent::Instance();
    subscriptions_ += events->GetMyData.subscribe(this, [this] { OnGetMyData(); });
    subscriptions_ += events->LoadSceneDone.subscribe(this, [this](SceneNameType s) { OnLoadSceneDone(s); });
    subscriptions_ += events->CloseLoading.subscribe(this, [this](SceneNameType s) { OnCloseLoading(s); });
}

void BeginnerLead::onDestroy() {
    // The hint runs on the shared host, which outlives this object.
    CoroutineUtils::StopCorounine_z(dragHintCoro);
    // These tweens move the hand, the list and the page, which are other objects than this one, so
    // they are ended explicitly.
    hintHandMoveTween.kill();
    listTween_.kill();
    pageTween_.kill();
}

void BeginnerLead::OnLoadSceneDone(SceneNameType scene) {
    if (scene != SceneNameType::SelectRoom) return;
    // One frame later, after the lobby's own handlers have set its list and buttons.
    stopTask(lobbyTask_);
    // Returning to the lobby starts the timeline again; the old task and scroll must not run
    // beside the new ones.
    listTween_.kill();
    lobbyTask_ = startTask(LobbyTimeline(eng::Handle<BeginnerLead>(this)));
}

// The lobby step in time: block the controls, wait, scroll the list, wait, then show the hand. It
// holds a handle and tests it after the waits, as the tutorial can be destroyed during any of
// them.
eng::Task BeginnerLead::LobbyTimeline(eng::Handle<BeginnerLead> self) {
    co_await eng::nextFrame();
    if (!self) co_return;
    self->stage_ = Stage::Lobby;
    self->LobbyStep();
    co_await eng::waitForSecondsRealtime(kListWaitSeconds);
    if (!self) co_return;
    if (eng::RectTransform* list = self->content.get()) {
        self->listTween_ =
            eng::Tweens::anchorPosY(list, kListEndY, kListScrollSeconds).setEase(eng::Ease::Linear);
        // A false result means the scroll did not finish, for instance because OnGetMyData killed
        // it; the hand must then stay away.
        if (!co_await self->listTween_) co_return;
    }
    co_await eng::waitForSeconds(kHandAfterListSeconds);
    if (!self) co_return;
    self->ShowHandOnFirstFloor();
}

// Blocks every floor button and the list's own scrolling. ShowHandOnFirstFloor later frees the
// first button.
void BeginnerLead::LobbyStep() {
    if (eng::RectTransform* list = content.get()) list->setAnchoredPosition({0.0f, kListStartY});
    SetListScrolling(false);
    SetAllFloorsClickable(false);
}

void BeginnerLead::ShowHandOnFirstFloor() {
    SR_FloorItem* first = floorItems.empty() ? nullptr : floorItems.front().get();
    if (!first) {
        eng::Log::error("BeginnerLead: no first floor button to point at; the floor buttons are freed");
        // With all buttons blocked and none to point at, the player could not leave the lobby, so
        // all are freed.
        SetAllFloorsClickable(true);
        return;
    }
    if (HintHand* hand = hintHand.get()) {
        hand->transform()->setPosition(colliderCentre(*first));
        hand->transform()->setLocalScale(kUpright);
        hand->gameObject()->setActive(true);
        hand->ClickHint();
    }
    // Set outside the hand's block, so the floor opens even when there is no hand.
    first->canClick = true;
}

// Reaches the lobby's last step directly, without the waits or the list scroll, and logs which
// buttons can be clicked.
void BeginnerLead::HintOutClinic() {
    LobbyStep();
    ShowHandOnFirstFloor();
    for (const auto& kept : floorItems)
        if (SR_FloorItem* item = kept.get())
            eng::Log::info("BeginnerLead: " + item->gameObject()->name() +
                           " canClick=" + (item->canClick ? "true" : "false"));
}

void BeginnerLead::OnGetMyData() {
    DontDestory* shell = DontDestory::Instance();
    // The stage test limits this to a player who has not opened the panel: from then on the stage
    // is Panel and nothing is undone here.
    if (stage_ == Stage::Floor1 && shell->lastSceneName == SceneNameType::Floor1) {
        // Left Floor1 before the panel opened: nothing of its step stays in the next scene.
        UndoFloor1Step();
        return;
    }
    if (shell->nextSceneName == SceneNameType::Floor1) {
        // The first floor is about to load, so the lobby's timeline, scroll and hand end before
        // they can act in the new scene.
        stopTask(lobbyTask_);
        listTween_.kill();
        HideHand();
    }
}

void BeginnerLead::OnCloseLoading(SceneNameType scene) {
    // The step needs the way from the lobby; reaching Floor1 from another scene does not start it.
    if (scene != SceneNameType::Floor1 || DontDestory::Instance()->lastSceneName != SceneNameType::SelectRoom)
        return;
    Floor1Step();
}

// Leaves the furniture button as the one thing to press: no back button, no camera pan, no help
// button, and a mask over the rest. Whatever is locked here must also be freed in UndoFloor1Step
// and DoneLead.
void BeginnerLead::Floor1Step() {
    stage_ = Stage::Floor1;
    SetBackButtonShown(false);
    if (MoveCam* pan = MoveCam::Existing()) pan->SetCanUse(false);
    PointAtFurnitureButton();
    ShowMaskOn(furnitureLeadMaskColl, FurnitureButton());
    SetHelpButtonInteractable(false);
}

// Reverses Floor1Step and goes back to Waiting, so that the next lobby load can start the lesson
// over.
void BeginnerLead::UndoFloor1Step() {
    stage_ = Stage::Waiting;
    HideHand();
    SetActive(furnitureLeadMaskColl, false);
    SetHelpButtonInteractable(true);
    SetBackButtonShown(true);
    if (MoveCam* pan = MoveCam::Existing()) pan->SetCanUse(true);
}

eng::Transform* BeginnerLead::FurnitureButton() const {
    Banshi_Furniture* panel = existing<Banshi_Furniture>();
    eng::Button* button = panel ? panel->furniture_Btn.get() : nullptr;
    return button ? button->transform() : nullptr;
}

void BeginnerLead::ShowMaskOn(const eng::Handle<eng::GameObject>& mask, eng::Transform* target) {
    eng::GameObject* object = mask.get();
    if (!object) return;
    object->setActive(true);
    // The mask's hole is where the one live thing is; the mask keeps its own depth.
    eng::Transform* hole = FindHelper::FindChild(object->transform(), kMaskHoleName);
    // The mask is already on at this point; without a hole or a target, the hole keeps its place.
    if (!hole || !target) return;
    const eng::Vector3 at = target->position();
    hole->setPosition({at.x, at.y, hole->position().z});
}

void BeginnerLead::PointAtFurnitureButton() {
    HintHand* hand = hintHand.get();
    if (!hand) return;
    eng::Transform* button = FurnitureButton();
    if (!button) {
        eng::Log::error("BeginnerLead: no furniture button to point at");
        return;
    }
    hand->transform()->setPosition(button->position());
    hand->transform()->setLocalScale(kMirrored);
    hand->gameObject()->setActive(true);
    hand->ClickHint();
}

void BeginnerLead::ResetHand() {
    // PointAtFurnitureButton leaves the hand mirrored; the drag hint does not set the scale
    // itself, so it is put right here.
    if (HintHand* hand = hintHand.get()) hand->transform()->setLocalScale(kUpright);
    HideHand();
}

void BeginnerLead::HideHand() {
    if (HintHand* hand = hintHand.get()) {
        // The click motion is stopped while the hand is still active, before its object is
        // switched off.
        hand->StopClickHint();
        hand->gameObject()->setActive(false);
    }
}

Lead_BanshiFurniture* BeginnerLead::FindLeadItem() const {
    Banshi_Furniture* panel = existing<Banshi_Furniture>();
    eng::Transform* found = panel ? FindHelper::FindChild(panel->transform(), kLeadItemName) : nullptr;
    return found ? found->gameObject()->getComponent<Lead_BanshiFurniture>() : nullptr;
}

// Called by the panel before its slides start. It hides the floor step's mask, locks the sample
// item and slides the shown page up from kPageStartY; the drag hint starts in OnPageIn when that
// slide is complete.
void BeginnerLead::OnOpenFurniturePanel() {
    if (stage_ == Stage::Done) return;
    stage_ = Stage::Panel;
    Banshi_Furniture* panel = existing<Banshi_Furniture>();
    page_ = {};
    if (panel)
        for (const auto& kept : panel->furnitureContent)
            if (Banshi_Furniture_Content* page = kept.get(); page && page->gameObject()->activeSelf())
                page_ = page->gameObject()->getComponent<eng::RectTransform>();
    ResetHand();
    SetActive(furnitureLeadMaskColl, false);
    leadItem_ = FindLeadItem();
    if (Lead_BanshiFurniture* item = leadItem_.get())
        item->SetCanClick(false);
    else
        eng::Log::error(std::string("BeginnerLead: no '") + kLeadItemName +
                        "' under the panel; no drag hint");
    ShowMaskOn(furnitureLeadMask2, FurnitureButton());
    eng::RectTransform* page = page_.get();
    if (!page) {
        eng::Log::error("BeginnerLead: no page shown in the panel; the drag hint starts at once");
        // Going on directly matters: the item was just locked, and OnPageIn is what frees it.
        OnPageIn();
        return;
    }
    page->setAnchoredPosition({page->anchoredPosition().x, kPageStartY});
    // The list's own pull back into its bounds would start the page before its delay is over.
    SetPanelScrolling(false);
    pageTween_.kill();
    eng::Handle<BeginnerLead> self(this);
    pageTween_ =
        eng::Tweens::anchorPosY(page, 0.0f, kPageSlideSeconds).setDelay(kPageDelaySeconds).onComplete([self] {
            if (self) self->OnPageIn();
        });
}

void BeginnerLead::OnPageIn() {
    // A close during the slide has ended the tutorial: nothing comes back.
    if (stage_ != Stage::Panel) return;
    // Undoes the scroll lock of the slide; this comes before the item test, so the page scrolls
    // even if there is no item to drag.
    SetPanelScrolling(true);
    SetActive(furnitureLeadMask2, false);
    Lead_BanshiFurniture* item = leadItem_.get();
    if (!item) return;
    ShowMaskOn(furnitureLeadMask, item->transform());
    item->SetCanClick(true);
    // Read after the slide, when the item is at its final place; the hand's path starts here and
    // ends at a fixed offset from it.
    const eng::Vector3 from = item->transform()->position();
    StartDragHint(from, from + kDragHintOffset);
}

void BeginnerLead::StartDragHint(eng::Vector3 startPos, eng::Vector3 endPos) {
    // A loop from an earlier call is stopped first, or two loops would move the same hand.
    CoroutineUtils::StopCorounine_z(dragHintCoro);
    if (!hintHand) return;
    dragHintCoro =
        CoroutineUtils::StartCoroutine_z(DragHintLoop(eng::Handle<BeginnerLead>(this), startPos, endPos));
}

eng::Task BeginnerLead::DragHintLoop(eng::Handle<BeginnerLead> self, eng::Vector3 startPos,
                                     eng::Vector3 endPos) {
    // The time grows with the distance on screen, leaving out z, so the hand keeps the same
    // average speed: 3 across and 4 down is 5 units, or 5 times kHintSecondsPerUnit.
    const float d = std::hypot(endPos.x - startPos.x, endPos.y - startPos.y);
    const float moveSeconds = d * kHintSecondsPerUnit;
    // Tested anew each round, so the loop ends by itself once the tutorial or the hand is gone.
    while (self && self->hintHand) {
        eng::Handle<HintHand> hand = self->hintHand;
        hand->gameObject()->setActive(true);
        self->hintHandMoveTween.kill();
        hand->transform()->setPosition(startPos);
        hand->HandsDown(kHintDownSeconds);
        self->hintHandMoveTween = eng::Tweens::move(hand->transform(), endPos, moveSeconds)
                                      .setDelay(kHintMoveDelaySeconds)
                                      .setEase(eng::Ease::InOutSine)
                                      .onComplete([hand] {
                                          if (!hand) return;
                                          hand->HandsUp(kHintUpSeconds, [hand] {
                                              if (hand) hand->gameObject()->setActive(false);
                                          });
                                      });
        // The pause after the move has to cover the move's delay and the lifting of the hand as
        // well. If kHintRestSeconds were shorter than those, the next round would pull the hand
        // back before it was done.
        co_await eng::waitForSeconds(moveSeconds + kHintRestSeconds);
    }
}

void BeginnerLead::EndDragHint() {
    // The loop is stopped before its tween is killed, so no new round can start another one.
    CoroutineUtils::StopCorounine_z(dragHintCoro);
    dragHintCoro = {};
    hintHandMoveTween.kill();
    if (HintHand* hand = hintHand.get()) {
        hand->handRotateTween.kill();
        hand->gameObject()->setActive(false);
    }
}

// The player has dragged a piece out, so the lesson turns to closing the panel. EndDragHint
// switches the hand off and must come before PointAtFurnitureButton, which switches it on again;
// the mask's hole moves from the item to the button.
void BeginnerLead::OnItemDraggedOut() {
    if (stage_ != Stage::Panel) return;
    EndDragHint();
    PointAtFurnitureButton();
    SetActive(furnitureLeadMask, false);
    ShowMaskOn(furnitureLeadMask2, FurnitureButton());
}

void BeginnerLead::OnCloseFurniturePanel() {
    ResetHand();
    DoneLead();
}

void BeginnerLead::DoneLead() {
    // Runs once: a repeated close finds Done and does not write the save or destroy objects again.
    if (stage_ == Stage::Done) return;
    stage_ = Stage::Done;
    // Everything still pending ends first, so nothing shows a mask or moves the hand afterwards.
    EndDragHint();
    pageTween_.kill();
    listTween_.kill();
    stopTask(lobbyTask_);
    // A close during the slide stops the page part of the way; it is set to the slide's end, y 0,
    // with x unchanged.
    if (eng::RectTransform* page = page_.get()) page->setAnchoredPosition({page->anchoredPosition().x, 0.0f});
    SetPanelScrolling(true);
    // leadItem_ is empty if the panel was never opened in this run, so the item is looked up again
    // before it is freed.
    if (Lead_BanshiFurniture* item = leadItem_.get() ? leadItem_.get() : FindLeadItem())
        item->SetCanClick(true);

    // Once beginnerLead is false, the panel no longer calls the tutorial and a later launch
    // removes it in start().
    WriteLeadDone();
    SetListScrolling(true);
    // OnLoadSceneDone does not look at `stage_`, so a lobby load arriving before the object is
    // gone would block the floor buttons again.
    subscriptions_.clear();
    SetHelpButtonInteractable(true);
    SetActive(furnitureLeadMask, false);
    SetActive(furnitureLeadMask2, false);
    SetActive(furnitureLeadMaskColl, false);
    SetBackButtonShown(true);
    SetAllFloorsClickable(true);
    // Only a drag-out's release gives the pan back; a close without one must too.
    if (MoveCam* pan = MoveCam::Existing()) pan->SetCanUse(true);
    eng::Log::info("BeginnerLead: the first-run tutorial is done");
    // The hand is a separate object and would stay behind if just this one were destroyed.
    if (HintHand* hand = hintHand.get()) eng::destroy(hand->gameObject());
    eng::destroy(gameObject());
}

void BeginnerLead::SetAllFloorsClickable(bool canClick) {
    for (const auto& kept : floorItems)
        if (SR_FloorItem* item = kept.get()) item->canClick = canClick;
}

void BeginnerLead::SetListScrolling(bool on) {
    if (eng::ScrollRect* list = scrollRect.get()) list->setEnabled(on);
}

// Switches the page view, banshiScrollRect, and not the item list behind
// Banshi_Furniture::SetScrollCanUse. Without a panel it does nothing.
void BeginnerLead::SetPanelScrolling(bool on) {
    Banshi_Furniture* panel = existing<Banshi_Furniture>();
    if (eng::ScrollRect* list = panel ? panel->banshiScrollRect.get() : nullptr) list->setEnabled(on);
}

// Uses `existing`, so a help panel that is not there is not created just to have its button
// switched.
void BeginnerLead::SetHelpButtonInteractable(bool on) {
    FurnitureHintPanel* help = existing<FurnitureHintPanel>();
    if (eng::Button* button = help ? help->furnitureHintBtn.get() : nullptr) button->setInteractable(on);
}

void BeginnerLead::SetBackButtonShown(bool shown) {
    if (eng::Transform* back = backBtn.get()) back->gameObject()->setActive(shown);
}

void BeginnerLead::SetActive(const eng::Handle<eng::GameObject>& object, bool active) {
    if (eng::GameObject* found = object.get()) found->setActive(active);
}

}  // namespace tt
