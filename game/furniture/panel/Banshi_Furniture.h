#pragma once
// The decoration panel of the floors: its furniture button opens editing (the tab strip and the
// item panel slide in, the room's characters vanish in puffs of smoke, the back button slides away,
// pieces show their outlines, the help button comes in); the arrow folds the item panel half away
// and back; the button again closes everything and the floor is saved. Both buttons wait while
// either slide runs (on real time). It also holds the items' locks: advert locks greyed with a
// lock icon and the three floors' advert packs, hidden until the watch-advert prompt has been
// answered.
#include <memory>
#include <vector>

#include "engine/assets/FieldTable.h"
#include "engine/assets/Template.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIImage.h"
#include "game/framework/core/CallBack.h"
#include "game/framework/core/MonoSingleton.h"
#include "game/furniture/panel/Banshi_Furniture_Content.h"
#include "game/furniture/persistence/BanshiPanelShowType.h"
#include "game/furniture/persistence/LockType_Furniture.h"
#include "game/furniture/persistence/furnitureType.h"
#include "game/furniture/placement/FurnitureDel.h"
#include "game/furniture/placement/IFurniturePanel.h"

namespace tt {

class BanshiItem_Furniture;

class Banshi_Furniture final : public MonoSingleton<Banshi_Furniture>, public IFurniturePanel {
public:
    static constexpr float kTitleSlideSeconds = 0.5f;
    static constexpr float kOpenTitleDelay = 0.3f;
    static constexpr float kCloseTitleDelay = 0.1f;
    static constexpr float kPanelSlideSeconds = 0.5f;
    // Anchored x of the tab strip shown and hidden, of the item panel per BanshiPanelShowType.
    static constexpr float kTitleShownX = 0.0f;
    static constexpr float kTitleHiddenX = 640.0f;
    static constexpr float kPanelShowX = -223.0f;
    static constexpr float kPanelHalfShowX = 147.0f;
    static constexpr float kPanelHideX = 250.0f;
    // Anchored y of the back button while the panel is open (off screen) and closed.
    static constexpr float kBackButtonAwayY = 110.0f;
    static constexpr float kBackButtonHomeY = -78.0f;
    // The item list's part of the panel, where the items are looked up by name.
    static constexpr const char* kViewportName = "Viewport";

    std::shared_ptr<eng::Sprite> furnitureSpr;
    std::shared_ptr<eng::Sprite> confirmSpr;
    eng::Handle<eng::Button> furniture_Btn;
    eng::Handle<eng::UIImage> furniture_Img;
    eng::Handle<eng::Button> banOpenClose_Btn;
    eng::Handle<eng::Transform> arrowTf;
    eng::Handle<eng::RectTransform> furnitureTitlePanel_RectTf;
    eng::Handle<eng::RectTransform> furnitureBanshiPanel_RectTf;
    eng::Handle<eng::ScrollRect> banScrollRect;
    eng::Handle<eng::ScrollRect> banshiScrollRect;
    std::vector<eng::Handle<Banshi_Furniture_Content>> furnitureContent;
    eng::Handle<FurnitureDel> furnitureDel;
    std::shared_ptr<eng::Sprite> lock_ByAds_Spr;
    std::shared_ptr<eng::Template> unlockStar_Effect;
    eng::Handle<eng::GameObject> roomFullPanel;
    bool titlePanel_isShow = false;
    BanshiPanelShowType banshiPanel_showType = BanshiPanelShowType::hide;
    bool furniture_Btn_CanClick = true;
    bool banOpenClose_Btn_CanClick = true;
    // The floor being played has the most pieces it may hold.
    bool isRoomFull = false;

    void Furniture_BtnClick();
    void BanOpenClose_BtnClick();
    void ClosedFurnitureBanshi();
    void ShowHideTitlePanel(bool isShow, float duration, float delay, CallBack<> onPlayFinished = {});
    void ShowHideBanshiPanel(BanshiPanelShowType showType, float duration, CallBack<> onPlayFinished = {});
    void ChangeFurnitureImg(std::shared_ptr<eng::Sprite> spr);
    // Shows page `titleIndex` in the page scroll view, the others hidden.
    void ChangeFurnitureTitle(int titleIndex);
    void SetScrollCanUse(bool canUse);
    // The advert locks and the hidden packs of "LockedFurn", once at start.
    void InitLockFurniture();
    // Shows a pack's items; with `isUnlock` their advert locks open too.
    void UnlockAdsFurn(LockType_Furniture lockFurnType, bool isUnlock);
    // The item of a member under the item list, or none.
    BanshiItem_Furniture* FindItem(furnitureType type) const;
    // The room-full sign in place of the items, or the items again.
    void SetRoomFull(bool full) override;
    FurnitureDel* DeleteTool() override { return furnitureDel.get(); }

    void start() override;

    static void reflect(eng::FieldTable<Banshi_Furniture>& t) {
        t.field("furnitureSpr", &Banshi_Furniture::furnitureSpr)
            .field("furniture_Btn", &Banshi_Furniture::furniture_Btn)
            .field("banOpenClose_Btn", &Banshi_Furniture::banOpenClose_Btn)
            .field("arrowTf", &Banshi_Furniture::arrowTf)
            .field("furnitureTitlePanel_RectTf", &Banshi_Furniture::furnitureTitlePanel_RectTf)
            .field("furnitureBanshiPanel_RectTf", &Banshi_Furniture::furnitureBanshiPanel_RectTf)
            .field("banScrollRect", &Banshi_Furniture::banScrollRect)
            .field("banshiScrollRect", &Banshi_Furniture::banshiScrollRect)
            .field("furnitureContent", &Banshi_Furniture::furnitureContent)
            .field("furnitureDel", &Banshi_Furniture::furnitureDel)
            .field("lock_ByAds_Spr", &Banshi_Furniture::lock_ByAds_Spr)
            .field("unlockStar_Effect", &Banshi_Furniture::unlockStar_Effect)
            .field("roomFullPanel", &Banshi_Furniture::roomFullPanel);
    }

private:
    void OpenFurnitureBanshi();
    void HideCharacters();
    void ShowCharacters();
    void MoveBackButton(bool away);
    void TurnArrow(float z);

    eng::Tween imgTween_;
    eng::Tween backBtnTween_;
    eng::Tween titleTween_;
    eng::Tween panelTween_;
    eng::Tween arrowTween_;
    bool started_ = false;
    eng::SubscriptionBag subscriptions_;
};

}  // namespace tt
