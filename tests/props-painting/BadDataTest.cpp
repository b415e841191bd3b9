// Broken scene data for the boards: rects of zero or huge size, a zero stamp step, a row without
// a board and a brush without a row. Each is logged and the rest goes on without a crash.
#include <gtest/gtest.h>

#include "PaintWorld.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"

using namespace painttest;
using nlohmann::json;

namespace {

// Returns a reference, so edits through it change the scene itself. When the name is missing the
// failure is recorded and the parent returned, which keeps the caller's reference valid.
json& child(json& parent, const std::string& name) {
    for (auto& c : parent["children"])
        if (c["name"] == name) return c;
    ADD_FAILURE() << "no child " << name;
    return parent;
}

json& floor5(json& scene) {
    for (auto& o : scene["objects"])
        if (o["name"] == "Floor5") return o;
    return scene;
}

// Counts lines, not occurrences: a line holding the fragment twice adds one.
int countLines(const eng::LogCapture& log, const std::string& fragment) {
    int n = 0;
    for (const auto& line : log.lines()) n += line.find(fragment) != std::string::npos;
    return n;
}

json& easelBoard(json& scene) {
    return child(child(floor5(scene), "Easel"), "Board");
}

}  // namespace

// A side below 1 or above 4096 is enough to refuse the board, as the cases with one good side
// show. The drag afterwards must pass over a board without a texture and leave the pan usable.
TEST(BadData, RectsOutsideOneTo4096PixelsPaintNothing) {
    const struct {
        const char* name;
        float w, h;
    } cases[] = {
        {"zero", 0, 0}, {"under a pixel", 0.5f, 100}, {"too wide", 5000, 10}, {"too tall", 10, 1e9f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Created before the world so that messages logged while the scene loads are caught.
        eng::LogCapture log;
        PaintWorld w([&](json& scene) { easelBoard(scene)["components"][0]["sizeDelta"] = {c.w, c.h}; });
        tt::Paint* board = w.paint();
        ASSERT_TRUE(board);
        EXPECT_FALSE(board->MyTex);
        EXPECT_TRUE(log.contains("the board paints nothing"));
        w.click("Floor5/Easel/Red");
        w.down(kCentre);
        w.move(kCentre + eng::Vector2(30, 0));
        w.up();
        EXPECT_TRUE(w.pan()->canUse);
    }
}

// Both limits are inclusive: sides of exactly 1 and 4096 still get a texture of that width.
TEST(BadData, TheEdgeSizesStillPaint) {
    for (float side : {1.0f, 4096.0f}) {
        PaintWorld w([&](json& scene) { easelBoard(scene)["components"][0]["sizeDelta"] = {side, 1}; });
        ASSERT_TRUE(w.paint()->MyTex) << side;
        EXPECT_EQ(w.paint()->MyTex->width(), static_cast<int>(side));
    }
}

TEST(BadData, AZeroStampStepFallsBackToHalfAPixel) {
    for (float step : {0.0f, -2.0f}) {
        SCOPED_TRACE(step);
        eng::LogCapture log;
        PaintWorld w([&](json& scene) { easelBoard(scene)["components"][3]["_brushLerpSize"] = step; });
        tt::Paint* board = w.paint();
        EXPECT_TRUE(log.contains("_brushLerpSize"));
        EXPECT_FLOAT_EQ(board->_brushLerpSize, 0.5f);
        w.click("Floor5/Easel/Red");
        w.down(kCentre);
        // Read after the press, so that only the drag's own changes are counted.
        const unsigned before = board->MyTex->version();
        w.move(kCentre + eng::Vector2(10, 0));
        // A drag of 10 at the fallback step of 0.5 makes 10 / 0.5 = 20 intervals, and 21 changes
        // with both ends counted.
        EXPECT_EQ(board->MyTex->version() - before, 21u);
        // Set to zero from code after start-up: the drag still ends.
        board->_brushLerpSize = 0;
        w.move(kCentre + eng::Vector2(20, 0));
        w.up();
    }
}

TEST(BadData, ARowWithoutABoardAndABrushWithoutARowDoNothing) {
    eng::LogCapture log;
    PaintWorld w([](json& scene) {
        // The texture board moved out of its row; the blue brush loses its row.
        json& easel = child(floor5(scene), "Easel");
        // A copy, not a reference, because the erase below removes the original. The erase takes
        // the first child, so the board has to stay first in the easel.
        json board = easelBoard(scene);
        auto& kids = easel["children"];
        kids.erase(kids.begin());
        board["components"][3]["uiTex"] = "Floor5/Board/Tex";
        // Adding to Floor5's children may move the easel's entry, so `easel` must not be used
        // after this. `kids` stays valid, as the easel's own contents keep their place on the
        // heap.
        floor5(scene)["children"].push_back(board);
        for (auto& c : kids)
            if (c["name"] == "Blue") c["components"][2].erase("myPainter");
    });
    tt::Brush* red = w.brush("Red");
    tt::Brush* blue = w.brush("Blue");
    ASSERT_TRUE(red && blue);
    const float redY = red->transform()->localPosition().y;
    w.click("Floor5/Easel/Red");
    // The second click on red must not log again: the missing board is expected in the log exactly
    // once.
    w.click("Floor5/Easel/Red");
    w.click("Floor5/Easel/Blue");
    EXPECT_FALSE(red->isChoosed);
    EXPECT_FLOAT_EQ(red->transform()->localPosition().y, redY);
    EXPECT_FALSE(blue->isChoosed);
    EXPECT_EQ(countLines(log, "no painting board among its children"), 1);
    EXPECT_EQ(countLines(log, "no brush group"), 1);
}
