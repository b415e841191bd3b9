#pragma once
// The furniture button of the floors and what opening it starts: editing. This form of the
// decoration panel has the button, the delete tool and the room-full sign, and keeps the panel's
// timings (the tab strip's 0.5 s slide after 0.3 s going in and after 0.1 s going out, the item
// panel's 0.5 s slide), so presses during a slide are ignored. Opening hides the room's characters
// in a puff of smoke and slides the back button away, then pieces show their outlines; closing
// brings them back and the pieces, the delete tool and the floor registries hear the close click.
#include <memory>

#include "engine/assets/FieldTable.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIImage.h"
#include "game/framework/core/CallBack.h"
#include "game/framework/core/MonoSingleton.h"
#include "game/furniture/persistence/BanshiPanelShowType.h"
#include "game/furniture/placement/FurnitureDel.h"
#include "game/furniture/placement/IFurniturePanel.h"

namespace tt {

class Banshi_Furniture final : public MonoSingleton<Banshi_Furniture>, public IFurniturePanel {
public:
    static constexpr float kTitleSlideSeconds = 0.5f;
    static constexpr float kOpenTitleDelay = 0.3f;
    static constexpr float kCloseTitleDelay = 0.1f;
    static constexpr float kPanelSlideSeconds = 0.5f;
    // Where the back button goes while the panel is open (above the top edge).
    static constexpr float kBackButtonAwayY = 110.0f;

    std::shared_ptr<eng::Sprite> furnitureSpr;
    std::shared_ptr<eng::Sprite> confirmSpr;
    eng::Handle<eng::Button> furniture_Btn;
    eng::Handle<eng::UIImage> furniture_Img;
    eng::Handle<FurnitureDel> furnitureDel;
    eng::Handle<eng::GameObject> roomFullPanel;
    bool titlePanel_isShow = false;
    BanshiPanelShowType banshiPanel_showType = BanshiPanelShowType::hide;
    bool furniture_Btn_CanClick = true;
    bool banOpenClose_Btn_CanClick = true;
    // The floor being played has the most pieces it may hold.
    bool isRoomFull = false;

    void Furniture_BtnClick();
    void ClosedFurnitureBanshi();
    void ShowHideTitlePanel(bool isShow, float duration, float delay, CallBack<> onPlayFinished = {});
    void ShowHideBanshiPanel(BanshiPanelShowType showType, float duration, CallBack<> onPlayFinished = {});
    void ChangeFurnitureImg(std::shared_ptr<eng::Sprite> spr);
    // The room-full sign in place of the items, or the items again.
    void SetRoomFull(bool full) override;
    FurnitureDel* DeleteTool() override { return furnitureDel.get(); }

    void start() override;

    static void reflect(eng::FieldTable<Banshi_Furniture>& t) {
        t.field("furnitureSpr", &Banshi_Furniture::furnitureSpr)
            .field("furniture_Btn", &Banshi_Furniture::furniture_Btn)
            .field("furnitureDel", &Banshi_Furniture::furnitureDel)
            .field("roomFullPanel", &Banshi_Furniture::roomFullPanel);
    }

private:
    void OpenFurnitureBanshi();
    void HideCharacters();
    void ShowCharacters();
    void MoveBackButton(bool away);

    eng::Tween imgTween_;
    eng::Tween backBtnTween_;
    float backBtnHomeY_ = 0;
    bool backBtnHomeKnown_ = false;
    eng::SubscriptionBag subscriptions_;
};

}  // namespace tt
