// Where released pieces land by site kind, on fixture floor areas and walls: standing pieces on
// the floor area (pulled in, clamped to its width, pushed clear of other pieces, or floating),
// rugs, wall pieces, ceiling pieces, the rope chair, the goods surface of a standing piece and the
// turnable part of a piece.
#include <gtest/gtest.h>

#include <cmath>

#include "PlacementWorld.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "game/framework/core/MyConst.h"
#include "game/framework/shell/SceneProperty.h"
#include "game/furniture/placement/FloatFurniture.h"
#include "game/furniture/placement/FurnitureGlobal.h"
#include "game/furniture/placement/Furniture_Ceiling.h"
#include "game/furniture/placement/Furniture_DragRotate.h"
#include "game/furniture/placement/Furniture_FrontWall.h"
#include "game/furniture/placement/Furniture_InGround.h"
#include "game/furniture/placement/Furniture_OnGround.h"
#include "game/furniture/placement/Furniture_OnGround_RopeChair.h"

namespace placementtest {
namespace {

using tt::Furniture;
using tt::FurnitureSiteType;

// The floor area of most cases: x -8 .. 8, from the floor line (y -5) back to y -1.
const std::vector<eng::Vector2> kArea = {{-8, -5}, {8, -5}, {8, -1}, {-8, -1}};

// Uses Existing() and reads null as "nothing floats", so the question can be asked before any
// piece has floated.
bool floats(const Furniture* piece) {
    const tt::FloatFurniture* holder = tt::FloatFurniture::Existing();
    if (!holder) return false;
    for (const auto& h : holder->floatFurnitures)
        if (h.get() == piece) return true;
    return false;
}

// The counterpart of floats(): a release ends either with the piece in its site's list or with it
// in the floating holder, and the tests check for one or the other.
bool listed(PlacementWorld& w, FurnitureSiteType site, const Furniture* piece) {
    for (const auto& h : w.registry()->Furnitures_InScene()[site])
        if (h.get() == piece) return true;
    return false;
}

// Compares z as well, so the wanted depth has to be given even where a test is about x and y.
void expectNear(eng::Vector3 got, eng::Vector3 want, float tolerance = 1e-4f) {
    EXPECT_NEAR(got.x, want.x, tolerance);
    EXPECT_NEAR(got.y, want.y, tolerance);
    EXPECT_NEAR(got.z, want.z, tolerance);
}

// A piece let go where it stands now (what a finger's release leads to).
void release(Furniture* piece) {
    piece->HitVessel();
}

TEST(StandingPiece, OnAnEmptyAreaItStaysAndGlidesOnlyByTheClamp) {
    PlacementWorld w;
    tt::Vessel* area = w.area("Ground", kArea);
    Furniture* sofa = w.standing("Sofa", {1, -3, 0});
    // Taken before the release, because a piece that already fits must end its glide exactly where
    // it began.
    const eng::Bounds before = sofa->FootprintBox();
    release(sofa);
    ASSERT_TRUE(listed(w, FurnitureSiteType::OnGround, sofa));
    EXPECT_NEAR(sofa->endBounds.center.x, 1, 1e-5f);
    // The bottom at -3 plus half the footprint's height of 0.6.
    EXPECT_NEAR(sofa->endBounds.center.y, -2.7f, 1e-5f);
    expectNear(sofa->endBounds.size(), {2, 0.6f, 0});
    EXPECT_EQ(sofa->transform()->parent(), area->transform());
    // Sorted at the box's bottom: depth its height, order by its height in the area.
    EXPECT_FLOAT_EQ(sofa->transform()->position().z, -3.0f);
    // The area stands at the origin, so the height in it is -3, and -3 times -100 gives the 300. A
    // piece further forward has a lower y and so a higher order, which draws it over those behind.
    EXPECT_EQ(sofa->ThisSortingOrder(), 1000 + 300);
    w.seconds(0.25);
    EXPECT_NEAR(sofa->FootprintBox().center.x, before.center.x, 1e-4f);
    EXPECT_NEAR(sofa->FootprintBox().center.y, before.center.y, 1e-4f);
    // Compares the whole list, so it also shows that building the area and opening the piece
    // started no effect. It has to stand before the second release, which could add to the list.
    EXPECT_EQ(w.sounds, (std::vector<std::string>{"putFurniture"}));

    // Near the right end its box is clamped 0.01 inside the area's width; it glides there in 0.2 s.
    Furniture* other = w.standing("Other", {7.5f, -4.5f, 0});
    const float startX = other->transform()->position().x;
    release(other);
    // The box is 2 wide, so dropped at 7.5 it would reach 8.5. Its centre may go no further than 8
    // less half the width less the margin: 6.99.
    EXPECT_NEAR(other->endBounds.center.x, 8 - 1 - 0.01f, 1e-4f);
    // Half way through the glide the piece must be strictly between 7.5 and 6.99, which rules out
    // a jump; the 0.15 s further on take it past the glide's end.
    w.seconds(0.1);
    EXPECT_GT(other->transform()->position().x, 6.99f);
    EXPECT_LT(other->transform()->position().x, startX);
    w.seconds(0.15);
    EXPECT_NEAR(other->transform()->position().x, 6.99f, 1e-4f);
}

TEST(StandingPiece, ATopOutsideTheAreaIsPulledToItsOutlineThenClampedInside) {
    PlacementWorld w;
    w.area("Ground", kArea);
    // Its bottom at the drop point's height, its top over the back edge: the top comes to the
    // nearest point of the outline, with depth 0.
    Furniture* sofa = w.standing("Sofa", {2, -1.2f, 0.7f});
    release(sofa);
    ASSERT_TRUE(listed(w, FurnitureSiteType::OnGround, sofa));
    // The top starts at -1.2 + 0.6 = -0.6 and comes down to the back edge at -1, so the centre
    // ends 0.3 below that. The depth of 0.7 it was given is replaced by 0.
    expectNear(sofa->endBounds.center, {2, -1.3f, 0});
}

TEST(StandingPiece, ATopOverASlantedSideIsPulledOntoItThenClampedToTheWidthAtTopAndBottom) {
    PlacementWorld w;
    // Wider at the front: the right side runs from (9, -5) back to (7, -1).
    w.area("Ground", {{-9, -5}, {9, -5}, {7, -1}, {-7, -1}});
    // The side is at x 9 - (y + 5) / 2, which is 7.3 at the height of the top, y -1.6. The top's
    // middle at 8.3 therefore starts outside the area.
    Furniture* sofa = w.standing("Sofa", {8.3f, -2.2f, 0});
    release(sofa);
    ASSERT_TRUE(listed(w, FurnitureSiteType::OnGround, sofa));
    // The top (8.3, -1.6) comes to the side's nearest point (7.5, -2); there the side is at x 7.5
    // for the box's top and 7.8 for its bottom (y -2.6): the top wins, 0.01 to spare.
    EXPECT_NEAR(sofa->endBounds.center.x, 7.5f - 1 - 0.01f, 1e-4f);
    // The top was moved to y -2, and the centre lies half the footprint's height below it. The
    // clamp that follows changes x only.
    EXPECT_NEAR(sofa->endBounds.center.y, -2.3f, 1e-4f);
    EXPECT_FLOAT_EQ(sofa->endBounds.center.z, 0.0f) << "moved onto the outline: depth 0";
}

TEST(StandingPiece, DroppedOnAnotherItTakesTheShortestWayThatKeepsItInside) {
    PlacementWorld w;
    w.area("Ground", kArea);
    // A placed piece at the front: down would leave the area, so up is the shortest that fits.
    w.placedBox(eng::Bounds(eng::Vector3(0, -4.5f, 0), eng::Vector3(2, 0.6f, 0)));
    Furniture* sofa = w.standing("Sofa", {0.5f, -4.8f, 0});
    release(sofa);
    ASSERT_TRUE(listed(w, FurnitureSiteType::OnGround, sofa));
    EXPECT_NEAR(sofa->endBounds.center.x, 0.5f, 1e-4f);
    // Both centres start at y -4.5. Clearing the other box upward takes the two half heights, 0.6,
    // plus a gap of 0.1. Going down as far would put the bottom under the floor line at -5, and
    // going sideways would take at least 1.5 to the right and 2.5 to the left.
    EXPECT_NEAR(sofa->endBounds.center.y, -4.5f + 0.7f, 1e-4f);
}

TEST(StandingPiece, FloatsWhenNothingFitsAndTheFloorGivesNoPlace) {
    struct Case {
        const char* what;
        eng::Vector3 bottomMiddle;
        eng::Vector2 footprint;
        bool boxedIn;
    };
    // The four cases fail for different reasons. The boxes of the first leave a gap from x -1.75
    // to 1.75 and y -3.4 to -2: the sofa fits in it, but a push up brings its top to -1.8 at
    // least, a push down its bottom to -3.6 at most, and a push sideways an edge to 3. In the
    // others the bottom at -1.0 is above the drop point at -1.1, x 14 is beyond the area's end at
    // 8, and a footprint 5 high exceeds the area's 4.
    const Case cases[] = {
        {"every way out is blocked", {0, -3, 0}, {2, 0.6f}, true},
        {"its footprint is above the drop point", {0, -1.0f, 0}, {2, 0.6f}, false},
        {"no floor area under it", {14, -3, 0}, {2, 0.6f}, false},
        {"taller than the area", {0, -3, 0}, {2, 5}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new world for each case, so that no box or floating piece is carried over into the
        // next.
        PlacementWorld w;
        w.area("Ground", kArea);
        // Where it is dropped, with every push out of there blocked by another box or the floor line.
        if (c.boxedIn)
            for (const eng::Bounds& b :
                 {eng::Bounds({0, -2.7f, 0}, {2, 0.6f, 0}), eng::Bounds({-3, -3, 0}, {2.5f, 4, 0}),
                  eng::Bounds({3, -3, 0}, {2.5f, 4, 0}), eng::Bounds({0, -1.5f, 0}, {9, 1, 0}),
                  eng::Bounds({0, -4.2f, 0}, {9, 1.6f, 0})})
                w.placedBox(b);
        Furniture* sofa = w.standing("Sofa", c.bottomMiddle, c.footprint);
        eng::LogCapture quiet;
        release(sofa);
        EXPECT_TRUE(floats(sofa));
        EXPECT_FALSE(listed(w, FurnitureSiteType::OnGround, sofa));
        // Time for any movement to play out, so that the check sees where the piece comes to rest
        // and not just its first frame.
        w.seconds(0.6);
        EXPECT_LT(std::fabs(sofa->transform()->position().x), 100.0f) << "never thrown off to the far side";
    }
}

TEST(StandingPiece, BrokenFloorDataFloatsThePieceWithALogLine) {
    {
        PlacementWorld w;
        // Two points enclose nothing. area() takes its count from the outline, so the vessel is
        // told of 2 points as well.
        w.area("Line", {{-8, -5}, {8, -1}});
        Furniture* sofa = w.standing("Sofa", {0, -3, 0});
        eng::LogCapture log;
        release(sofa);
        EXPECT_TRUE(floats(sofa));
        EXPECT_TRUE(log.contains("floor area 'Line' has 2 outline points"));
    }
    {
        PlacementWorld w;
        w.area("Ground", kArea);
        // Removed only after the world's constructor has run its frame, so the registry had its
        // drop point and lost it. The area itself is sound, which leaves the drop point as the one
        // thing that can make the piece float.
        eng::destroyImmediate(w.registry()->canOnGround_Tf->gameObject());
        Furniture* sofa = w.standing("Sofa", {0, -3, 0});
        eng::LogCapture log;
        release(sofa);
        EXPECT_TRUE(floats(sofa));
        EXPECT_TRUE(log.contains("no \"DropPoint\""));
    }
}

TEST(StandingPiece, ItsGoodsSurfaceIsOffFromThePanelUntilPlacedAndSwapsItsBoxWithTheOutline) {
    PlacementWorld w;
    w.area("Ground", kArea);
    // The cast holds because standing() always builds a Furniture_OnGround and returns it as its
    // base type.
    auto* sofa = static_cast<tt::Furniture_OnGround*>(w.standing("Sofa", {0, -3, 0}));
    ASSERT_TRUE(sofa->ground_Vessel);
    sofa->OnFurnitureOutBanshi();
    EXPECT_FALSE(sofa->ground_Vessel->enabled());
    release(sofa);
    EXPECT_TRUE(sofa->ground_Vessel->enabled());

    // Editing shows the footprint; outside editing the box is the whole piece.
    EXPECT_EQ(sofa->groundSpace_BoxColl2D->size(), eng::Vector2(2, 0.6f));
    // piece() has already called StartPutFurniture(), so the box was the footprint until here.
    // Finishing swaps in the size of the whole picture, 2 x 1, and moves the centre with it;
    // starting again must bring the footprint back.
    sofa->FinishedPutFurniture();
    EXPECT_EQ(sofa->groundSpace_BoxColl2D->size(), eng::Vector2(2, 1));
    const eng::Vector3 whole = sofa->transform()->position() + sofa->this_Coll()->center();
    EXPECT_NEAR(sofa->groundSpace_BoxColl2D->bounds().center.x, whole.x, 1e-4f);
    EXPECT_NEAR(sofa->groundSpace_BoxColl2D->bounds().center.y, whole.y, 1e-4f);
    sofa->StartPutFurniture();
    EXPECT_EQ(sofa->groundSpace_BoxColl2D->size(), eng::Vector2(2, 0.6f));

    // A surface that puts goods back keeps the footprint.
    auto* keeper = static_cast<tt::Furniture_OnGround*>(w.standing("Keeper", {-5, -3, 0}));
    keeper->ground_Vessel->canPutBack = true;
    // Fetched before the component is destroyed, since `keeper` must not be used after that.
    eng::GameObject* object = keeper->gameObject();
    w.world().engine().destroyImmediate(keeper);
    // The flag is set after the first component has started, so a second one is put on the same
    // object to start with the flag on. The children stay, and with them the surface and its box.
    auto* fresh = object->addComponent<tt::Furniture_OnGround>();
    w.step();
    fresh->FinishedPutFurniture();
    EXPECT_EQ(fresh->groundSpace_BoxColl2D->size(), eng::Vector2(2, 0.6f));
}

TEST(StandingPiece, AToyLetGoOverAPlacedSofaLandsJustInFrontOfIt) {
    PlacementWorld w;
    w.area("Ground", kArea);
    Furniture* sofa = w.standing("Sofa", {0, -3, 0});
    release(sofa);
    w.seconds(0.3);
    // Needed for the drop to hit: the footprint's box reaches only from y -3 to -2.4, while the
    // whole piece reaches up to -2 and so takes in the toy's point at -2.2.
    sofa->FinishedPutFurniture();  // the panel is closed again
    tt::Toys* toy = w.toy("Toy", {0.4f, -2.2f, 0});
    toy->HitVessel(eng::Vector2(0.4f, -2.2f));
    w.seconds(1.0);
    EXPECT_EQ(toy->transform()->parent()->gameObject()->name(), "Ground") << "handed to the floor area";
    // The sofa's bottom at y -3, less 0.1 to put the toy in front; x stays where the toy was let
    // go.
    EXPECT_NEAR(toy->transform()->position().y, -3.0f - 0.1f, 1e-3f);
    EXPECT_NEAR(toy->transform()->position().x, 0.4f, 1e-3f);

    // Its resting point alone moves nothing.
    tt::Toys* other = w.toy("Other", {-0.5f, -2.0f, 0});
    auto* surface =
        sofa->groundSpace_Coll2D->gameObject()->getComponent<tt::OnGroundFurniture_GroundVessel>();
    // Asks the surface directly, without a release. The half second afterwards would show any
    // movement that the question had set off.
    const eng::Vector3 rest = surface->InVesselEndPos(other, {-0.5f, -2.0f, 0});
    w.seconds(0.5);
    expectNear(other->transform()->position(), {-0.5f, -2.0f, other->transform()->position().z});
    // The answer is relative to the surface, so the surface's own height is added to get the world
    // height, the same -3.1 as for the toy above.
    EXPECT_NEAR(rest.y + surface->transform()->position().y, -3.1f, 1e-3f);
}

TEST(StandingPiece, AToyLetGoOverAPieceOnNoAreaFallsAsGoodsDo) {
    PlacementWorld w;
    Furniture* sofa = w.standing("Sofa", {0, -3, 0});
    // The sofa is never released, so it has no area to hand the toy on to, though its box covers
    // the toy's point.
    sofa->FinishedPutFurniture();
    tt::Toys* toy = w.toy("Toy", {0.4f, -2.2f, 0});
    toy->HitVessel(eng::Vector2(0.4f, -2.2f));
    w.seconds(1.0);
    EXPECT_EQ(toy->transform()->parent(), w.floor()->transform()) << "on the room, not left in the air";
    EXPECT_FALSE(toy->parentVessel);
    EXPECT_LT(toy->transform()->position().y, -2.2f);
}

TEST(Rug, LiesOnAnotherRugBehindTheRoomAndNeedsItsCentreLineInside) {
    PlacementWorld w;
    tt::Vessel* area = w.area("Ground", kArea);
    auto rug = [&](const std::string& name, eng::Vector3 at, eng::Vector2 size) {
        return w.piece<tt::Furniture_InGround>(name, tt::furnitureType::decorate_royal_01,
                                               FurnitureSiteType::InGround, at, size, size, {0, 0});
    };
    Furniture* first = rug("First", {0, -3, 0}, {3, 1});
    release(first);
    Furniture* second = rug("Second", {0.5f, -3.2f, 0}, {3, 1});
    release(second);
    for (Furniture* r : {first, second}) {
        EXPECT_TRUE(listed(w, FurnitureSiteType::InGround, r));
        // The same for both rugs, and far below the 1000 and up of standing pieces, so furniture
        // is drawn over them.
        EXPECT_EQ(r->ThisSortingOrder(), -5);
        EXPECT_EQ(r->transform()->parent(), area->transform());
    }
    // Equal orders cannot tell the two rugs apart; the place among the children shows which was
    // laid last.
    EXPECT_EQ(area->transform()->child(area->transform()->childCount() - 1), second->transform())
        << "the last child";
    // Overlapping the first rug by 2.5 of its width is no obstacle: the second stays where it was
    // let go, with no push as between standing pieces.
    expectNear(second->endBounds.center, {0.5f, -3.2f, 0});

    // Wider than the area: its centre line's ends cannot both be inside.
    Furniture* wide = rug("Wide", {0, -3, 0}, {17, 1});
    release(wide);
    EXPECT_TRUE(floats(wide));
}

TEST(WallPiece, IsPulledInsideItsWallAndFloatsWhenTooBigOverlappingOrOffEveryWall) {
    PlacementWorld w;
    w.wall("WideWall", {-6, 0}, {-2, 3});
    w.wall("NarrowWall", {2, 0}, {3, 3});
    auto picture = [&](const std::string& name, eng::Vector3 at, eng::Vector2 size) {
        return w.piece<tt::Furniture_FrontWall>(name, tt::furnitureType::decorate_royal_02,
                                                FurnitureSiteType::FrontWall, at, size, size, {0, 0});
    };
    Furniture* small = picture("Small", {-2.2f, 1.5f, 0}, {1, 1});
    release(small);
    ASSERT_TRUE(listed(w, FurnitureSiteType::FrontWall, small));
    // The right edge starts at -1.7, 0.3 past the wall's end at -2, so the centre moves from -2.2
    // to -2.5. There is no margin here, unlike the 0.01 on floor areas.
    expectNear(small->endBounds.center, {-2.5f, 1.5f, 0});
    EXPECT_EQ(small->transform()->parent()->gameObject()->name(), "WideWall");
    w.seconds(0.25);
    EXPECT_NEAR(small->transform()->position().x, -2.5f, 1e-4f);

    // 1.5 wide against a wall 1 wide; its height of 1.2 would fit, so the width alone decides.
    Furniture* large = picture("Large", {2.5f, 1.5f, 0}, {1.5f, 1.2f});
    release(large);
    EXPECT_TRUE(floats(large)) << "wider than the narrow wall";

    // Inside the wall, but it shares the space from x -3 to -2.2 and y 1 to 1.7 with the small
    // picture, which must already be placed. Wall pieces are not pushed clear of each other.
    Furniture* over = picture("Over", {-2.7f, 1.2f, 0}, {1, 1});
    release(over);
    EXPECT_TRUE(floats(over)) << "over the small picture";

    // Its box runs from x -0.5 to 0.5, between the walls that end at -2 and begin at 2.
    Furniture* off = picture("Off", {0, 1.5f, 0}, {1, 1});
    release(off);
    EXPECT_TRUE(floats(off)) << "on no wall";
}

TEST(WallPiece, AWallWithoutItsThreeCornersFloatsThePieceWithALogLine) {
    PlacementWorld w;
    // Only the corner children are short; the wall's box is complete and the picture would fit in
    // the middle of it, so the missing corner is what makes the piece float.
    w.wall("Wall", {-6, 0}, {-2, 3}, 2);
    Furniture* pic =
        w.piece<tt::Furniture_FrontWall>("Pic", tt::furnitureType::decorate_royal_02,
                                         FurnitureSiteType::FrontWall, {-4, 1.5f, 0}, {1, 1}, {1, 1}, {0, 0});
    eng::LogCapture log;
    release(pic);
    EXPECT_TRUE(floats(pic));
    EXPECT_TRUE(log.contains("needs three corner children"));
}

TEST(CeilingPiece, MovesAlongItsBandWithItsDepthAndOrderAndIsTakenNearTheTool) {
    PlacementWorld w;
    auto* lamp = w.piece<tt::Furniture_Ceiling>("Lamp", tt::furnitureType::electrical_royal_01,
                                                FurnitureSiteType::Ceiling, {2, 4.5f, 0}, {1, 1},
                                                {0.8f, 0.6f}, {0, 0});
    // Their local heights are taken off the ceiling line at 5.4: the upper point, 1.5 above the
    // lamp's middle, sets the lowest place and the lower one, at 0.2, the highest.
    w.world().create("UpPoint", lamp->gameObject())->transform()->setLocalPosition({0, 1.5f, 0});
    w.world().create("DownPoint", lamp->gameObject())->transform()->setLocalPosition({0, 0.2f, 0});
    lamp->start();  // finds the points that this test added after its first start
    lamp->OnFurnitureOutBanshi();
    eng::Transform* ceiling = w.registry()->ceiling_Par.get();
    EXPECT_EQ(lamp->transform()->parent(), ceiling);

    // The press begins at the lamp's own position, so finger and lamp do not differ by an offset
    // and the steps below can expect the lamp at the finger's x.
    lamp->startTouchPos_W = lamp->transform()->position();
    lamp->MouseDown();
    EXPECT_EQ(lamp->transform()->parent(), ceiling) << "it keeps its parent";
    // Three drags: within the band, above it and below it. The last two stop at its ends, 5.2 and
    // 3.9.
    struct Step {
        float fingerY;
        float y;
    };
    // The band is [5.4 - 1.5, 5.4 - 0.2].
    for (Step s : {Step{4.5f, 4.5f}, Step{9, 5.2f}, Step{-3, 3.9f}}) {
        SCOPED_TRACE(s.fingerY);
        lamp->touchPos_W = {3, s.fingerY, 0};
        lamp->DragMove();
        const eng::Vector3 p = lamp->transform()->position();
        EXPECT_NEAR(p.x, 3, 1e-4f);
        EXPECT_NEAR(p.y, s.y, 1e-4f);
        EXPECT_NEAR(p.z, std::clamp(s.y * 0.1f, -1.0f, 1.0f), 1e-4f);
        EXPECT_NEAR(lamp->transform()->localPosition().y, s.y - 5.4f, 1e-4f) << "under the ceiling";
        // At y 4.5 the local height is about -0.9, which gives an order near 1090. The cast cuts
        // off the fraction, so the test repeats the sum instead of fixing a number that rounding
        // could miss by one.
        EXPECT_EQ(lamp->ThisSortingOrder(),
                  static_cast<int>(lamp->transform()->localPosition().y * -100.0f) + 1000);
    }
    // Near the tool: under the room, above everything, pulled onto the tool.
    lamp->touchPos_W = PlacementWorld::kToolAt + eng::Vector3(1, 0, 0);
    lamp->DragMove();
    EXPECT_EQ(lamp->transform()->parent(), w.floor()->transform());
    EXPECT_EQ(lamp->ThisSortingOrder(), tt::MyConst::DragAddSorting);
    EXPECT_TRUE(lamp->isReadyDel);
    // Away again: back on the ceiling.
    lamp->touchPos_W = {2, 4.6f, 0};
    lamp->DragMove();
    EXPECT_EQ(lamp->transform()->parent(), ceiling);
    EXPECT_FALSE(lamp->isReadyDel);

    // Accepted where it hangs, without a sound, its box unchanged.
    const eng::Bounds box = lamp->endBounds;
    w.sounds.clear();
    lamp->HitVessel();
    EXPECT_TRUE(listed(w, FurnitureSiteType::Ceiling, lamp));
    EXPECT_EQ(lamp->endBounds, box);
    // Time enough for a late sound to show up in the list, which was cleared just before the
    // release.
    w.seconds(0.3);
    EXPECT_TRUE(w.sounds.empty());
}

TEST(CeilingPiece, WithoutItsPointsItHangsAtTheCeilingLine) {
    PlacementWorld w;
    // Opened before piece(), because the line is logged while that call runs the lamp's first
    // frame.
    eng::LogCapture log;
    auto* lamp = w.piece<tt::Furniture_Ceiling>("Lamp", tt::furnitureType::electrical_royal_01,
                                                FurnitureSiteType::Ceiling, {2, 4.5f, 0}, {1, 1},
                                                {0.8f, 0.6f}, {0, 0});
    EXPECT_TRUE(log.contains("no \"UpPoint\" or \"DownPoint\""));
    lamp->touchPos_W = {2, 3, 0};
    lamp->DragMove();
    // With no points to set a band, both ends fall on the ceiling line, so the finger at y 3 does
    // not pull the lamp down.
    EXPECT_NEAR(lamp->transform()->position().y, 5.4f, 1e-4f);
}

TEST(RopeChair, StaysWithinReachWhileDragged) {
    PlacementWorld w;
    auto* chair = w.piece<tt::Furniture_OnGround_RopeChair>("Rope", tt::furnitureType::furniture_royal_02,
                                                            FurnitureSiteType::OnGround, {0, 0, 0}, {1, 2},
                                                            {1, 0.4f}, {0, -0.8f});
    for (float y : {9.0f, -9.0f, 2.0f}) {
        chair->touchPos_W = {1, y, 0};
        // Cleared on every pass so that the wanted position is the finger's own point: 9 stops at
        // 5.4, -9 at -5.4, and 2 is kept.
        chair->offset = {0, 0, 0};
        chair->DragMove();
        EXPECT_FLOAT_EQ(chair->transform()->position().y, std::clamp(y, -5.4f, 5.4f));
    }
}

TEST(TurnablePart, TurnsWithTheFingerWithinItsLimitsAndKeepsItsOrnamentUpright) {
    PlacementWorld w;
    eng::GameObject* mirror = w.world().create("Mirror", w.floor());
    mirror->transform()->setPosition({0, 0, 0});
    eng::GameObject* crown = w.world().create("Crown", mirror);
    crown->transform()->setLocalPosition({0, 1, 0});
    auto* part = mirror->addComponent<tt::Furniture_DragRotate>();
    part->rotateTf = mirror->transform();
    part->reverseTf = crown->transform();
    part->leftRotate = -30;
    part->rightRotate = 30;
    w.step();
    eng::ScriptedInput& in = w.world().engine().service<eng::Input>().scripted();
    eng::Camera* cam = tt::SceneProperty::Instance()->MainCam();
    // The pointer is scripted in screen pixels, so world points go through the main camera first.
    auto screen = [&](float x, float y) {
        const eng::Vector3 s = cam->worldToScreenPoint({x, y, 0});
        return eng::Vector2(s.x, s.y);
    };
    in.pointer(screen(2, 0), true);
    // The scripted pointer is set first and a frame is run before the handler is called by hand,
    // so that the handler reads the new position.
    w.step();
    part->onMouseDown();
    // A quarter turn counter-clockwise round the part: clamped to 30 degrees.
    in.pointer(screen(0, 2), true);
    w.step();
    part->onMouseDrag();
    EXPECT_NEAR(tt::DragRotate::ClampAngle(mirror->transform()->localEulerAngles().z), 30, 1e-3f);
    // The ornament is a child of the part and would turn with it. Its world angle stays 0 only if
    // its local angle undoes the parent's 30 degrees.
    EXPECT_NEAR(tt::DragRotate::ClampAngle(crown->transform()->eulerAngles().z), 0, 1e-3f) << "upright";
    // A little below the starting direction, about 14 degrees clockwise of it. The part has to
    // leave its upper limit and stay within the lower one; the exact angle is not checked.
    in.pointer(screen(2, -0.5f), true);
    w.step();
    part->onMouseDrag();
    const float z = tt::DragRotate::ClampAngle(mirror->transform()->localEulerAngles().z);
    EXPECT_LT(z, 30);
    EXPECT_GE(z, -30);
    EXPECT_NEAR(tt::DragRotate::ClampAngle(crown->transform()->eulerAngles().z), 0, 1e-3f);
    part->onMouseUp();
    in.pointer(screen(2, -0.5f), false);
    w.step();
}

}  // namespace
}  // namespace placementtest
