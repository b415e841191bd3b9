// The start page: hidden hot and featured buttons until the configuration is ready, then the
// pop-up once a launch, the featured and hot icons as they arrive and the row of icons; the
// buttons' analytics events and links; "off" and a missing manager.
#include "CpWorld.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/UIImage.h"
#include "game/promo/crosspromo/CPItem.h"
#include "game/promo/crosspromo/CPNSData.h"
#include "game/promo/parents/ParentVerify.h"

namespace cptest {
namespace {

// Tests the start page against a local icon server. The fixture records each analytics event the
// page logs, so a test can compare the whole list in order. A test hands over the configuration
// with parse and creates the page with makeStartPage, and the order of these two calls picks the
// path: the page fills itself at its first step, or inside the later parse. Icons come over the
// network in later frames, so tests that need them poll with stepUntil. Tests that expect
// something to stay away call settle first.
class StartPage : public CpWorld {
protected:
    StartPage() {
        events_ = tt::CPNSData::OnLogEvent().subscribe([this](const std::string& e) { events.push_back(e); });
    }
    std::vector<tt::CPItem*> row(tt::CPStartPage* page) {
        std::vector<tt::CPItem*> out;
        eng::Transform* r = page->itemContainer.get();
        // Children are read in sibling order, so an index in the result is the place in the row.
        // The pointers belong to the page's objects; tests read the row anew after anything that
        // may rebuild it.
        for (int i = 0; i < r->childCount(); ++i)
            out.push_back(r->child(i)->gameObject()->getComponent<tt::CPItem>());
        return out;
    }
    // The pop-up does not exist until it is first opened, so the null check comes first. False
    // covers both a pop-up never made and one made but hidden.
    bool popupShown() { return popup() && popup()->gameObject()->activeInHierarchy(); }
    std::vector<std::string> events;

private:
    // The handler writes into events through the captured this. Declared after events, this handle
    // is destroyed before the vector; keep that order.
    eng::Subscription events_;
};

TEST_F(StartPage, ReadyBeforeItStartsFillsEverythingAtItsStart) {
    parse(config());
    tt::CPStartPage* page = makeStartPage();
    world().step();  // the page starts
    EXPECT_TRUE(popupShown()) << "the pop-up opens by itself";
    // The default configuration gives four games, game0 to game3 in order, so place 3 must carry
    // the icon g3.png. The items exist after one step, while their pictures are still on the way.
    ASSERT_EQ(row(page).size(), 4u);
    EXPECT_EQ(row(page)[0]->link, "market://details?id=com.example.game0");
    EXPECT_EQ(row(page)[3]->iconUrl, server.url("/icon/g3.png"));
    ASSERT_TRUE(stepUntil([&] { return shown(page->btnHot) && shown(page->btnFeatured); }));
    EXPECT_NE(page->btnFeatured->gameObject()->getComponent<eng::UIImage>()->sprite(), nullptr);
    ASSERT_TRUE(stepUntil([&] { return row(page)[3]->icon->sprite() != nullptr; }));
}

TEST_F(StartPage, ReadyAfterItStartsFillsItInTheFrameOfTheAnswer) {
    tt::CPStartPage* page = makeStartPage();
    world().step(3);
    EXPECT_FALSE(shown(page->btnHot));
    EXPECT_FALSE(shown(page->btnFeatured));
    EXPECT_TRUE(shown(page->btnParent));
    EXPECT_TRUE(row(page).empty());
    EXPECT_EQ(popup(), nullptr);
    parse(config());
    // The test runs no step between parse and these checks, so the page has to fill itself while
    // the answer is handled.
    EXPECT_EQ(row(page).size(), 4u);
    EXPECT_TRUE(popupShown());
}

TEST_F(StartPage, OffShowsNothingButTheParentsButtonStillWorks) {
    nlohmann::json doc = config();
    doc["status"] = "off";
    parse(doc);
    tt::CPStartPage* page = makeStartPage();
    // Gives a late icon or pop-up the time to appear, so that the checks for absence mean
    // something.
    settle();
    EXPECT_EQ(popup(), nullptr);
    EXPECT_TRUE(row(page).empty());
    EXPECT_FALSE(shown(page->btnHot));
    EXPECT_FALSE(shown(page->btnFeatured));
    EXPECT_TRUE(manager().icons.empty());
    tap(page->btnParent->gameObject());
    ASSERT_NE(manager().parentVerify.get(), nullptr);
    EXPECT_TRUE(manager().parentVerify->gameObject()->activeInHierarchy());
    // events is not cleared in this test, so the exact match also shows that nothing was logged
    // before the tap.
    EXPECT_EQ(events, (std::vector<std::string>{"家长中心按钮的点击次数"}));
}

TEST_F(StartPage, WithoutAHotIconTheHotButtonShowsAtOnceWithItsOwnPicture) {
    nlohmann::json doc = config();
    // An empty address leaves nothing to wait for, so the hot button may show at the first step
    // although every icon is held back.
    doc["hoticon"] = "";
    server.hold("/icon/");  // no icon arrives
    parse(doc);
    tt::CPStartPage* page = makeStartPage();
    world().step();
    EXPECT_TRUE(shown(page->btnHot));
    EXPECT_EQ(page->btnHot->gameObject()->getComponent<eng::UIImage>()->sprite(), nullptr);
    EXPECT_FALSE(shown(page->btnFeatured)) << "its icon has not come";
    server.releaseAll();
}

TEST_F(StartPage, ARecIconThatNeverArrivesKeepsTheFeaturedButtonHidden) {
    server.hold("/icon/rec.png");
    parse(config());
    tt::CPStartPage* page = makeStartPage();
    // The hot icon's arrival proves that downloads work, so the featured button stays hidden
    // because of its own held icon alone.
    ASSERT_TRUE(stepUntil([&] { return shown(page->btnHot); }));
    settle();
    EXPECT_FALSE(shown(page->btnFeatured));
    server.releaseAll();
}

TEST_F(StartPage, TheRowFollowsReclistAndTapsReportTheirPlace) {
    nlohmann::json doc = config(3);
    // The numbers are indexes into the list of games: {2, 0} puts game2 first and game0 second,
    // and game1 gets no item.
    doc["reclist"] = {2, 0};
    parse(doc);
    tt::CPStartPage* page = makeStartPage();
    world().step(2);
    const auto items = row(page);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->link, "market://details?id=com.example.game2");
    EXPECT_EQ(items[1]->link, "market://details?id=com.example.game0");
    popup()->gameObject()->setActive(false);  // it covers the row
    events.clear();
    tap(items[0]->gameObject());
    tap(items[1]->gameObject());
    // The number in the event is the place in the row counted from one, not the game's index:
    // game2 stands first and reports 1.
    EXPECT_EQ(events, (std::vector<std::string>{"外推荐1位置的点击次数", "外推荐2位置的点击次数"}));
    EXPECT_EQ(opened, (std::vector<std::string>{"market://details?id=com.example.game2",
                                                "market://details?id=com.example.game0"}));
}

TEST_F(StartPage, ButtonsLogTheirEventsAndDoTheirPart) {
    parse(config());
    tt::CPStartPage* page = makeStartPage();
    ASSERT_TRUE(stepUntil([&] { return shown(page->btnHot) && shown(page->btnFeatured); }));
    popup()->gameObject()->setActive(false);
    events.clear();
    tap(page->btnHot->gameObject());
    EXPECT_TRUE(popupShown());
    popup()->gameObject()->setActive(false);
    tap(page->btnFeatured->gameObject());
    EXPECT_EQ(opened, (std::vector<std::string>{"market://details?id=com.example.rec"}));
    // One event per tap, in tap order; opening the pop-up or the link adds none of its own.
    EXPECT_EQ(events, (std::vector<std::string>{"弹窗推荐按钮点击次数", "热门推荐按钮点击次数"}));
}

TEST_F(StartPage, ThePopUpOpensByItselfOnceALaunchAndTheRowIsMadeAgainForANewPage) {
    parse(config());
    makeStartPage();
    world().step();
    ASSERT_TRUE(popupShown());
    popup()->gameObject()->setActive(false);
    // The first page still exists here. The second gets a full row of its own, but the pop-up has
    // already had its one opening by itself.
    tt::CPStartPage* second = makeStartPage();
    world().step();
    EXPECT_FALSE(popupShown());
    EXPECT_EQ(row(second).size(), 4u);
}

TEST_F(StartPage, PagesCloseWhenTheStartPageGoes) {
    parse(config());
    tt::CPStartPage* page = makeStartPage();
    world().step();
    ASSERT_TRUE(popupShown());
    // Destroys the page within this call, and no step follows, so the pop-up must close as part of
    // the page's destruction.
    eng::destroyImmediate(page->gameObject());
    EXPECT_FALSE(popupShown()) << "it would stay over the game otherwise";
}

TEST_F(StartPage, WithoutAManagerTheButtonsOnlyLog) {
    tt::CPStartPage* page = makeStartPage();
    world().step();
    // The manager goes only after the page has started, so the page has to cope with its absence
    // at the tap and again when the configuration arrives.
    eng::destroyImmediate(manager().gameObject());
    eng::LogCapture log;
    tap(page->btnParent->gameObject());
    EXPECT_TRUE(log.contains("no CPManager"));
    parse(config());
    EXPECT_TRUE(log.contains("no CPManager"));
    EXPECT_TRUE(row(page).empty());
}

}  // namespace
}  // namespace cptest

namespace cptest {
namespace {

// A page whose template is missing or broken logs and leaves the button doing nothing.
TEST_F(CpWorld, APageWithoutItsComponentIsRefusedWithALogLine) {
    auto broken = std::make_shared<eng::Template>(nlohmann::json{{"name", "recdetail"}}, "test");
    // Registers a template that has a name and no component under the path ShowRecDetail loads
    // from, so a copy can be made but holds no page to show.
    eng::Resources::add<eng::Template>(tt::CPManager::kDetailTemplate, broken);
    eng::LogCapture log;
    manager().ShowRecDetail();
    EXPECT_EQ(popup(), nullptr);
    EXPECT_TRUE(log.contains("has no page component"));
    EXPECT_EQ(manager().transform()->childCount(), 0) << "the broken copy is not left behind";
}

}  // namespace
}  // namespace cptest
