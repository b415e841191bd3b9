// The line board: points only past 0.1 units, a stroke that leaves the board ends and a new one
// starts on coming back, the press point taken untested, the sponge's CleanAllLine, and lines
// drawn above the board, the newer over the older.
#include <gtest/gtest.h>

#include "PaintWorld.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderSystem.h"

using namespace painttest;
using eng::Vector3;

namespace {

// An index past the last point makes at() throw, so a missing point fails the test instead of
// reading stray memory.
Vector3 pointOf(const eng::LineRenderer* line, int i) {
    return line->positions().at(static_cast<std::size_t>(i));
}

// Each stroke's line is a child of the board, so the index follows the order in which strokes
// began: 0 is the first line. Null means there is no such child or it carries no LineRenderer.
const eng::LineRenderer* lineAt(const tt::Paint_LineRenderer* board, std::size_t i) {
    const auto& children = board->gameObject()->children();
    return i < children.size() ? children[i]->getComponent<eng::LineRenderer>() : nullptr;
}

// Every test gets its own world, so no line or chosen chalk carries over. If the board is missing,
// the fatal assert in SetUp keeps the test body from running.
struct Lines : ::testing::Test {
    PaintWorld w;
    tt::Paint_LineRenderer* board = nullptr;
    void SetUp() override {
        board = w.lines();
        ASSERT_TRUE(board);
    }
    // Points are given in world units and turned into screen pixels: (4, 0) becomes (928, 360).
    // Each call also runs one frame.
    void down(float x, float y) { w.down(PaintWorld::screenOf({x, y, 0})); }
    void move(float x, float y) { w.move(PaintWorld::screenOf({x, y, 0})); }
};

}  // namespace

TEST_F(Lines, PointsOnlyPastATenthAndAStrokeThatLeavesEndsThere) {
    w.click("Floor5/Chalkboard/White");
    down(4, 0);
    EXPECT_FALSE(w.pan()->canUse);
    ASSERT_EQ(board->gameObject()->children().size(), 1u);
    const eng::LineRenderer* first = lineAt(board, 0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->positionCount(), 1);
    EXPECT_TRUE(first->useWorldSpace());
    EXPECT_FLOAT_EQ(first->startWidth(), 0.1f);
    EXPECT_EQ(first->numCapVertices(), 2);
    EXPECT_EQ(first->numCornerVertices(), 2);
    // The distance is measured from the last point kept, not from the finger's last position. From
    // 4, 4.05 is too near and 4.2 is kept; 4.29 is only 0.09 past 4.2, while 4.31 is 0.11 past it
    // and becomes the third point. Repeating 4.31 adds nothing.
    const struct {
        float x;
        int count;
    } moves[] = {{4.05f, 1}, {4.2f, 2}, {4.29f, 2}, {4.31f, 3}, {4.31f, 3}};
    for (const auto& m : moves) {
        move(m.x, 0);
        EXPECT_EQ(first->positionCount(), m.count) << "at x " << m.x;
    }
    EXPECT_NEAR(pointOf(first, 2).x, 4.31f, 1e-3);
    EXPECT_FLOAT_EQ(pointOf(first, 0).z, board->transform()->position().z);

    move(8, 0);  // off the board (x 3.5 .. 7.5): the stroke ends, its line stays
    EXPECT_FALSE(board->ren);
    EXPECT_TRUE(board->paintPos.empty());
    EXPECT_EQ(first->positionCount(), 3);
    // Moving about outside the board must not open an empty line.
    move(8.5f, 0.5f);
    EXPECT_EQ(board->gameObject()->children().size(), 1u);

    move(7, 1);  // back inside: a line of its own, starting here
    ASSERT_EQ(board->gameObject()->children().size(), 2u);
    const eng::LineRenderer* second = lineAt(board, 1);
    ASSERT_EQ(second->positionCount(), 1);
    EXPECT_NEAR(pointOf(second, 0).x, 7.0f, 1e-3);
    EXPECT_NEAR(pointOf(second, 0).y, 1.0f, 1e-3);
    // One unit from (7, 1), so the new line grows while the finished one keeps its three points.
    move(6, 1);
    EXPECT_EQ(second->positionCount(), 2);
    EXPECT_EQ(first->positionCount(), 3);

    w.up();
    EXPECT_TRUE(w.pan()->canUse);
    EXPECT_FALSE(board->ren);
}

TEST_F(Lines, ThePressPointIsTakenWithoutABoundsTest) {
    w.click("Floor5/Chalkboard/White");
    // World x 9 is screen x 1288, beyond both the board and the 1280-pixel screen, so the handler
    // is called directly below rather than reached by a touch.
    w.in().pointer(PaintWorld::screenOf({9, 2, 0}), false);  // well off the board
    w.step();
    board->onMouseDown();
    ASSERT_TRUE(board->ren);
    ASSERT_EQ(board->paintPos.size(), 1u);
    EXPECT_NEAR(board->paintPos[0].x, 9.0f, 1e-3);
    board->onMouseUp();
    EXPECT_TRUE(w.pan()->canUse);
}

TEST_F(Lines, TheSpongeWipesEveryLineAndABoardSwitchedOffDrawsNothing) {
    w.click("Floor5/Chalkboard/Pink");
    // Three separate presses at different heights, so three lines, each a child of its own.
    for (float y : {-1.0f, 0.0f, 1.0f}) {
        down(4, y);
        move(7, y);
        w.up();
    }
    EXPECT_EQ(board->gameObject()->children().size(), 3u);
    w.click("Floor5/Chalkboard/Sponge");
    // The click itself runs no frame, so one is stepped before the children are counted.
    w.step();
    EXPECT_TRUE(board->gameObject()->children().empty());
    EXPECT_FALSE(board->ren);
    down(5, 0);  // the board draws on after a wipe
    EXPECT_EQ(board->gameObject()->children().size(), 1u);
    w.up();
    w.click("Floor5/Chalkboard/Sponge");
    w.step();

    w.click("Floor5/Chalkboard/Pink");  // the chosen chalk again: off
    ASSERT_FALSE(board->canDraw);
    down(4, 0);
    move(6, 0);
    w.up();
    EXPECT_TRUE(board->gameObject()->children().empty());
    EXPECT_TRUE(w.pan()->canUse);
}

// The world starts with automatic rendering off, so this test turns it on before reading pixels.
TEST_F(Lines, LinesAreDrawnAboveTheBoardNewerOverOlder) {
    w.world().engine().service<eng::RenderSystem>().setAutoRender(true);
    // Screen points count y up from the bottom and image rows count down from the top, hence the
    // flip: y 360 in a 720-row image is row 359.
    auto pixelAt = [&](float x, float y) {
        const eng::Image screen = w.world().engine().service<eng::RenderSystem>().captureScreen();
        const eng::Vector2 s = PaintWorld::screenOf({x, y, 0});
        return screen.at(static_cast<int>(s.x), screen.height - 1 - static_cast<int>(s.y));
    };
    // Sampled before any stroke, as the bare board to compare with.
    const eng::Color32 boardColour = pixelAt(5.5f, -0.5f);
    w.click("Floor5/Chalkboard/White");
    down(4, 0);
    move(7, 0);
    w.up();
    w.click("Floor5/Chalkboard/Pink");
    // A vertical stroke that crosses the white one at (5.5, 0); the white sample at x 4.5 stays
    // clear of it.
    down(5.5f, -1);
    move(5.5f, 1);
    w.up();
    const eng::Color32 white = pixelAt(4.5f, 0);
    EXPECT_EQ(white.r, 255);
    EXPECT_EQ(white.g, 255);
    EXPECT_EQ(white.b, 255);
    EXPECT_NE(boardColour.r, 255) << "the board itself is dark";
    // Pink has green 0.5, about 128 of 255, where white would give 255, so the green channel tells
    // which line is on top.
    const eng::Color32 crossing = pixelAt(5.5f, 0);
    EXPECT_EQ(crossing.r, 255);
    EXPECT_NEAR(crossing.g, 128, 2) << "the pink line, drawn after the white one, lies on top";
}
