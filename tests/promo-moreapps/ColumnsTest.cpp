// The two columns: which apps each shows by the main side, the app count, the layouts and the
// screen; the zigzag, the badge, the bounded icon retries and a tap on an icon.
#include <cmath>

#include "MoreAppWorld.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/services/PlatformInfo.h"
#include "engine/ui/RectTransform.h"

namespace moreappstest {
namespace {

using ColumnsTest = MoreAppWorld;

// Each case serves its own answer, builds a fresh page and compares links, not indexes, so order
// and repeats both count. With ten apps and four to a side, the main column takes apps 0 to 3 and
// the other 4 to 7. With three apps nothing is left to continue with, so the left column holds app
// 2 again.
TEST_F(ColumnsTest, TheMainColumnTakesTheFirstAppsAndTheOtherContinues) {
    struct Case {
        const char* name;
        int apps;  // -1: the answer has no "apps"
        bool rightFirst;
        bool subList;
        std::vector<int> right;  // app indexes
        std::vector<int> left;
    };
    const Case cases[] = {
        {"ten apps, right first", 10, true, true, {0, 1, 2, 3}, {4, 5, 6, 7}},
        {"three apps: the left repeats the last", 3, true, true, {0, 1, 2}, {2}},
        {"left first", 10, false, true, {4, 5, 6, 7}, {0, 1, 2, 3}},
        {"no sub list", 10, true, false, {0, 1, 2, 3}, {}},
        {"no apps", 0, true, true, {}, {}},
        {"apps missing", -1, true, true, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A count of -1 builds an empty array first and then drops the key, which keeps a missing
        // "apps" apart from the empty one in the case before it.
        nlohmann::json body = answer(std::max(c.apps, 0));
        if (c.apps < 0) body.erase("apps");
        serve(body);
        tt::MoreApp* more = makeColumns([&](tt::MoreApp& m) {
            m.m_ifRightFirst = c.rightFirst;
            m.m_ifShowSubList = c.subList;
            m.m_llayout = tt::EAppIconLayout::Default;
        });
        ASSERT_TRUE(stepUntil([&] { return more->Fetched(); }));
        ASSERT_TRUE(more->serverData());
        const auto expect = [](const std::vector<int>& indexes) {
            std::vector<std::string> out;
            for (int i : indexes) out.push_back(linkOf(i));
            return out;
        };
        EXPECT_EQ(links(more->r_apps), expect(c.right));
        EXPECT_EQ(links(more->l_apps), expect(c.left));
        // The columns are built with a template but no children, so the child count shows that
        // each listed item has one object in the scene and that nothing extra was made.
        EXPECT_EQ(more->ba_r->gameObject()->transform()->childCount(), static_cast<int>(c.right.size()));
        EXPECT_EQ(more->ba_l->gameObject()->transform()->childCount(), static_cast<int>(c.left.size()));
        // The parent is the canvas root from makeColumns, so the whole page goes before the next
        // case builds its own.
        world().engine().destroyImmediate(more->gameObject()->parent());
    }
}

TEST_F(ColumnsTest, MarginsFitWholeIconsAndPlaceTheColumnBetweenThem) {
    serve(answer(10));
    // The margins leave 1080 - 100 - 200 = 780 for the left column, which holds three cells of 215
    // (645) but not four (860). The right column has taken apps 0 to 3, so the left shows 4, 5 and
    // 6. Its offset is half the difference of the margins, (200 - 100) / 2 = 50, while the right
    // column stays centred at 0.
    tt::MoreApp* more = makeColumns([](tt::MoreApp& m) { m.m_lborderRange = {100, 200}; });
    ASSERT_TRUE(stepUntil([&] { return more->Fetched(); }));
    EXPECT_EQ(links(more->l_apps), linksOf(4, 7)) << "floor(780 / 215) = 3 icons";
    const auto* column = more->ba_l->gameObject()->getComponent<eng::RectTransform>();
    EXPECT_FLOAT_EQ(column->anchoredPosition().y, 50.0f);
    EXPECT_FLOAT_EQ(more->ba_r->gameObject()->getComponent<eng::RectTransform>()->anchoredPosition().y, 0.0f);

    serve(answer(10));
    // Margins of 600 + 600 = 1200 exceed the 1080 of the screen, so the room is negative. Only the
    // left column is emptied; the right one keeps its four apps.
    tt::MoreApp* tall = makeColumns([](tt::MoreApp& m) { m.m_lborderRange = {600, 600}; });
    ASSERT_TRUE(stepUntil([&] { return tall->Fetched(); }));
    EXPECT_TRUE(tall->l_apps.empty()) << "margins taller than the screen make no cells";
    EXPECT_EQ(links(tall->r_apps), linksOf(0, 4));
    EXPECT_GE(warningsWith("leave no room"), 1);
}

TEST_F(ColumnsTest, APadShowsFiveAndAPhoneFour) {
    struct Case {
        const char* name;
        int width, height;
        const char* model;
        std::size_t count;
    };
    // 2048 / 1536 is 1.33 and 1920 / 1080 is 1.78. The third case keeps the second's size, so only
    // the model string can raise its count to five.
    const Case cases[] = {{"2048 x 1536 tablet", 2048, 1536, "PC", 5},
                          {"1920 x 1080", 1920, 1080, "PC", 4},
                          {"a pad by model", 1920, 1080, " PadPro", 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Size and model are set before the page is built. They need no reset here: the fixture
        // sets the size again for each test and clears the model override when it ends.
        eng::Screen::setSize(c.width, c.height);
        eng::PlatformInfo::setDeviceModelOverride(std::string(c.model));
        // Ten apps are just enough to fill both columns on a pad, 5 + 5, without a repeat.
        serve(answer(10));
        tt::MoreApp* more = makeColumns([](tt::MoreApp& m) { m.m_llayout = tt::EAppIconLayout::Default; });
        ASSERT_TRUE(stepUntil([&] { return more->Fetched(); }));
        EXPECT_EQ(more->r_apps.size(), c.count);
        EXPECT_EQ(more->l_apps.size(), c.count);
        world().engine().destroyImmediate(more->gameObject()->parent());
    }
}

TEST_F(ColumnsTest, IconsZigzagShowTheBadgeAndOpenTheirLinks) {
    serve(answer(10));
    tt::MoreApp* more = makeColumns([](tt::MoreApp& m) { m.m_ifShowMoreAppIcon = true; });
    // loaded() is true for an empty list, so Fetched() has to be part of the condition.
    ASSERT_TRUE(stepUntil([&] { return more->Fetched() && loaded(more->r_apps) && loaded(more->l_apps); }));
    ASSERT_TRUE(more->source().MoreAppSprite);
    // Angles read back between 0 and 360, so a tilt of -8 degrees appears as 352. The cells
    // alternate between +8 and -8.
    const float expected[] = {8.0f, 352.0f, 8.0f, 352.0f};
    for (std::size_t i = 0; i < 4; ++i) {
        const auto item = cell(more->r_apps, i);
        SCOPED_TRACE(i);
        EXPECT_NEAR(item->img_icon->gameObject()->transform()->localEulerAngles().z, expected[i], 0.01f);
        EXPECT_TRUE(item->img_icon->gameObject()->activeSelf());
        EXPECT_TRUE(item->img_moreapp->gameObject()->activeSelf());
        EXPECT_EQ(item->img_moreapp->sprite(), more->source().MoreAppSprite);
    }
    EXPECT_EQ(server.requests("/icon/badge.png"), 1) << "one badge for every cell";
    // The tap goes through the event system to the cell's button, and the fixture's URL backend
    // records the link instead of opening it.
    tap(cell(more->r_apps, 1)->img_icon->gameObject());
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], linkOf(1));
}

TEST_F(ColumnsTest, ABadgeOffOrFailedShowsNoneAndItsRetriesAreBounded) {
    // Both rounds use the same server, so the round that expects no badge request runs before the
    // one that expects three.
    for (const bool badgeOn : {false, true}) {
        SCOPED_TRACE(badgeOn ? "badge on, its picture missing" : "badge off");
        nlohmann::json body = answer(4);
        if (badgeOn) body["more"] = "missing-badge.png";
        serve(body);
        testsupport::LoopbackServer::Answer missing;
        missing.status = 404;
        server.setAnswer("/icon/missing-badge.png", missing);
        tt::MoreApp* more = makeColumns([&](tt::MoreApp& m) { m.m_ifShowMoreAppIcon = badgeOn; });
        // The count of badge requests is read straight after this wait, so the badge's three
        // attempts must be over by the time the app icons are in.
        ASSERT_TRUE(stepUntil([&] { return more->Fetched() && loaded(more->r_apps); }));
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_FALSE(cell(more->r_apps, i)->img_moreapp->gameObject()->activeSelf());
        EXPECT_EQ(server.requests("/icon/missing-badge.png"), badgeOn ? 3 : 0);
        world().engine().destroyImmediate(more->gameObject()->parent());
    }
}

// Four apps cover four outcomes: app 0 loads, app 1 gets a 404, app 2 has no icon name, and app 3
// gets a reply that is labelled as a PNG but does not decode.
TEST_F(ColumnsTest, AnIconThatNeverComesIsAskedThreeTimesAndItsCellStaysHidden) {
    nlohmann::json body = answer(4);
    body["apps"][2]["icon"] = "";
    serve(body);
    testsupport::LoopbackServer::Answer missing;
    missing.status = 404;
    server.setAnswer("/icon/a1.png", missing);
    testsupport::LoopbackServer::Answer garbage;
    garbage.body = "\x89PNG not a picture";
    garbage.contentType = "image/png";
    server.setAnswer("/icon/a3.png", garbage);
    // With the left column off, each icon has a single cell, so the request count for a path is
    // that cell's number of attempts.
    tt::MoreApp* more = makeColumns([](tt::MoreApp& m) { m.m_ifShowSubList = false; });
    // cell() gives null while the list is still short, hence the null check before the flag is
    // read.
    ASSERT_TRUE(stepUntil(
        [&] { return more->Fetched() && cell(more->r_apps, 0) && cell(more->r_apps, 0)->ifIconLoaded; }));
    ASSERT_TRUE(stepUntil([&] {
        return cell(more->r_apps, 1)->iconAttempts == 3 && cell(more->r_apps, 3)->iconAttempts == 3;
    }));
    // Extra frames after the third attempt give a fourth one time to show up; without them the
    // counts of 3 would not prove a limit.
    settle();
    EXPECT_EQ(server.requests("/icon/a1.png"), 3);
    EXPECT_EQ(server.requests("/icon/a3.png"), 3) << "a garbage picture is a failed download";
    EXPECT_EQ(cell(more->r_apps, 2)->iconAttempts, 0) << "an empty icon is never asked";
    for (std::size_t i : {1u, 2u, 3u}) {
        EXPECT_FALSE(cell(more->r_apps, i)->img_icon->gameObject()->activeSelf()) << i;
        EXPECT_FALSE(cell(more->r_apps, i)->ifIconLoaded);
    }
    // The tap aims at the cell's own object, since its picture is inactive.
    tap(cell(more->r_apps, 1)->Obj.get());
    EXPECT_TRUE(opened.empty()) << "a hidden cell opens nothing";
}

TEST_F(ColumnsTest, PictureAddressesThatAreNotWebAddressesAreNeverAsked) {
    nlohmann::json body = answer(2);
    body["baseUrl"] = "file://" + dataDir.string() + "/";
    serve(body);
    tt::MoreApp* more = makeColumns();
    ASSERT_TRUE(stepUntil([&] { return more->Fetched(); }));
    settle();
    EXPECT_EQ(cell(more->r_apps, 0)->iconAttempts, 0);
    EXPECT_FALSE(cell(more->r_apps, 0)->ifIconLoaded);
    EXPECT_GE(warningsWith("not http or https"), 2);
}

TEST_F(ColumnsTest, TwoListsKeepTheirOwnHostsAndBadges) {
    serve(answer(6));
    // Only the app icons share this start of path; the badge, /icon/badge.png, is answered
    // normally. Both lists can therefore be fetched while their icons are still pending.
    server.hold("/icon/a");
    tt::MoreApp* first = makeColumns([](tt::MoreApp& m) { m.m_ifShowMoreAppIcon = true; });
    tt::MoreApp* second = makeColumns([](tt::MoreApp& m) { m.m_ifShowMoreAppIcon = true; });
    ASSERT_TRUE(stepUntil([&] { return first->Fetched() && second->Fetched(); }));
    // The first page goes while its icons are still held. The second must finish its own downloads
    // and keep its badge once the answers are released.
    world().engine().destroyImmediate(first->gameObject()->parent());
    server.releaseAll();
    ASSERT_TRUE(stepUntil([&] { return loaded(second->r_apps) && loaded(second->l_apps); }));
    EXPECT_TRUE(cell(second->r_apps, 0)->img_moreapp->gameObject()->activeSelf());
}

TEST_F(ColumnsTest, ClosingThePageAndOpeningItAgainFinishesTheIcons) {
    serve(answer(4));
    server.hold("/icon/a");
    tt::MoreApp* more = makeColumns();
    // Waiting for a held request makes sure a download is really in flight when the page closes.
    // The answers then arrive while the page is inactive, and the icons must still load once it is
    // active again.
    ASSERT_TRUE(stepUntil([&] { return more->Fetched() && server.held() > 0; }));
    eng::GameObject* page = more->gameObject()->parent();
    page->setActive(false);
    server.releaseAll();
    settle();
    page->setActive(true);
    ASSERT_TRUE(stepUntil([&] { return loaded(more->r_apps); }));
}

}  // namespace
}  // namespace moreappstest
