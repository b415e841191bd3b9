// The character drop rule: seats and other targets by title order, targets met after the first
// floor area (only those under the front area's parent), the skip rules, the walk over floor areas
// by depth, and the fall to the floor line when there is no floor area at all.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "support/CharacterWorld.h"
#include "support/DropRooms.h"

using namespace tt;
using charactertest::CharacterWorld;

namespace {

constexpr float kEps = 1e-3f;

}  // namespace

TEST(CharacterDropRule, InTheSharedRoomsTheNamedTargetTakesTheCharacter) {
    for (const charactertest::DropRoom& room : charactertest::dropRooms()) {
        SCOPED_TRACE(room.name);
        CharacterWorld w;
        room.build(w);
        Character* c = w.character("Mao", {room.drop.x, room.drop.y, 0});
        c->HitVessel(room.drop);
        w.seconds(2);
        Vessel* taker = c->parentVessel.get();
        EXPECT_EQ(taker ? taker->gameObject()->name() : std::string(), room.taker);
        if (room.taker.empty()) {
            EXPECT_NEAR(c->transform()->position().y, CharacterWorld::kGroundY, 0.01f);
        }
    }
}

TEST(CharacterDropRule, AmongTargetsHoldingTheDropPointTheLaterTitleWins) {
    CharacterWorld w;
    w.vessel("Ground", _MyTitleEnum::ground, {0, -3, 0}, 10, {20, 1}, {0, -0.5f});
    Vessel* rock = w.vessel("Rock", _MyTitleEnum::rock, {0, 0, 0}, 2, {4, 4});
    Vessel* chair = w.vessel("Chair", _MyTitleEnum::chair, {0, 0.5f, 0}, 2, {4, 4});
    Character* c = w.character("Mao", {0, 0.5f, 0});
    c->HitVessel();
    EXPECT_EQ(c->parentVessel.get(), chair);

    // Reversed title order: the rock wins.
    CharacterWorld w2;
    w2.vessel("Ground", _MyTitleEnum::ground, {0, -3, 0}, 10, {20, 1}, {0, -0.5f});
    rock = w2.vessel("Rock", _MyTitleEnum::rock, {0, 0, 0}, 2, {4, 4});
    w2.vessel("Chair", _MyTitleEnum::chair, {0, 0.5f, 0}, 2, {4, 4});
    c = w2.character("Mao", {0, 0.5f, 0});
    c->hitTitles = {_MyTitleEnum::ground, _MyTitleEnum::chair, _MyTitleEnum::rock};
    c->HitVessel();
    EXPECT_EQ(c->parentVessel.get(), rock);
}

TEST(CharacterDropRule, ASeatBelowTheDropPointAboveTheFloorTakesTheCharacterAtTheDropX) {
    CharacterWorld w;
    w.vessel("Ground", _MyTitleEnum::ground, {0, -3, 0}, 10, {20, 1}, {0, -0.5f});
    Vessel* chair = w.vessel("Chair", _MyTitleEnum::chair, {2, -1, 0}, 1, {2, 0.5f}, {0, -0.25f});
    Character* c = w.character("Mao", {0, 0, 0});
    c->HitVessel({2.3f, 2});
    EXPECT_EQ(c->parentVessel.get(), chair);
    w.seconds(0.3);
    EXPECT_NEAR(c->transform()->position().x, 2.3f, kEps);
    EXPECT_NEAR(c->transform()->position().y, -1, kEps);
}

TEST(CharacterDropRule, TargetsMetAfterTheFirstFloorAreaCountOnlyUnderTheFrontAreasParent) {
    // A back room part (a floor area high up, at depth 5, with a seat below it) and a front part
    // (depth -1, its floor area lower, with a table top).
    for (bool seatInFront : {false, true}) {
        SCOPED_TRACE(seatInFront ? "seat under the front part" : "seat under the back part");
        CharacterWorld w;
        eng::GameObject* back = w.world().create("Back", w.floor());
        back->transform()->setPosition({0, 0, 5});
        eng::GameObject* front = w.world().create("Front", w.floor());
        front->transform()->setPosition({0, 0, -1});
        Vessel* backGround =
            w.vessel("BackGround", _MyTitleEnum::ground, {0, 1, 5}, 10, {20, 0.5f}, {0, -0.25f}, back);
        w.vessel("FrontGround", _MyTitleEnum::ground, {0, -2, -1}, 10, {20, 0.5f}, {0, -0.25f}, front);
        Vessel* seat = w.vessel("Seat", _MyTitleEnum::chair, {0, 0, seatInFront ? -1.0f : 5.0f}, 1, {2, 0.5f},
                                {0, -0.25f}, seatInFront ? front : back);
        Character* c = w.character("Mao", {0, 3, 0});
        c->HitVessel();
        // Otherwise the first floor area along the ray takes it.
        EXPECT_EQ(c->parentVessel.get(), seatInFront ? seat : backGround);
    }
}

TEST(CharacterDropRule, PassThroughTargetsAndOnlyIncludeTargetsNotHoldingThePointAreSkipped) {
    struct Case {
        const char* what;
        int maxCount;
        bool onlyInclude;
        float dropY;  // 0.2: inside the seat's collider; 2: above it
        bool seatTakes;
    };
    const Case cases[] = {
        {"plain seat from above", -1, false, 2, true},
        {"pass-through seat", 0, false, 0.2f, false},
        {"only-include seat, point inside", -1, true, 0.2f, true},
        {"only-include seat, point above", -1, true, 2, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        CharacterWorld w;
        Vessel* ground = w.vessel("Ground", _MyTitleEnum::ground, {0, -3, 0}, 10, {20, 1}, {0, -0.5f});
        Vessel* seat = w.vessel("Seat", _MyTitleEnum::chair, {0, 0, 0}, 1, {2, 1}, {0, 0});
        seat->maxCount = k.maxCount;
        seat->onlyInclude = k.onlyInclude;
        Character* c = w.character("Mao", {5, 5, 0});
        c->HitVessel({0, k.dropY});
        EXPECT_EQ(c->parentVessel.get(), k.seatTakes ? seat : ground);
    }
}

TEST(CharacterDropRule, OverlappingFloorAreasTheBackOneTakesItUnlessItsRestingPointLiesInTheFrontOne) {
    // The back area spans x -5..5 with its floor at y = -1 (depth 2); the front area (depth 0)
    // spans x 0..5 with its floor at y = -1.5 and a collider from y = -2 up to `frontTop`. The
    // ray from above meets the higher top first.
    struct Case {
        float frontTop;
        bool frontTakes;
    };
    for (const Case k : {Case{0, true}, Case{-1.2f, false}}) {
        SCOPED_TRACE(testing::Message() << "front area top " << k.frontTop);
        CharacterWorld w;
        Vessel* backArea =
            w.vessel("BackArea", _MyTitleEnum::groundVessel, {0, -1, 2}, 5, {10, 1}, {0, -0.5f});
        const float height = k.frontTop + 2;
        Vessel* frontArea = w.vessel("FrontArea", _MyTitleEnum::groundVessel, {2.5f, -1.5f, 0}, 2.5f,
                                     {5, height}, {0, -0.5f + height / 2});
        Character* c = w.character("Mao", {0, 3, 0});
        c->HitVessel({2, 3});
        EXPECT_EQ(c->parentVessel.get(), k.frontTakes ? frontArea : backArea);
        w.seconds(0.3);
        EXPECT_NEAR(c->transform()->position().x, 2, kEps);
        EXPECT_NEAR(c->transform()->position().y, k.frontTakes ? -1.5f : -1.0f, kEps);
        // Depth follows the resting height, so a character standing further down is in front.
        EXPECT_NEAR(c->transform()->position().z, k.frontTakes ? -1.5f : -1.0f, kEps);
    }
}

TEST(CharacterDropRule, APlainFloorAreaFirstAlongTheRayTakesItWithoutTheDepthWalk) {
    CharacterWorld w;
    Vessel* plain = w.vessel("Plain", _MyTitleEnum::ground, {0, 0, 2}, 5, {10, 1}, {0, -0.5f});
    w.vessel("FrontArea", _MyTitleEnum::groundVessel, {0, -1.5f, 0}, 5, {10, 2}, {0, 0});
    Character* c = w.character("Mao", {0, 3, 0});
    c->HitVessel({1, 3});
    EXPECT_EQ(c->parentVessel.get(), plain);
}

TEST(CharacterDropRule, WithNoFloorAreaASeatStillTakesItAndOtherwiseItFallsToTheFloorLine) {
    CharacterWorld w;
    Vessel* seat = w.vessel("Seat", _MyTitleEnum::chair, {0, 0, 0}, 1, {2, 0.5f}, {0, -0.25f});
    Character* c = w.character("Mao", {0, 3, 0});
    c->HitVessel({0, 3});
    EXPECT_EQ(c->parentVessel.get(), seat);

    Character* d = w.character("Lu", {6, 3, 0});
    eng::LogCapture log;
    d->HitVessel({6, 3});
    EXPECT_FALSE(d->parentVessel);
    EXPECT_TRUE(log.contains("no floor area"));
    w.seconds(2);
    EXPECT_NEAR(d->transform()->position().y, CharacterWorld::kGroundY, 0.01f);
}

TEST(CharacterDropRule, VesselsOfTheCharacterItselfAndVesselsItWasJustInAreNotCandidates) {
    CharacterWorld w;
    Vessel* ground = w.vessel("Ground", _MyTitleEnum::ground, {0, -3, 0}, 10, {20, 1}, {0, -0.5f});
    Vessel* seat = w.vessel("Seat", _MyTitleEnum::chair, {0, 0, 0}, 1, {2, 0.5f}, {0, -0.25f});
    Character* c = w.character("Mao", {0, 3, 0});
    // A chair-titled slot on the character itself, right under the drop point.
    Vessel* own =
        w.vessel("OwnSeat", _MyTitleEnum::chair, {0, 2, 0}, 1, {2, 0.5f}, {0, -0.25f}, c->gameObject());
    c->wasInVessels.emplace_back(seat->this_Coll());
    c->HitVessel({0, 3});
    EXPECT_NE(c->parentVessel.get(), own);
    EXPECT_EQ(c->parentVessel.get(), ground);
}

// Where a character rests across an outline, by the outline's width against the character's half
// width d: from 2d on it is kept d inside the span; from d up to 2d (the demo seat, 0.8 wide, for
// a character 0.55 half wide) the span's middle; narrower than d, the outline point nearest the
// drop point.
TEST(CharacterPlacement, TheOutlinesWidthAgainstTheCharactersHalfWidthDecidesWhereItRests) {
    CharacterWorld w;
    Character* c = w.character("Mao", {0, 3, 0});
    ASSERT_TRUE(c->CharacterHalfWidth());
    const float d = *c->CharacterHalfWidth();
    const struct {
        const char* name;
        float halfSpan;  // the outline runs from -halfSpan to +halfSpan
        float dropX;
        float restX;
    } cases[] = {
        {"wide, dropped left", 1.5f * d, -5, -0.5f * d + 0.01f},
        {"wide, dropped inside", 1.5f * d, 0.1f * d, 0.1f * d},
        {"wide, dropped right", 1.5f * d, 5, 0.5f * d},
        {"exactly 2d wide", d, 5, 0.005f},
        {"between d and 2d, dropped left", 0.75f * d, -5, 0.005f},
        {"between d and 2d, dropped on it", 0.75f * d, 0.5f * d, 0.005f},
        {"between d and 2d, dropped right", 0.75f * d, 5, 0.005f},
        {"exactly d wide", 0.5f * d, -0.4f * d, 0.005f},
        {"narrower than d, dropped left", 0.4f * d, -5, -0.4f * d},
        {"narrower than d, dropped on it", 0.4f * d, 0.1f * d, 0.1f * d},
        {"narrower than d, dropped right", 0.4f * d, 5, 0.4f * d},
    };
    float x = 0;
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        x += 20;  // each seat stands alone
        Vessel* seat =
            w.vessel(std::string("Seat ") + k.name, _MyTitleEnum::chair, {x, 0, 0}, k.halfSpan, {4, 1});
        const eng::Vector3 end = seat->InVesselEndPos(c, {x + k.dropX, 1, 0});
        EXPECT_NEAR(end.x, k.restX, kEps);
        EXPECT_NEAR(end.y, 0, kEps);
    }
}
