// The count row (views reused or made, no tilt) and the seasonal list, whose icons load only as
// they scroll near the viewport.
#include "MoreAppWorld.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace moreappstest {
namespace {

using RowTest = MoreAppWorld;
using SeasonalTest = MoreAppWorld;

// Six views stand ready for four apps: the first four are taken over in order and the last two
// must keep their inactive state and names.
TEST_F(RowTest, ViewsThereAreReusedOnePerAppAndTheRestLeftAlone) {
    serve(answer(4));
    tt::MoreAppCount* row = makeRow(6);
    // The size is checked before index 3 is read, since the cells may not exist yet while the wait
    // is polling.
    ASSERT_TRUE(stepUntil(
        [&] { return row->Fetched() && row->cells().size() == 4 && row->cells()[3]->ifIconLoaded; }));
    eng::Transform* content = row->moreAppTf->find("Content");
    ASSERT_EQ(content->childCount(), 6) << "nothing made";
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(content->child(i)->gameObject()->activeSelf()) << i;
        // Comparing object pointers shows that cell i wraps the very view that was there, not a
        // copy of it.
        EXPECT_EQ(row->cells()[static_cast<std::size_t>(i)]->Obj.get(), content->child(i)->gameObject());
        EXPECT_EQ(row->cells()[static_cast<std::size_t>(i)]->itemData.link, linkOf(i));
    }
    for (int i : {4, 5}) {
        EXPECT_FALSE(content->child(i)->gameObject()->activeSelf()) << "untouched";
        EXPECT_EQ(content->child(i)->gameObject()->name(), "Existing" + std::to_string(i));
    }
}

TEST_F(RowTest, AnEmptyRowGetsItsCountOfNewCellsWithoutTilt) {
    // More apps than the row shows, so the four cells come from the row's own limit and not from
    // the length of the list.
    serve(answer(10));
    tt::MoreAppCount* row = makeRow(0);
    ASSERT_TRUE(stepUntil([&] {
        // all_of is true for an empty range, so the size check keeps the wait from ending before
        // the cells are made.
        return row->Fetched() && row->cells().size() == 4 &&
               std::all_of(row->cells().begin(), row->cells().end(),
                           [](const auto& c) { return c->ifIconLoaded; });
    }));
    eng::Transform* content = row->moreAppTf->find("Content");
    EXPECT_EQ(content->childCount(), 4);
    for (const auto& c : row->cells())
        EXPECT_NEAR(c->img_icon->gameObject()->transform()->localEulerAngles().z, 0.0f, 0.01f);
    tap(row->cells()[2]->img_icon->gameObject());
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], linkOf(2));
}

TEST_F(RowTest, NoContentOrNoTemplateShowsNothing) {
    serve(answer(4));
    tt::MoreAppCount* row = makeRow(0);
    // Cleared after the component has woken but before the first stepped frame. The fetch must
    // still complete, and the gap shows only as an empty row and one warning.
    row->icon = {};
    ASSERT_TRUE(stepUntil([&] { return row->Fetched(); }));
    EXPECT_TRUE(row->cells().empty());
    EXPECT_EQ(warningsWith("no cell template"), 1);
    tt::MoreAppCount* lost = makeRow(0);
    world().engine().destroyImmediate(lost->moreAppTf->find("Content")->gameObject());
    ASSERT_TRUE(stepUntil([&] { return lost->Fetched(); }));
    EXPECT_TRUE(lost->cells().empty());
    EXPECT_EQ(warningsWith("no 'Content'"), 1);
}

// Ten cells of 215 make 2150 of content behind a viewport of 800. Packed without gaps, cell 4
// starts at 860, just 60 below the edge, and its icon is loaded; cell 5 starts at 1075, 275 below,
// and has to wait.
TEST_F(SeasonalTest, IconsFarBelowTheViewportWaitUntilScrolledNear) {
    serve(answer(10));
    tt::MoreApp* more = makeSeasonal([](tt::MoreApp& m) {
        m.m_christmasLayout = tt::EAppIconLayout::ConstraitBetweenWidgets;
        m.m_christborderRange = {140, 140};
        m.m_ifShowAdTxt = true;
    });
    ASSERT_TRUE(stepUntil([&] { return more->Fetched() && more->ChristmasList.size() == 10; }));
    EXPECT_FLOAT_EQ(more->rts_chiristas->sizeDelta().y, 800.0f) << "1080 less both margins";
    EXPECT_FLOAT_EQ(more->viewportSize, 800.0f);
    EXPECT_TRUE(more->txt_ad->gameObject()->activeSelf());
    ASSERT_TRUE(stepUntil([&] { return cell(more->ChristmasList, 4)->ifIconLoaded; }));
    // Gives the lower icons time to be requested by mistake before their counts are compared with
    // 0.
    settle();
    for (int i = 0; i < 10; ++i) {
        const int asked = server.requests("/icon/a" + std::to_string(i) + ".png");
        if (i <= 4)
            EXPECT_EQ(asked, 1) << i;
        else
            EXPECT_EQ(asked, 0) << i << " is far below";
    }
    EXPECT_NEAR(cell(more->ChristmasList, 1)->img_icon->gameObject()->transform()->localEulerAngles().z, 0.0f,
                0.01f)
        << "the seasonal list does not zigzag";
    auto* content = more->rts_ba.get();
    // The content overhangs the viewport by 2150 - 800 = 1350, so 1500 is enough to bring the last
    // cell into view. Cells 5 and 6 must load too, although a jump this far leaves them above the
    // viewport.
    content->setAnchoredPosition({0.0f, 1500.0f});
    ASSERT_TRUE(stepUntil([&] { return loaded(more->ChristmasList); }));
    EXPECT_EQ(server.requests("/icon/a9.png"), 1);
}

TEST_F(SeasonalTest, TheDefaultLayoutHasItsFixedSizeAndNoAdLabelUnlessAsked) {
    serve(answer(3));
    tt::MoreApp* more = makeSeasonal();
    ASSERT_TRUE(stepUntil([&] { return more->Fetched() && loaded(more->ChristmasList); }));
    // The list was built as 320 by 800, so these figures can only come from the component's own
    // layout.
    EXPECT_FLOAT_EQ(more->rts_chiristas->sizeDelta().x, 207.0f);
    EXPECT_FLOAT_EQ(more->rts_chiristas->sizeDelta().y, 1061.0f);
    EXPECT_FALSE(more->txt_ad->gameObject()->activeSelf());
}

TEST_F(SeasonalTest, AMissingSeasonalPartShowsNothing) {
    serve(answer(3));
    tt::MoreApp* more = makeSeasonal();
    // Gone before the list arrives.
    world().engine().destroyImmediate(more->rts_chiristas->gameObject());
    ASSERT_TRUE(stepUntil([&] { return more->Fetched(); }));
    EXPECT_TRUE(more->ChristmasList.empty());
    EXPECT_EQ(warningsWith("no seasonal list"), 1);
}

}  // namespace
}  // namespace moreappstest
