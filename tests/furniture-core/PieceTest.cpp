// Furniture pieces while editing: picking one up, the delete tool's pull, cancel and deletion, the
// tool staying out while a piece is held, the floating holder, the clean-up when the panel closes,
// outlines (per type, freed in the lobby) and seated characters sent back to the tray.
#include <gtest/gtest.h>

#include <cmath>

#include "FurnitureWorld.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/save/SaveReadInfo.h"
#include "game/framework/shell/DontDestory.h"
#include "game/framework/shell/SceneProperty.h"
#include "game/furniture/panel/Banshi_Furniture.h"
#include "game/furniture/placement/CreateTexture.h"
#include "game/furniture/placement/FloatFurniture.h"
#include "game/furniture/placement/FurnitureDel.h"
#include "game/furniture/placement/FurnitureGlobal.h"
#include "game/play/characters/Character.h"
#include "game/play/input/DragMoveCam.h"
#include "game/play/input/TouchFrame.h"

namespace furnituretest {
namespace {

using tt::Furniture;
using tt::FurnitureSiteType;
using tt::furnitureType;
using tt::OutLineMatType;
using tt::SceneNameType;

// Two bed types and a chair: where a test stores one piece of each type, w.piece can pick it out
// by type alone.
constexpr auto kBed = furnitureType::bedroom_ins_01;
constexpr auto kBed2 = furnitureType::bedroom_ins_02;
constexpr auto kChair = furnitureType::furniture_ins_01;

// Compares the raw pointers behind the handles. A null piece matches an entry whose get() is null,
// so passing the get() of a dead handle looks for entries that died in the list.
bool listed(const std::vector<eng::Handle<Furniture>>& list, const Furniture* piece) {
    for (const auto& h : list)
        if (h.get() == piece) return true;
    return false;
}

// The border is tested first because a piece has none once its outline is freed. Colour is judged
// by material identity: the border has to carry the shared material from outLintMat, and an
// equal-looking copy would not count.
bool hasOutline(const Furniture* piece, OutLineMatType colour) {
    return piece->border && piece->border->material() == tt::FurnitureGlobal::Instance()->outLintMat[colour];
}

float toolX() {
    return tt::Banshi_Furniture::Instance()->furnitureDel->delFurniture_ReTf->anchoredPosition().x;
}

// Leaves z out, so a piece and the tool count as together when they meet on screen, whatever their
// depths.
float planeDistance(eng::Vector3 a, eng::Vector3 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// Floor1 with the given stored pieces, entered, the panel open.
class Editing : public ::testing::Test {
protected:
    // The order matters: a floor is rebuilt from its records at its first entry, so they have to
    // be stored before goIn, and the panel is opened last, on the floor just entered.
    void open(const std::vector<tt::furnitureData>& records) {
        w.store(SceneNameType::Floor1, records);
        w.goIn(SceneNameType::Floor1);
        w.pressFurnitureButton();
    }
    tt::FurnitureSceneGlobal* floor1() { return w.registry(SceneNameType::Floor1); }
    // Counts from the scene and not from createdFurnitureCount, so the two can be checked against
    // each other. Pieces under Nothing are added in, so one that is no longer found on Floor1 but
    // still lives shows in the total.
    int livePieces() {
        return static_cast<int>(w.pieces(SceneNameType::Floor1).size() +
                                w.pieces(SceneNameType::Nothing).size());
    }

    // A member of the fixture, so every test starts from a new world with nothing held, floating
    // or counted.
    FurnitureWorld w;
};

TEST_F(Editing, APieceTakenUpIsHeldAboveTheRoomInYellow) {
    // The record has a parent and a depth other than zero, so that leaving the room corner and
    // keeping z can both be seen below.
    open({FurnitureWorld::bedAt(kBed, {-2, -2, -2.3f}, "Room")});
    Furniture* bed = w.piece(SceneNameType::Floor1, kBed);
    ASSERT_NE(bed, nullptr);
    EXPECT_TRUE(bed->this_Coll()->enabled()) << "pieces are touchable while editing";
    EXPECT_TRUE(bed->border->gameObject()->activeSelf());
    EXPECT_TRUE(hasOutline(bed, OutLineMatType::white));
    EXPECT_FLOAT_EQ(toolX(), tt::FurnitureDel::kHiddenX);

    // A finger call only scripts the input; the step after it runs the frame in which the piece
    // reacts. The same pairing is needed wherever a finger is pressed, moved or lifted.
    w.fingerDown(0, bed->transform()->position());
    w.step();
    // A piece changes lists when it is taken up: into dragedFurnitures and out of its site list.
    // The drop further down does the reverse, so it is not in both at once.
    EXPECT_TRUE(listed(floor1()->dragedFurnitures, bed));
    EXPECT_FALSE(listed(floor1()->Furnitures_InScene()[FurnitureSiteType::OnGround], bed));
    EXPECT_EQ(bed->ThisSortingOrder(), Furniture::kHeldSortingOrder);
    EXPECT_TRUE(hasOutline(bed, OutLineMatType::yellow));
    EXPECT_EQ(bed->transform()->parent()->gameObject()->name(), "Floor1") << "out of its room's corner";
    EXPECT_TRUE(bed->dragMoveCam->canMove);
    w.seconds(0.25);
    EXPECT_FLOAT_EQ(toolX(), tt::FurnitureDel::kShownX) << "the delete tool slides in";

    // It follows the finger with the offset it was taken at, keeping its depth.
    const eng::Vector3 start = bed->transform()->position();
    w.fingerMove(0, start + eng::Vector3(2, 1, 0));
    w.step();
    EXPECT_NEAR(bed->transform()->position().x, start.x + 2, 0.02f);
    EXPECT_NEAR(bed->transform()->position().y, start.y + 1, 0.02f);
    EXPECT_FLOAT_EQ(bed->transform()->position().z, start.z);

    // Let go on open floor: placed where it is, on the floor area, sorted by its height there,
    // white again; the tool slides out.
    w.fingerUp(0);
    w.step();
    EXPECT_TRUE(listed(floor1()->Furnitures_InScene()[FurnitureSiteType::OnGround], bed));
    EXPECT_TRUE(floor1()->dragedFurnitures.empty());
    EXPECT_TRUE(hasOutline(bed, OutLineMatType::white));
    EXPECT_EQ(bed->transform()->parent()->gameObject()->name(), "Ground");
    const eng::Bounds footprint = bed->groundSpace_Coll2D->bounds();
    // endBounds has to be refreshed from the collider at the drop, since it started with the
    // footprint of the stored record.
    EXPECT_NEAR(bed->endBounds.center.x, footprint.center.x, 1e-4f);
    EXPECT_NEAR(bed->endBounds.center.y, footprint.center.y, 1e-4f);
    // The order comes from the bottom edge of the footprint in hundredths of a unit, cut towards
    // zero. A bottom at -1.5 gives 1000 + 150 = 1150 and one at -2 gives 1200, so a piece standing
    // lower on the screen is drawn in front.
    EXPECT_EQ(bed->ThisSortingOrder(), 1000 - static_cast<int>(footprint.min().y * 100.0f));
    w.seconds(0.25);
    EXPECT_FLOAT_EQ(toolX(), tt::FurnitureDel::kHiddenX);
}

TEST_F(Editing, TheDeleteToolPullsWithinReachLetsGoBeyondAndDeletesOnRelease) {
    // A second bed stays on the floor throughout, so the count has to go from 2 to 1, which tells
    // one deletion from a cleared floor.
    open({FurnitureWorld::bedAt(kBed, {0, -2, 0}), FurnitureWorld::bedAt(kBed2, {4, -2, 0})});
    Furniture* bed = w.piece(SceneNameType::Floor1, kBed);
    w.hold(bed, {0, 0, 0});
    // Lets the tool finish sliding in before its position is read; all the distances below are
    // measured from that resting place.
    w.seconds(0.25);
    const eng::Vector3 tool = w.toolPosition();
    // The gap between the piece and the finger holding it. While the piece follows the finger this
    // gap stays the same, which is how its expected x is worked out once it leaves the tool's
    // reach.
    const eng::Vector3 offset = bed->transform()->position() - bed->touchPos_W;

    // Just inside the reach: pulled onto the tool in 0.2 s, edge scroll off.
    w.fingerMove(0, tool + eng::Vector3(2.9f, 0, 0));
    w.step();
    EXPECT_TRUE(bed->isReadyDel);
    EXPECT_FALSE(bed->dragMoveCam->canMove);
    w.seconds(0.1);
    EXPECT_GT(planeDistance(bed->transform()->position(), tool), 0.05f) << "still on its way";
    // With the 0.1 s before it this makes 0.22 s, just past the length of the pull, so the piece
    // must have arrived.
    w.seconds(0.12);
    EXPECT_LT(planeDistance(bed->transform()->position(), tool), 1e-3f);

    // Just beyond it: the piece follows the finger again.
    w.fingerMove(0, tool + eng::Vector3(3.1f, 0, 0));
    w.step();
    EXPECT_FALSE(bed->isReadyDel);
    EXPECT_TRUE(bed->dragMoveCam->canMove);
    EXPECT_NEAR(bed->transform()->position().x, tool.x + 3.1f + offset.x, 0.02f);

    // Back onto the tool and let go: it shrinks away in 0.5 s and the count drops by one.
    w.fingerMove(0, tool + eng::Vector3(0.5f, 0, 0));
    // Longer than the pull, so the piece already lies on the tool when the finger lifts.
    w.seconds(0.3);
    int deletions = 0;
    auto sub = bed->onDelFurniture.subscribe([&] { ++deletions; });
    // A handle is needed because bed dangles once the piece is destroyed, while the handle then
    // tests false. After that point bed must not be read.
    eng::Handle<Furniture> kept(bed);
    w.fingerUp(0);
    w.step();
    // The collider goes off at the release, not at the end of the shrinking, so a finger cannot
    // take up a piece that is on its way out.
    EXPECT_FALSE(bed->this_Coll()->enabled());
    // Part way through the shrinking the piece still exists and still counts. The next wait brings
    // the total to 0.6 s, past the end, and only then may the count fall.
    w.seconds(0.3);
    ASSERT_TRUE(kept);
    EXPECT_GT(bed->transform()->localScale().x, 0.0f);
    EXPECT_EQ(floor1()->createdFurnitureCount, 2);
    w.seconds(0.3);
    EXPECT_FALSE(kept) << "destroyed once it has shrunk";
    EXPECT_EQ(deletions, 1);
    EXPECT_EQ(floor1()->createdFurnitureCount, 1);
    // The handle is dead by now, so this looks through the site lists for an entry left behind by
    // the destroyed piece.
    for (const auto& [site, list] : floor1()->Furnitures_InScene()) EXPECT_FALSE(listed(list, kept.get()));
    w.seconds(0.25);
    EXPECT_FLOAT_EQ(toolX(), tt::FurnitureDel::kHiddenX);
}

TEST_F(Editing, TheToolStaysOutWhileAnotherPieceIsHeld) {
    open({FurnitureWorld::bedAt(kBed, {-4, -2, 0}), FurnitureWorld::bedAt(kBed2, {4, -2, 0})});
    // Two fingers with ids 0 and 1 land on beds eight units apart, and both pick-ups are handled
    // in the same step.
    w.fingerDown(0, w.piece(SceneNameType::Floor1, kBed)->transform()->position());
    w.fingerDown(1, w.piece(SceneNameType::Floor1, kBed2)->transform()->position());
    w.step();
    EXPECT_EQ(floor1()->dragedFurnitures.size(), 2u);
    EXPECT_EQ(tt::TouchFrame::Instance()->fingerCount, 2);
    w.fingerUp(0);
    // Long enough for a whole slide, so a tool that had wrongly started to leave at the first
    // release would no longer be at kShownX.
    w.seconds(0.3);
    EXPECT_FLOAT_EQ(toolX(), tt::FurnitureDel::kShownX) << "one piece is still held";
    w.fingerUp(1);
    w.seconds(0.3);
    EXPECT_FLOAT_EQ(toolX(), tt::FurnitureDel::kHiddenX);
}

TEST_F(Editing, APieceDroppedAboveTheDropPointFloatsInViewAndASecondOneRemovesIt) {
    open({FurnitureWorld::bedAt(kBed, {-4, -2, 0}), FurnitureWorld::bedAt(kBed2, {4, -2, 0})});
    Furniture* bed = w.piece(SceneNameType::Floor1, kBed);
    // Footprint bottom above the drop point: it floats.
    w.drag(bed, {-4, 1, 0});
    // Existing may give null when there is no holder, so the result is checked before it is used.
    tt::FloatFurniture* holder = tt::FloatFurniture::Existing();
    ASSERT_NE(holder, nullptr);
    ASSERT_EQ(holder->floatFurnitures.size(), 1u);
    EXPECT_EQ(holder->floatFurnitures[0].get(), bed);
    EXPECT_EQ(bed->transform()->parent(), holder->transform());
    EXPECT_TRUE(hasOutline(bed, OutLineMatType::red));
    // A floating piece has no site, so it must be absent from the list of every site kind even
    // though it is still part of the room's count.
    for (const auto& [site, list] : floor1()->Furnitures_InScene()) EXPECT_FALSE(listed(list, bed));
    EXPECT_EQ(floor1()->createdFurnitureCount, 2) << "a floating piece still counts";

    // The holder: its own sorting group, in front of the room, following the camera.
    EXPECT_EQ(holder->gameObject()->getComponent<eng::SortingGroup>()->sortingOrder(), 5);
    EXPECT_FLOAT_EQ(holder->transform()->position().z, -6.0f);
    eng::Transform* cam = tt::SceneProperty::Instance()->MainCam()->transform();
    cam->setPosition({4, 0, -10});
    const float before = holder->transform()->position().x;
    w.step();
    // In one frame the holder covers a tenth of the distance left to the camera: starting at x = 0
    // with the camera at 4, it would move to 0.4.
    EXPECT_NEAR(holder->transform()->position().x, before + 0.1f * (4 - before), 1e-4f);

    // However far away it is, the footprint comes to rest within half a screen of the holder and
    // between the floor line and the ceiling line (the holder bobs 0.2 under where it started).
    for (eng::Vector3 far : {eng::Vector3(40, 9, 0), eng::Vector3(-40, -9, 0)}) {
        SCOPED_TRACE(far.x);
        bed->transform()->setPosition(far);
        // Called directly on a piece the holder already has, so this also covers adding the same
        // piece twice.
        holder->AddFloatFurniture(bed);
        w.seconds(0.55);
        const eng::Bounds f = bed->FootprintBox();
        const eng::Vector3 h = holder->transform()->position();
        const float half = tt::DontDestory::HalfScreenWidth_World();
        // The footprint's centre is what is kept in view, so its edges may reach past the side of
        // the screen.
        EXPECT_LE(std::fabs(f.center.x - h.x), half + 0.5f);
        // The 0.21 is the bob of 0.2 plus 0.01 of tolerance.
        EXPECT_GE(f.min().y, FurnitureWorld::kFloorLineY - 0.21f);
        EXPECT_LE(f.max().y, 5.4f + 1e-3f);
    }
    ASSERT_EQ(holder->floatFurnitures.size(), 1u) << "floated again, it does not push itself out";

    // A second piece that fits nowhere removes the first and counts it off.
    eng::Handle<Furniture> first(bed);
    Furniture* other = w.piece(SceneNameType::Floor1, kBed2);
    w.drag(other, {4, 2, 0});
    w.step();
    EXPECT_FALSE(first);
    ASSERT_EQ(holder->floatFurnitures.size(), 1u);
    EXPECT_EQ(holder->floatFurnitures[0].get(), other);
    // The piece pushed out is counted off, and the one that takes its place goes on counting while
    // it floats: 2 becomes 1.
    EXPECT_EQ(floor1()->createdFurnitureCount, 1);

    // Taking the floating piece again takes it off the holder.
    w.fingerDown(0, other->transform()->position());
    w.step();
    EXPECT_TRUE(holder->floatFurnitures.empty());
    EXPECT_EQ(other->transform()->parent()->gameObject()->name(), "Floor1");
    w.fingerUp(0);
    w.step();
}

TEST_F(Editing, ClosingRemovesHeldAndFloatingPiecesAndSavesOnlyThePlacedOnes) {
    // Three pieces for three fates: kBed will be held, kBed2 will float and the rug is left where
    // it is. Only the rug may survive the closing and reach the save.
    open({FurnitureWorld::bedAt(kBed, {-4, -2, 0}), FurnitureWorld::bedAt(kBed2, {4, -2, 0}),
          FurnitureWorld::record(furnitureType::decorate_ins_01, FurnitureSiteType::InGround, {0, -2.5f, 0},
                                 {2, 0.6f}, {0, -2.5f, 0})});
    Furniture* floating = w.piece(SceneNameType::Floor1, kBed2);
    w.drag(floating, {4, 2, 0});
    Furniture* held = w.piece(SceneNameType::Floor1, kBed);
    // Unlike drag, hold leaves the finger down, which is why one finger is still counted when the
    // panel closes.
    w.hold(held, {-3, -1.5f, 0});
    ASSERT_EQ(tt::TouchFrame::Instance()->fingerCount, 1);
    eng::Handle<Furniture> heldHandle(held), floatingHandle(floating);
    int deleted = 0;
    // Both pieces report to one counter, so 2 means that each was announced as deleted and neither
    // was skipped.
    auto a = held->onDelFurniture.subscribe([&] { ++deleted; });
    auto b = floating->onDelFurniture.subscribe([&] { ++deleted; });

    // The finger is still down when the panel closes.
    w.pressFurnitureButton();
    EXPECT_FALSE(heldHandle);
    EXPECT_FALSE(floatingHandle);
    EXPECT_EQ(deleted, 2);
    EXPECT_EQ(tt::TouchFrame::Instance()->fingerCount, 0) << "the held piece's finger is let go";
    EXPECT_TRUE(floor1()->dragedFurnitures.empty());
    EXPECT_TRUE(tt::FloatFurniture::Existing()->floatFurnitures.empty());
    for (const auto& [site, list] : floor1()->Furnitures_InScene())
        for (const auto& h : list) EXPECT_TRUE(h) << "a dead piece is listed";
    // Checked against pieces found in the scene: of the three stored, two are counted off, and the
    // count must agree with the one still there.
    EXPECT_EQ(floor1()->createdFurnitureCount, livePieces());
    EXPECT_EQ(livePieces(), 1);
    // This entry held three records when the floor was stored; closing the panel must have
    // replaced them with what is placed now.
    const auto& saved = tt::SaveReadInfo::Instance()->DataInfo().furnitureDatas[SceneNameType::Floor1];
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].furnitureType, static_cast<int>(furnitureType::decorate_ins_01));
    EXPECT_FLOAT_EQ(toolX(), tt::FurnitureDel::kHiddenX) << "nothing is held any more";

    // The finger lifting later finds nothing to drop.
    w.fingerUp(0);
    w.step(2);
    // The closing already took the count to 0, so the late lift must not take it down a second
    // time to -1.
    EXPECT_EQ(tt::TouchFrame::Instance()->fingerCount, 0);
    EXPECT_EQ(livePieces(), 1);
}

TEST_F(Editing, AHeldPieceClosedAwayBeforeItWasCountedIsNotCountedOff) {
    open({FurnitureWorld::bedAt(kBed, {-4, -2, 0}), FurnitureWorld::bedAt(kBed2, {4, -2, 0})});
    Furniture* fresh = w.piece(SceneNameType::Floor1, kBed);
    // As a piece just out of the panel: held, not yet counted.
    floor1()->CountOff(*fresh);
    ASSERT_EQ(floor1()->createdFurnitureCount, 1);
    w.hold(fresh, {-3, -1.5f, 0});
    w.pressFurnitureButton();
    // The closing removes the held bed, but its place in the count is already gone. Subtracting
    // again would give 0 with one bed still standing.
    EXPECT_EQ(floor1()->createdFurnitureCount, 1);
    EXPECT_EQ(livePieces(), 1);
    w.fingerUp(0);
    w.step();
}

TEST_F(Editing, TheOutlineOfATypeIsFreedWithItsLastPiece) {
    open({FurnitureWorld::bedAt(kBed, {-4, -2, 0}), FurnitureWorld::bedAt(kBed, {3, -2, 0})});
    // A reference to the shared map, so the checks below see entries come and go. Count is asked
    // before indexing because indexing a missing key would add an empty entry for it.
    auto& kept = tt::FurnitureGlobal::Instance()->furnitureBorder;
    ASSERT_TRUE(kept.count(kBed));
    ASSERT_TRUE(kept[kBed]);
    // One whole deletion: take up a bed of the type, wait out the pull onto the tool, let go, then
    // wait out the shrinking. It looks the piece up anew on each call, since the previous one has
    // been destroyed.
    auto deleteOne = [&] {
        Furniture* piece = w.piece(SceneNameType::Floor1, kBed);
        w.hold(piece, {0, 0, 0});
        w.fingerMove(0, w.toolPosition());
        w.seconds(0.3);
        w.fingerUp(0);
        w.seconds(0.7);
    };
    deleteOne();
    EXPECT_EQ(w.pieces(SceneNameType::Floor1).size(), 1u);
    EXPECT_TRUE(kept.count(kBed) && kept[kBed]) << "the other piece of the type still needs it";
    EXPECT_TRUE(w.piece(SceneNameType::Floor1, kBed)->border);
    deleteOne();
    EXPECT_TRUE(w.pieces(SceneNameType::Floor1).empty());
    // The entry itself has to go, not just its content, so the map holds no key for a type without
    // pieces.
    EXPECT_FALSE(kept.count(kBed));
}

TEST_F(Editing, OutlinesAreFreedInTheLobbyAndBuiltHiddenOnReturn) {
    // Stored and entered by hand and not through open, because the panel has to stay closed for
    // the outline to be hidden on return.
    w.store(SceneNameType::Floor1, {FurnitureWorld::bedAt(kBed, {-4, -2, 0})});
    w.goIn(SceneNameType::Floor1);
    Furniture* bed = w.piece(SceneNameType::Floor1, kBed);
    ASSERT_TRUE(bed->border);
    w.goBack();
    // The piece outlives the trip to the lobby and the same pointer stays in use; what goes is its
    // border and the texture made for it, whose weak reference must have expired.
    EXPECT_FALSE(bed->border);
    EXPECT_TRUE(bed->createTexture->tmp.expired());
    EXPECT_FALSE(tt::FurnitureGlobal::Instance()->furnitureBorder.count(kBed));
    w.goIn(SceneNameType::Floor1);
    ASSERT_TRUE(bed->border);
    EXPECT_FALSE(bed->border->gameObject()->activeSelf());
    // The outline is a frame round the piece's sprites, 20 pixels clear of them, behind them.
    const auto& sprite = bed->border->sprite();
    // With 20 pixels added on both sides, sprites spanning 200 by 100 give 240 by 140.
    EXPECT_EQ(sprite->texture()->width(), 240);
    EXPECT_EQ(sprite->texture()->height(), 140);
    EXPECT_EQ(bed->border->sortingOrder(), -20);
}

// A character of the fewest parts, seated in the chair's seat.
tt::Character* seat(FurnitureWorld& w, const std::string& name, Furniture* chair) {
    // The result of find is used unchecked, so the piece passed in must have a child named Seat.
    eng::GameObject* seatObject = chair->transform()->find("Seat")->gameObject();
    eng::GameObject* object = w.world().create(name, seatObject);
    object->transform()->setLocalPosition({0, 0.2f, 0});
    object->addComponent<eng::SortingGroup>();
    object->addComponent<eng::BoxCollider>()->setSize({0.6f, 1, 1});
    object->addComponent<tt::DragMoveCam>();
    // Added last, when the sorting group, collider and drag camera are already on the object. The
    // step that follows gives it a frame before the caller uses it.
    auto* c = object->addComponent<tt::Character>();
    w.step();
    return c;
}

TEST_F(Editing, DeletingAChairSendsBothSeatedCharactersToTheTray) {
    w.store(SceneNameType::Floor1, {FurnitureWorld::record(kChair, FurnitureSiteType::OnGround, {0, -2, 0},
                                                           {1, 0.3f}, {0, -2.35f, 0})});
    // The panel stays closed at first, so the characters are seated in a room that is not being
    // edited and the opening below is what hides them.
    w.goIn(SceneNameType::Floor1);
    Furniture* chair = w.piece(SceneNameType::Floor1, kChair);
    tt::Character* a = seat(w, "mao", chair);
    tt::Character* b = seat(w, "lu", chair);
    w.pressFurnitureButton();
    EXPECT_FALSE(a->gameObject()->activeSelf()) << "editing hides the room's characters";
    w.hold(chair, {0, 0, 0});
    w.fingerMove(0, w.toolPosition());
    w.seconds(0.3);
    w.fingerUp(0);
    w.seconds(0.7);
    // The chair is gone by now, yet both characters must be alive, shown again and without
    // furniture anywhere above them.
    for (tt::Character* c : {a, b}) {
        SCOPED_TRACE(c->gameObject()->name());
        EXPECT_TRUE(c->gameObject()->activeSelf());
        EXPECT_EQ(c->gameObject()->getComponentInParent<Furniture>(true), nullptr) << "off the chair";
    }
}

TEST(EditingState, TheOutlineMaterialsAndTheRedPulse) {
    FurnitureWorld w;
    auto& materials = tt::FurnitureGlobal::Instance()->outLintMat;
    ASSERT_EQ(materials.size(), 3u);
    for (const auto& [type, material] : materials) EXPECT_EQ(material->effectName(), "LM/TweenBorder");
    EXPECT_EQ(materials[OutLineMatType::white]->getColor("_OutlineColor"), eng::Color(1, 1, 1, 1));
    // These are the bytes 255, 235, 4 divided by 255: 235 / 255 = 0.92156863 and 4 / 255 =
    // 0.015686275.
    EXPECT_EQ(materials[OutLineMatType::yellow]->getColor("_OutlineColor"),
              eng::Color(1, 0.92156863f, 0.015686275f, 1));
    EXPECT_FLOAT_EQ(materials[OutLineMatType::white]->getFloat("_Thershold"), 0.3f);
    const eng::Color red = materials[OutLineMatType::red]->getColor("_OutlineColor");
    EXPECT_NEAR(red.r, 0xfa / 255.0f, 1e-4f);
    EXPECT_NEAR(red.g, 0x56 / 255.0f, 1e-4f);
    EXPECT_NEAR(red.b, 0x5d / 255.0f, 1e-4f);
    // 0.1 to 0.5 and back, linearly, a second each way, for ever.
    auto threshold = [&] { return materials[OutLineMatType::red]->getFloat("_Thershold"); };
    // The pulse may be at any height here, so the next check uses the change alone: 0.4 over one
    // second makes 0.2 in half a second.
    const float start = threshold();
    w.seconds(0.5);
    const float half = threshold();
    EXPECT_NEAR(std::fabs(half - start), 0.2f, 0.03f);
    // Started the wrong way round so that the first sample replaces both. The frames that follow
    // have to cover a full two-second cycle, or one of the two ends would be missed.
    float lo = 1, hi = 0;
    for (int i = 0; i < 250; ++i) {
        w.step();
        lo = std::min(lo, threshold());
        hi = std::max(hi, threshold());
    }
    EXPECT_NEAR(lo, 0.1f, 0.01f);
    EXPECT_NEAR(hi, 0.5f, 0.01f);
}

}  // namespace
}  // namespace furnituretest
