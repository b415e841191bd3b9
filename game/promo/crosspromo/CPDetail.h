#pragma once
// The recommendation pop-up: a new game, a featured game and a scrolling list of the maker's apps,
// on a panel (`content`) that slides up into place when shown; the close button appears once it
// has arrived. Each time it is enabled the panel's anchors are refitted to the screen's aspect, so
// it fills a wide screen from 5% to 95% of the height and a 4:3 one from 10% to 90%.
#include <memory>

#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/promo/crosspromo/CPItem.h"
#include "game/promo/crosspromo/IconItem.h"

namespace tt {

class CPDetail : public eng::Behaviour {
public:
    static constexpr const char* kNewGameEvent = "更新位置的点击次数";
    static constexpr const char* kFeaturedEvent = "热门推荐的点击次数";
    static constexpr float kRestY = 19.0f;
    static constexpr float kSlideSeconds = 0.5f;

    eng::Handle<eng::Button> btnClose;
    eng::Handle<eng::Button> newGameItem;
    eng::Handle<eng::Button> featuredGameItem;
    eng::Handle<CPItem> itemTpl;
    eng::Handle<eng::Transform> listContainer;
    eng::Handle<eng::RectTransform> content;
    std::shared_ptr<IconItem> newIconItem;
    std::shared_ptr<IconItem> featureIconItem;

    // Activates the pop-up and slides the panel in from below the screen.
    void Show();
    // The panel's anchors' y (bottom, top) for a screen of this width / height.
    static eng::Vector2 AnchorsFor(float aspect);
    void FitToScreen();

    void start() override;
    void onEnable() override;
    void onDestroy() override;

    static void reflect(eng::FieldTable<CPDetail>& t);

private:
    void TakeIcon(std::shared_ptr<IconItem>& slot, eng::Subscription& listener, const std::string& url,
                  const eng::Handle<eng::Button>& button);
    static void PutIcon(const eng::Handle<eng::Button>& button, const std::shared_ptr<IconItem>& item);
    void SetCloseShown(bool shown);

    eng::Tween slide_;
    eng::Subscription newIconListener_;
    eng::Subscription featureIconListener_;
    eng::SubscriptionBag buttonListeners_;
};

}  // namespace tt
