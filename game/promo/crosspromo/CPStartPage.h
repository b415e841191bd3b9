#pragma once
// The start screen's cross-promotion corner: the parents' button (through the parental gate), a
// hot button that opens the recommendation pop-up, a featured-app button and a row of app icons.
// The hot and featured buttons stay hidden until the configuration is ready; then the page opens
// the pop-up (once a launch), shows the featured app's icon when it arrives, the hot button (with
// its icon when the configuration names one) and fills the row. When the page goes with the start
// screen it closes the promotion pages, which would otherwise stay open over the game.
#include <memory>

#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/promo/crosspromo/CPItem.h"
#include "game/promo/crosspromo/IconItem.h"

namespace tt {

class CPStartPage : public eng::Behaviour {
public:
    static constexpr const char* kParentEvent = "家长中心按钮的点击次数";
    static constexpr const char* kHotEvent = "弹窗推荐按钮点击次数";
    static constexpr const char* kFeaturedEvent = "热门推荐按钮点击次数";

    eng::Handle<eng::Button> btnHot;
    eng::Handle<eng::Button> btnFeatured;
    eng::Handle<eng::Button> btnParent;
    eng::Handle<CPItem> itemTpl;
    eng::Handle<eng::Transform> itemContainer;
    std::shared_ptr<IconItem> hotIconItem;
    std::shared_ptr<IconItem> featureIconItem;

    void start() override;
    void onDestroy() override;

    static void reflect(eng::FieldTable<CPStartPage>& t);

private:
    void OnReady();
    void OnParent();
    void OnHot();
    void OnFeatured();
    // Puts the icon's picture on the button and shows it; an icon without a picture leaves it hidden.
    static void ShowWithIcon(const eng::Handle<eng::Button>& button, const std::shared_ptr<IconItem>& item);
    static void SetShown(const eng::Handle<eng::Button>& button, bool shown);

    eng::Subscription readyListener_;
    eng::Subscription hotIconListener_;
    eng::Subscription featureIconListener_;
    eng::SubscriptionBag buttonListeners_;
};

}  // namespace tt
