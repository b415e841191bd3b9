// Stamps on a 20 x 20 texture board at r 3: which pixels one stamp sets for integer and
// fractional centres, centres refused on the edge, a disc cut at the border, the eraser.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "PaintWorld.h"
#include "engine/render/Texture.h"

using namespace painttest;
using nlohmann::json;

namespace {

// The texture board cut to 20 x 20 pixels.
void smallBoard(json& scene) {
    for (auto& o : scene["objects"])
        if (o["name"] == "Floor5")
            for (auto& c : o["children"])
                if (c["name"] == "Easel") {
                    auto& board = c["children"][0];
                    board["components"][0]["sizeDelta"] = {20, 20};
                    board["children"][0]["components"][0]["sizeDelta"] = {20, 20};
                }
}

using Pixels = std::set<std::pair<int, int>>;

Pixels painted(const eng::Texture& t) {
    Pixels out;
    for (int x = 0; x < t.width(); ++x)
        for (int y = 0; y < t.height(); ++y)
            if (t.getPixel32(x, y).a != 0) out.insert({x, y});
    return out;
}

}  // namespace

TEST(Stamp, PixelTablesOnATwentyPixelBoard) {
    const struct {
        const char* name;
        float x, y;
        std::size_t count;
        Pixels in;   // pixels (column, row from the bottom) that must be set
        Pixels out;  // and some that must not
    } cases[] = {
        // Square [-3, 3) around the centre pixel (10, 10): column and row +3 are never tested.
        {"integer centre", 0, 0, 27, {{10, 10}, {7, 10}, {10, 7}, {12, 12}}, {{13, 10}, {10, 13}, {7, 9}}},
        // Positive fraction: truncation keeps the square at [-1, 5), so column 15 (i = 5), inside
        // the disc by 2.5 pixels, stays blank; the pixel set of the stamp rule, kept as it is.
        {"positive fraction", 2.5f, 2.5f, 24, {{10, 12}, {14, 12}, {12, 14}}, {{15, 12}, {12, 15}, {9, 12}}},
        // Negative fraction: truncation toward zero puts the square at [-5, 1), which holds the disc.
        {"negative fraction", -2.5f, -2.5f, 32, {{5, 7}, {10, 7}, {7, 5}, {7, 10}}, {{4, 7}, {11, 7}}},
        // The disc cut by the left border: columns -2 and -1 are skipped.
        {"cut at the border", -9, 0, 21, {{0, 10}, {0, 8}, {3, 10}}, {{4, 10}}},
        {"x = w/2 refused", 10, 0, 0, {}, {}},
        {"y = -h/2 refused", 0, -10, 0, {}, {}},
        {"x = -w/2 refused", -10, 0, 0, {}, {}},
        {"just inside the right edge", 9.9f, 0, 11, {{19, 10}, {17, 10}}, {{16, 10}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PaintWorld w(smallBoard);
        tt::Paint* board = w.paint();
        ASSERT_TRUE(board && board->MyTex);
        ASSERT_EQ(board->mWidth, 20);
        board->brushSize = 3;
        board->choosedColor = {1, 0, 0, 1};
        board->LayStamp(c.x, c.y);
        const Pixels got = painted(*board->MyTex);
        EXPECT_EQ(got.size(), c.count);
        for (const auto& p : c.in) EXPECT_TRUE(got.count(p)) << p.first << "," << p.second;
        for (const auto& p : c.out) EXPECT_FALSE(got.count(p)) << p.first << "," << p.second;
        if (!got.empty()) {
            EXPECT_EQ(board->MyTex->getPixel32(got.begin()->first, got.begin()->second).r, 255);
        }
    }
}

TEST(Stamp, TheEraserWritesTransparentWhiteOverPaint) {
    PaintWorld w(smallBoard);
    tt::Paint* board = w.paint();
    ASSERT_TRUE(board && board->MyTex);
    board->brushSize = 3;
    board->choosedColor = {1, 0, 0, 1};
    board->LayStamp(0, 0);
    board->choosedColor = {1, 1, 1, 0};
    EXPECT_TRUE(tt::Paint::IsEraser(board->choosedColor));
    EXPECT_FALSE(tt::Paint::IsEraser({1, 1, 1, 0.001f}));
    board->LayStamp(1, 0);
    const eng::Color32 erased = board->MyTex->getPixel32(11, 10);
    EXPECT_EQ(erased.r, 255);
    EXPECT_EQ(erased.g, 255);
    EXPECT_EQ(erased.b, 255);
    EXPECT_EQ(erased.a, 0);
    EXPECT_EQ(board->MyTex->getPixel32(7, 10).r, 255) << "paint outside the eraser's disc stays";
    EXPECT_EQ(board->MyTex->getPixel32(7, 10).a, 255);
}

TEST(Stamp, AHugeRadiusCoversTheBoardAndCostsNoMoreThanItsPixels) {
    PaintWorld w(smallBoard);
    tt::Paint* board = w.paint();
    ASSERT_TRUE(board && board->MyTex);
    board->brushSize = 1 << 30;  // the unclipped square would be 2^62 tests
    board->choosedColor = {0, 1, 0, 1};
    board->LayStamp(0.5f, 0.5f);
    EXPECT_EQ(painted(*board->MyTex).size(), 400u);
}
