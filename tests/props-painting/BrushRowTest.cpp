// Choosing brushes and chalks: the raised button, painting switched on and off, and the size and
// colour the board takes (kept when the chosen brush is clicked again).
#include <gtest/gtest.h>

#include "PaintWorld.h"
#include "engine/core/Transform.h"

using namespace painttest;

namespace {

float liftOf(tt::Brush* b) {
    return b->transform()->localPosition().y - b->startLocalPos.y;
}

}  // namespace

TEST(BrushRow, ChooseClickAgainAndMoveTheRaisedState) {
    PaintWorld w;
    tt::Paint* board = w.paint();
    tt::Brush* red = w.brush("Red");
    tt::Brush* blue = w.brush("Blue");
    ASSERT_TRUE(board && red && blue);
    EXPECT_TRUE(board->canDraw);  // a board paints white at its default size before any choice
    EXPECT_EQ(board->brushSize, 50);

    struct Step {
        const char* click;
        bool canDraw;
        float redLift, blueLift;
        int size;
        eng::Color colour;
    };
    const eng::Color redC{1, 0, 0, 1}, blueC{0, 0, 1, 1};
    const Step steps[] = {
        {"Red", true, 20, 0, 3, redC},     // chosen: raised 20, the board takes r 3 red
        {"Red", false, 0, 0, 3, redC},     // the chosen one again: lowered, off, size and colour kept
        {"Blue", true, 0, 20, 20, blueC},  // another: raised
        {"Red", true, 20, 0, 3, redC},     // the raised state moves, blue back at its start
        {"Blue", true, 0, 20, 20, blueC},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.click);
        w.click(std::string("Floor5/Easel/") + s.click);
        EXPECT_EQ(board->canDraw, s.canDraw);
        EXPECT_NEAR(liftOf(red), s.redLift, 1e-4);
        EXPECT_NEAR(liftOf(blue), s.blueLift, 1e-4);
        EXPECT_EQ(red->isChoosed, s.redLift > 0);
        EXPECT_EQ(blue->isChoosed, s.blueLift > 0);
        EXPECT_EQ(board->brushSize, s.size);
        EXPECT_EQ(board->choosedColor.b, s.colour.b);
    }
}

TEST(BrushRow, ChalksSetTheLineWidthAndColour) {
    PaintWorld w;
    tt::Paint_LineRenderer* board = w.lines();
    ASSERT_TRUE(board);
    w.click("Floor5/Chalkboard/Pink");
    EXPECT_TRUE(board->canDraw);
    EXPECT_FLOAT_EQ(board->brushSize, 0.2f);
    EXPECT_FLOAT_EQ(board->choosedColor.g, 0.5f);
    EXPECT_NEAR(w.chalk("Pink")->transform()->localPosition().y - w.chalk("Pink")->startLocalPos.y, 20, 1e-4);
    w.click("Floor5/Chalkboard/Pink");
    EXPECT_FALSE(board->canDraw);
    EXPECT_FLOAT_EQ(board->brushSize, 0.2f);
    EXPECT_NEAR(w.chalk("Pink")->transform()->localPosition().y, w.chalk("Pink")->startLocalPos.y, 1e-4);
}
