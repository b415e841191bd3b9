#pragma once
// The decoration panel's help: a button that slides in while the panel is open and opens a
// carousel of help pictures over a full-screen mask; left and right wrap round, the mask and the
// close button fold it away. The shown picture stays across openings.
#include <memory>
#include <vector>

#include "engine/assets/FieldTable.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIImage.h"
#include "game/framework/core/MonoSingleton.h"

namespace tt {

class FurnitureHintPanel final : public MonoSingleton<FurnitureHintPanel> {
public:
    // Anchored y of the help button shown and away.
    static constexpr float kShownY = -78.0f;
    static constexpr float kAwayY = 78.0f;
    static constexpr float kScaleSeconds = 0.3f;

    std::vector<std::shared_ptr<eng::Sprite>> hintSprs;
    int nowIndex = 0;
    eng::Handle<eng::Button> furnitureHintBtn;
    eng::Handle<eng::Button> maskBtn;
    eng::Handle<eng::GameObject> panel;
    eng::Handle<eng::UIImage> hintImg;
    eng::Handle<eng::Button> leftBtn;
    eng::Handle<eng::Button> rightBtn;
    eng::Handle<eng::Button> closeBtn;
    eng::Tween scaleTween;
    eng::Tween furnitureHintBtnMoveYTween;

    void ShowFurnitureHintBtn(float duration);
    void HideFurnitureHintBtn(float duration);
    void ShowPanel();
    void HidePanel();
    // Steps the carousel by one picture, wrapping round.
    void Step(int delta);

    // Finds "MaskButton", "Panel", "Panel/HintImage", "lBtn" and "rBtn" by name.
    void Reset();
    void start() override;

    static void reflect(eng::FieldTable<FurnitureHintPanel>& t) {
        t.field("hintSprs", &FurnitureHintPanel::hintSprs)
            .field("furnitureHintBtn", &FurnitureHintPanel::furnitureHintBtn)
            .field("closeBtn", &FurnitureHintPanel::closeBtn);
    }

private:
    void ShowPicture();

    eng::SubscriptionBag subscriptions_;
};

}  // namespace tt
