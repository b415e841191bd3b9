// Finger strokes on the texture board: stamps every half screen pixel between drag positions,
// no painting while the board is off, the camera pan off for the stroke and back on at release
// (also when a second finger switches the brush off mid-stroke), and the eraser's looping sound.
#include <gtest/gtest.h>

#include <cmath>

#include "PaintWorld.h"
#include "engine/render/Texture.h"

using namespace painttest;
using eng::Vector2;

namespace {

// A screen point over the board, from its painting space.
Vector2 at(float x, float y) {
    return kCentre + Vector2(x, y);
}

bool paintedAt(const eng::Texture& t, int i, int j) {
    return t.getPixel32(i + kBoardW / 2, j + kBoardH / 2).a != 0;
}

struct Stroke : ::testing::Test {
    PaintWorld w;
    tt::Paint* board = nullptr;
    void SetUp() override {
        board = w.paint();
        ASSERT_TRUE(board && board->MyTex);
    }
    void chooseRedAtRadius(int r) {
        w.click("Floor5/Easel/Red");
        board->brushSize = r;
    }
};

}  // namespace

TEST_F(Stroke, ADragLaysOneStampPerHalfPixelWithNoGaps) {
    const struct {
        const char* name;
        Vector2 from, to;
        unsigned stamps;  // in the frame the finger moves: one at the pointer, floor(d / 0.5) between
    } cases[] = {
        {"37 px to the right", {-60, -10}, {-23, -10}, 1 + 74},
        {"50 px diagonal", {-60, -40}, {-30, 0}, 1 + 100},
        {"2.2 px", {10, 10}, {12.2f, 10}, 1 + 4},
        {"0.3 px: no stamps between", {10, 10}, {10.3f, 10}, 1},
        {"75 px to the left", {70, 20}, {-5, 20}, 1 + 150},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PaintWorld fresh;
        tt::Paint* b = fresh.paint();
        fresh.click("Floor5/Easel/Red");
        b->brushSize = 1;
        fresh.down(at(c.from.x, c.from.y));
        const unsigned before = b->MyTex->version();
        fresh.move(at(c.to.x, c.to.y));
        EXPECT_EQ(b->MyTex->version() - before, c.stamps);
        fresh.up();
        // Every column the stroke crosses holds paint within a pixel of the line.
        const float x0 = std::min(c.from.x, c.to.x), x1 = std::max(c.from.x, c.to.x);
        for (int i = static_cast<int>(std::ceil(x0)); i <= static_cast<int>(std::floor(x1)); ++i) {
            const float t = c.to.x == c.from.x ? 0 : (static_cast<float>(i) - c.from.x) / (c.to.x - c.from.x);
            const int j = static_cast<int>(std::lround(c.from.y + t * (c.to.y - c.from.y)));
            EXPECT_TRUE(paintedAt(*b->MyTex, i, j) || paintedAt(*b->MyTex, i, j - 1) ||
                        paintedAt(*b->MyTex, i, j + 1))
                << "gap at column " << i;
        }
    }
}

TEST_F(Stroke, TheBoardSwitchedOffTouchesNeitherPixelsNorThePan) {
    w.click("Floor5/Easel/Red");
    w.click("Floor5/Easel/Red");  // the chosen one again: off
    ASSERT_FALSE(board->canDraw);
    const unsigned before = board->MyTex->version();
    w.down(at(0, 0));
    EXPECT_TRUE(w.pan()->canUse);
    w.move(at(30, 10));
    w.up();
    EXPECT_EQ(board->MyTex->version(), before);
    EXPECT_FALSE(paintedAt(*board->MyTex, 0, 0));
    EXPECT_TRUE(w.pan()->canUse);
}

TEST_F(Stroke, ThePanIsOffDuringAStrokeAndOnAgainAtRelease) {
    chooseRedAtRadius(3);
    w.down(at(0, 0));
    EXPECT_FALSE(w.pan()->canUse);
    w.move(at(20, 0));
    EXPECT_FALSE(w.pan()->canUse);
    w.up();
    EXPECT_TRUE(w.pan()->canUse);
    EXPECT_TRUE(paintedAt(*board->MyTex, 10, 0));
}

TEST_F(Stroke, ThePanComesBackWhenTheBrushIsSwitchedOffMidStroke) {
    chooseRedAtRadius(3);
    w.down(at(0, 0));
    ASSERT_FALSE(w.pan()->canUse);
    w.click("Floor5/Easel/Red");  // a second finger on the chosen brush: painting stops
    ASSERT_FALSE(board->canDraw);
    const unsigned before = board->MyTex->version();
    w.move(at(40, 0));
    EXPECT_EQ(board->MyTex->version(), before) << "no paint once the board is off";
    w.up();
    EXPECT_TRUE(w.pan()->canUse) << "the press turned the pan off, so the release turns it on";
}

TEST_F(Stroke, ABrushPickedMidGestureStartsNoStreak) {
    w.click("Floor5/Easel/Red");
    w.click("Floor5/Easel/Red");  // off
    w.down(at(-50, 0));
    w.click("Floor5/Easel/Red");  // on again while the finger is down
    const unsigned before = board->MyTex->version();
    w.move(at(50, 0));
    EXPECT_EQ(board->MyTex->version(), before);
    w.up();
    EXPECT_TRUE(w.pan()->canUse);
}

TEST_F(Stroke, TheEraserLoopsFromPressToReleaseAndStopsOnDisable) {
    w.click("Floor5/Easel/Eraser");
    ASSERT_TRUE(tt::Paint::IsEraser(board->choosedColor));
    w.down(at(0, 0));
    const tt::PlayingSound loop = board->sourceItem;
    ASSERT_TRUE(loop.isPlaying());
    EXPECT_EQ(loop.audioname(), "eraser");
    w.move(at(10, 0));
    w.step(100);  // two seconds of a still finger: the loop runs on
    EXPECT_TRUE(loop.isPlaying());
    w.up();
    EXPECT_FALSE(loop.isPlaying());
    EXPECT_FALSE(board->sourceItem);

    w.down(at(0, 0));
    const tt::PlayingSound second = board->sourceItem;
    ASSERT_TRUE(second.isPlaying());
    w.find("Floor5/Easel")->setActive(false);
    EXPECT_FALSE(second.isPlaying());
    w.find("Floor5/Easel")->setActive(true);
    w.up();

    // A painting brush plays nothing.
    w.click("Floor5/Easel/Red");
    w.down(at(0, 0));
    EXPECT_FALSE(board->sourceItem);
    w.up();
}
