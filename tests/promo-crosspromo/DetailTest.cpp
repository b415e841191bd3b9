// The recommendation pop-up (the shipped template): its anchors by screen shape, the slide and the
// close button, the list's icons asked for as they come near, again after the pop-up was closed,
// and the analytics events of its buttons and items.
#include "CpWorld.h"
#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/UIImage.h"
#include "game/promo/crosspromo/CPItem.h"
#include "game/promo/crosspromo/CPNSData.h"

namespace cptest {
namespace {

class Detail : public CpWorld {
protected:
    Detail() {
        events_ = tt::CPNSData::OnLogEvent().subscribe([this](const std::string& e) { events.push_back(e); });
    }
    ~Detail() override { eng::Screen::setSize(1280, 720); }
    tt::CPDetail* open() {
        manager().ShowRecDetail();
        return popup();
    }
    // Items in the order of the list's children, which is their order on screen; index 0 is the
    // first place.
    std::vector<tt::CPItem*> items() {
        std::vector<tt::CPItem*> out;
        eng::Transform* list = popup()->listContainer.get();
        for (int i = 0; i < list->childCount(); ++i)
            out.push_back(list->child(i)->gameObject()->getComponent<tt::CPItem>());
        return out;
    }
    // True for an item once its icon has been requested, whether or not the picture has arrived
    // yet.
    std::vector<bool> asked() {
        std::vector<bool> out;
        for (tt::CPItem* item : items()) out.push_back(item->iconItem != nullptr);
        return out;
    }
    // Stands in for scrolling: changes the list's x only and leaves its height and depth alone.
    void moveList(float x) {
        eng::Transform* list = popup()->listContainer.get();
        eng::Vector3 p = list->localPosition();
        p.x = x;
        list->setLocalPosition(p);
    }
    std::vector<std::string> events;

private:
    // Declared after events and therefore destroyed before it, so the callback cannot outlast the
    // vector it writes to.
    eng::Subscription events_;
};

TEST_F(Detail, AnchorsFitTheScreensAspect) {
    struct Case {
        const char* name;
        float aspect;
        float low;
        float high;
    };
    // Between 1.33 and 1.77 the anchors move in a straight line, and 0.44 is that span. For 1.5
    // the share is 0.17 / 0.44, about 0.386, which gives a low anchor of about 0.081 and a high
    // one of about 0.919. Outside the span the ends hold, so portrait gets the values of 1.33.
    const float t15 = (1.5f - 1.33f) / 0.44f;
    for (const Case& c : {Case{"16:9", 16.0f / 9.0f, 0.05f, 0.95f}, Case{"4:3", 4.0f / 3.0f, 0.1f, 0.9f},
                          Case{"1.5", 1.5f, 0.1f - 0.05f * t15, 0.9f + 0.05f * t15},
                          Case{"1.77", 1.77f, 0.05f, 0.95f}, Case{"portrait", 9.0f / 16.0f, 0.1f, 0.9f}}) {
        SCOPED_TRACE(c.name);
        const eng::Vector2 y = tt::CPDetail::AnchorsFor(c.aspect);
        EXPECT_NEAR(y.x, c.low, 1e-3);
        EXPECT_NEAR(y.y, c.high, 1e-3);
    }
    // Each enable refits to the screen of the moment.
    parse(config());
    eng::Screen::setSize(1024, 768);
    tt::CPDetail* d = open();
    // 4:3 is 1.3333, a little above 1.33, so the exact anchor is about 0.0996; the tolerance of
    // 1e-3 takes that in.
    EXPECT_NEAR(d->content->anchorMin().y, 0.1f, 1e-3) << "about 10% to 90% at 4:3";
    EXPECT_NEAR(d->content->anchorMax().y, 0.9f, 1e-3);
    EXPECT_EQ(d->content->anchorMin().x, 0.5f);
    // Hidden first, because the anchors are refitted when the pop-up is enabled and not when the
    // screen changes.
    d->gameObject()->setActive(false);
    eng::Screen::setSize(1920, 1080);
    open();
    EXPECT_NEAR(d->content->anchorMin().y, 0.05f, 1e-4);
    EXPECT_NEAR(d->content->anchorMax().y, 0.95f, 1e-4);
}

TEST_F(Detail, ThePanelSlidesUpAndTheCloseButtonComesAtTheEnd) {
    parse(config());
    tt::CPDetail* d = open();
    eng::Transform* panel = d->content->transform();
    // The screen is 720 high, so the panel starts at -360 and comes to rest at 19.
    EXPECT_FLOAT_EQ(panel->localPosition().y, -360.0f) << "half the screen's height below";
    EXPECT_FALSE(shown(d->btnClose));
    world().stepSeconds(0.25);
    EXPECT_GT(panel->localPosition().y, -360.0f);
    EXPECT_LT(panel->localPosition().y, 19.0f);
    EXPECT_FALSE(shown(d->btnClose));
    // 0.55 s have now passed in all, beyond the end of the slide. The panel must stand at 19
    // itself and not just near it.
    world().stepSeconds(0.3);
    EXPECT_FLOAT_EQ(panel->localPosition().y, 19.0f);
    EXPECT_TRUE(shown(d->btnClose));
    tap(d->btnClose->gameObject());
    EXPECT_FALSE(d->gameObject()->activeInHierarchy());
    // Shown again, it slides again and is the last of the manager's pages.
    manager().ShowParent();
    open();
    EXPECT_FALSE(shown(d->btnClose));
    // The last sibling is drawn over the others, so the pop-up has to move there each time it
    // opens.
    EXPECT_EQ(d->transform()->siblingIndex(), manager().transform()->childCount() - 1);
}

TEST_F(Detail, ListItemsAskForTheirIconOnlyOnceNear) {
    parse(config());
    open();
    world().step(3);
    // Items stand 300 apart from 150; with the list at 20, the fifth is at 1370 and the sixth at 1670.
    EXPECT_EQ(asked(), (std::vector<bool>{true, true, true, true, true, false, false, false, false, false}));
    // Shifts the list by 300, one item's spacing: the sixth item now stands at 1370, where the
    // fifth stood before, and the seventh at 1670, still too far. Exactly one more icon is asked
    // for.
    moveList(-280);
    world().step();
    EXPECT_EQ(asked(), (std::vector<bool>{true, true, true, true, true, true, false, false, false, false}));
    ASSERT_TRUE(stepUntil([&] { return items()[5]->icon->sprite() != nullptr; }));
}

TEST_F(Detail, AFarItemStillGetsItsIconAfterThePopUpWasClosedAndOpenedAgain) {
    parse(config());
    tt::CPDetail* d = open();
    world().step(3);
    d->gameObject()->setActive(false);  // the far items' waits die with it
    // The tenth item moves from 2850 to 850, well within range, but while the pop-up is hidden
    // nothing is there to notice it.
    moveList(-2000);
    world().step(3);
    EXPECT_FALSE(items()[9]->iconItem);
    open();
    world().step(2);
    EXPECT_TRUE(items()[9]->iconItem) << "the wait starts again when the pop-up is shown";
    ASSERT_TRUE(stepUntil([&] { return items()[9]->icon->sprite() != nullptr; }));
}

TEST_F(Detail, TheNewAndFeaturedGamesShowTheirIconsAndOpenTheirLinks) {
    parse(config());
    tt::CPDetail* d = open();
    // The picture sits on the button's first child, not on the button itself; its sprite is null
    // until the icon has loaded.
    auto iconOf = [](const eng::Handle<eng::Button>& b) {
        return b->transform()->child(0)->gameObject()->getComponent<eng::UIImage>()->sprite();
    };
    ASSERT_TRUE(stepUntil([&] { return iconOf(d->newGameItem) && iconOf(d->featuredGameItem); }));
    // Lets the slide finish, so that the panel does not move between finding a button's centre and
    // touching it.
    world().stepSeconds(0.6);
    // Opening the pop-up may have logged events of its own; only those of the two taps are
    // compared.
    events.clear();
    tap(d->newGameItem->gameObject());
    tap(d->featuredGameItem->gameObject());
    EXPECT_EQ(events, (std::vector<std::string>{"更新位置的点击次数", "热门推荐的点击次数"}));
    EXPECT_EQ(opened, (std::vector<std::string>{"market://details?id=com.example.new",
                                                "market://details?id=com.example.feature"}));
}

TEST_F(Detail, OnlyTheFirstSevenPlacesOfTheListAreCounted) {
    // Places count from 1. With false the seventh is the last to have an event and the eighth
    // gives an empty name; with true the twelfth still has one.
    EXPECT_EQ(tt::CPItem::EventFor(false, 7), "内推荐7位置的点击次数");
    EXPECT_EQ(tt::CPItem::EventFor(false, 8), "");
    EXPECT_EQ(tt::CPItem::EventFor(true, 12), "外推荐12位置的点击次数");
    parse(config());
    open();
    world().step(2);
    const auto list = items();
    events.clear();
    // Places 7 and 8 are at index 6 and 7, which the stock list maps to games 10 and 11. They are
    // clicked by a call and not a tap, because they stand far to the right of the first items.
    list[6]->OnClick();
    list[7]->OnClick();
    EXPECT_EQ(events, (std::vector<std::string>{"内推荐7位置的点击次数"}));
    EXPECT_EQ(opened, (std::vector<std::string>{"market://details?id=com.example.game10",
                                                "market://details?id=com.example.game11"}))
        << "the eighth still opens its link";
}

}  // namespace
}  // namespace cptest
