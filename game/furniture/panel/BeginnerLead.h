#pragma once
// The first-run tutorial, in "Main": while the save record's `beginnerLead` is set it scrolls the
// lobby's floor list by itself and lets only the first floor be tapped, points on Floor1 at the
// decoration panel's button, slides the page in and shows a drag from `bedroom_ins_01` into the
// room, points at the button again after the drag-out, and when the panel closes clears the flag,
// saves and hands the list, the buttons, the back button and the pan back. Its masks stop the
// touches it does not want: colliders in front of room props and panel items, UI blockers over
// buttons. With the flag clear it removes itself and the hand at start.
#include <memory>
#include <vector>

#include "engine/assets/FieldTable.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Task.h"
#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/framework/core/HintHand.h"
#include "game/framework/core/MonoSingleton.h"
#include "game/framework/core/SceneNameType.h"
#include "game/framework/shell/SR_FloorItem.h"
#include "game/furniture/panel/BanshiTitle_Furniture.h"

namespace tt {

class Lead_BanshiFurniture;

class BeginnerLead final : public MonoSingleton<BeginnerLead> {
public:
    // Anchored y of the floor list's content: where the lobby step puts it and where it scrolls.
    static constexpr float kListStartY = 10.8f;
    static constexpr float kListEndY = 50.4f;
    static constexpr float kListWaitSeconds = 2.0f;
    static constexpr float kListScrollSeconds = 5.0f;
    static constexpr float kHandAfterListSeconds = 0.5f;
    // The page comes down from this anchored y when the panel opens.
    static constexpr float kPageStartY = 1444.0f;
    static constexpr float kPageDelaySeconds = 0.5f;
    static constexpr float kPageSlideSeconds = 1.0f;
    // The drag hint: pressed, moved after a pause at this speed per world unit, lifted, repeated.
    static constexpr float kHintDownSeconds = 0.2f;
    static constexpr float kHintMoveDelaySeconds = 0.5f;
    static constexpr float kHintSecondsPerUnit = 0.25f;
    static constexpr float kHintUpSeconds = 0.3f;
    static constexpr float kHintRestSeconds = 2.0f;
    static constexpr const char* kLeadItemName = "bedroom_ins_01";
    // The child of a mask that is put on the one thing the mask leaves live.
    static constexpr const char* kMaskHoleName = "Hole";
    static inline const eng::Vector3 kDragHintOffset{-6.0f, -3.0f, 0.0f};

    std::vector<eng::Handle<SR_FloorItem>> floorItems;
    eng::Handle<eng::ScrollRect> scrollRect;
    eng::Handle<eng::RectTransform> content;
    eng::Handle<HintHand> hintHand;
    eng::Handle<eng::Transform> backBtn;
    eng::Handle<BanshiTitle_Furniture> banshiTitle_Furniture;
    eng::Handle<eng::GameObject> furnitureLeadMask;
    eng::Handle<eng::GameObject> furnitureLeadMask2;
    eng::Handle<eng::GameObject> furnitureLeadMaskColl;
    eng::Tween hintHandMoveTween;
    eng::TaskHandle dragHintCoro;

    // The tutorial object in the loaded scenes, without making one.
    static BeginnerLead* Existing();

    void start() override;
    void onDestroy() override;

    // The panel's open step: the page slides in and the drag hint starts.
    void OnOpenFurniturePanel();
    // The panel's close while the flag is set: the hand is reset and the tutorial ends.
    void OnCloseFurniturePanel();
    // The release of `bedroom_ins_01` after it was pulled out: the hand points at the button again.
    void OnItemDraggedOut();

    void DoneLead();
    void StartDragHint(eng::Vector3 startPos, eng::Vector3 endPos);
    void EndDragHint();
    // The lobby's steps at once, each floor button's name and click flag in the debug log.
    void HintOutClinic();

    // Clears both first-run flags of the save record and writes it; the close of the panel ends
    // the tutorial through this even when the tutorial object is missing.
    static void WriteLeadDone();

    static void reflect(eng::FieldTable<BeginnerLead>& t) {
        t.field("floorItems", &BeginnerLead::floorItems)
            .field("scrollRect", &BeginnerLead::scrollRect)
            .field("content", &BeginnerLead::content)
            .field("hintHand", &BeginnerLead::hintHand)
            .field("backBtn", &BeginnerLead::backBtn)
            .field("banshiTitle_Furniture", &BeginnerLead::banshiTitle_Furniture)
            .field("furnitureLeadMask", &BeginnerLead::furnitureLeadMask)
            .field("furnitureLeadMask2", &BeginnerLead::furnitureLeadMask2)
            .field("furnitureLeadMaskColl", &BeginnerLead::furnitureLeadMaskColl);
    }

private:
    enum class Stage { Waiting, Lobby, Floor1, Panel, Done };

    void OnLoadSceneDone(SceneNameType scene);
    void OnGetMyData();
    void OnCloseLoading(SceneNameType scene);
    void LobbyStep();
    void ShowHandOnFirstFloor();
    void Floor1Step();
    void UndoFloor1Step();
    void PointAtFurnitureButton();
    eng::Transform* FurnitureButton() const;
    static void ShowMaskOn(const eng::Handle<eng::GameObject>& mask, eng::Transform* target);
    void ResetHand();
    void HideHand();
    void SetAllFloorsClickable(bool canClick);
    void SetListScrolling(bool on);
    void SetPanelScrolling(bool on);
    void SetHelpButtonInteractable(bool on);
    void SetBackButtonShown(bool shown);
    static void SetActive(const eng::Handle<eng::GameObject>& object, bool active);
    void OnPageIn();
    Lead_BanshiFurniture* FindLeadItem() const;

    static eng::Task LobbyTimeline(eng::Handle<BeginnerLead> self);
    static eng::Task DragHintLoop(eng::Handle<BeginnerLead> self, eng::Vector3 startPos, eng::Vector3 endPos);

    Stage stage_ = Stage::Waiting;
    eng::TaskHandle lobbyTask_;
    eng::Tween listTween_;
    eng::Tween pageTween_;
    eng::Handle<eng::RectTransform> page_;
    eng::Handle<Lead_BanshiFurniture> leadItem_;
    eng::SubscriptionBag subscriptions_;
};

}  // namespace tt
