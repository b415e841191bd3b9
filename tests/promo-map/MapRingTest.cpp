// The ring of landscape tiles: when the last tile comes into view the first goes after it, when
// the first does the last goes before it, edge to edge by their bounds, so a pan either way never
// reaches an end; a ring of fewer than two tiles does not move (logged).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "MapWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

using maptest::MapWorld;

namespace {

constexpr float kHalfView = 9.6f;  // 1280 x 720 at orthographic size 5.4

float tileX(MapWorld& w, const std::string& name) {
    return w.find("BigMap/Tiles/" + name)->transform()->position().x;
}

std::string order(MapWorld& w) {
    std::string names;
    for (const auto& tile : w.map()->mapeItems) names += tile->gameObject()->name();
    return names;
}

void viewAt(MapWorld& w, float x) {
    eng::Transform* cam = w.find("BigMap/BMCam")->transform();
    eng::Vector3 p = cam->position();
    p.x = x;
    cam->setPosition(p);
    w.step();
}

// The ring stands edge to edge in its list's order and covers the map camera's whole view.
void expectRingCoversView(MapWorld& w) {
    const auto& ring = w.map()->mapeItems;
    for (std::size_t i = 1; i < ring.size(); ++i)
        ASSERT_NEAR(ring[i]->bounds().min().x, ring[i - 1]->bounds().max().x, 1e-3f) << order(w);
    const float x = w.mapCameraX();
    EXPECT_LE(ring.front()->bounds().min().x, x - kHalfView) << order(w);
    EXPECT_GE(ring.back()->bounds().max().x, x + kHalfView) << order(w);
}

TEST(MapRing, TheLastTileSeenBringsTheFirstAfterItAndTheFirstSeenBringsTheLastBeforeIt) {
    MapWorld w;
    w.open();
    // The first tile is in view at once: the last goes before it.
    EXPECT_EQ(order(w), "DABC");
    EXPECT_FLOAT_EQ(tileX(w, "D"), -MapWorld::kTile);
    viewAt(w, 20);
    EXPECT_EQ(order(w), "DABC") << "a tile in the middle moves nothing";
    viewAt(w, 40);  // C, the last, comes into view
    EXPECT_EQ(order(w), "ABCD");
    EXPECT_FLOAT_EQ(tileX(w, "D"), 3 * MapWorld::kTile);
    EXPECT_FLOAT_EQ(w.find("BigMap/Tiles/D")->transform()->localPosition().y, 0.0f) << "y kept";
    viewAt(w, 20);  // A, first again, comes back into view
    EXPECT_EQ(order(w), "DABC");
    EXPECT_FLOAT_EQ(tileX(w, "D"), -MapWorld::kTile);
}

TEST(MapRing, APanAcrossEightTilesEachWayNeverFindsAGap) {
    MapWorld w;
    w.open();
    const float span = 8 * MapWorld::kTile;
    for (float x = 0; x <= span; x += 3.5f) {
        SCOPED_TRACE(x);
        viewAt(w, x);
        expectRingCoversView(w);
    }
    for (float x = span; x >= -span; x -= 3.5f) {
        SCOPED_TRACE(x);
        viewAt(w, x);
        expectRingCoversView(w);
    }
}

// The same through the finger: drags to the right past all four landscapes and back.
TEST(MapRing, DragsRoundTheRingComeBackToTheFirstLandscape) {
    MapWorld w;
    w.open();
    for (int i = 0; i < 11; ++i) {
        w.press(5);
        for (float x = 4; x >= -5; x -= 1) w.moveTo(x);  // 10 units to the right
        w.moveTo(-5);                                    // held still: no throw
        w.release();
        expectRingCoversView(w);
    }
    EXPECT_NEAR(w.mapCameraX(), 110, 1e-2f);
    // Four tiles of 28 on, the first landscape is in the middle of the view again.
    const eng::Bounds a = w.find("BigMap/Tiles/A")->getComponent<eng::Collider>()->bounds();
    EXPECT_LT(a.min().x, 110);
    EXPECT_GT(a.max().x, 110);
}

// Two tiles take turns by the same rule, edge to edge; the one moved leaves the part of the view
// it covered, so the map warns that such a ring shows its ends.
TEST(MapRing, TwoTilesTakeTurnsEdgeToEdge) {
    eng::LogCapture log;
    MapWorld w({.tiles = 2});
    w.open();
    EXPECT_TRUE(log.contains("BigMap: a ring of two tiles shows its ends while panning"));
    EXPECT_EQ(order(w), "BA");
    EXPECT_FLOAT_EQ(tileX(w, "B"), -MapWorld::kTile);
    viewAt(w, -10);  // B, now first, comes into view
    EXPECT_EQ(order(w), "AB");
    EXPECT_FLOAT_EQ(tileX(w, "A"), -2 * MapWorld::kTile);
}

TEST(MapRing, ARingOfOneTileOrATileOutsideItMovesNothing) {
    {
        SCOPED_TRACE("one tile");
        eng::LogCapture log;
        MapWorld w({.tiles = 1});
        w.open();
        viewAt(w, 20);
        EXPECT_FLOAT_EQ(tileX(w, "A"), 0);
        EXPECT_TRUE(log.contains("the ring has fewer than two tiles; the ring does not move"));
    }
    {
        SCOPED_TRACE("a tile not in the ring");
        eng::LogCapture log;
        MapWorld w;
        auto& ring = w.map()->mapeItems;
        ring.erase(ring.begin());  // A is no longer part of it
        w.open();
        EXPECT_EQ(order(w), "BCD");
        EXPECT_FLOAT_EQ(tileX(w, "D"), 3 * MapWorld::kTile);
        EXPECT_TRUE(log.contains("BM_Bg 'A': not in the ring; the ring does not move"));
    }
}

}  // namespace
