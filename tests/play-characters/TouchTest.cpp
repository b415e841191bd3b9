// A character's pick-up, the arm and leg swing of a drag step with its limits, the release, the
// pull-out from the tray strip with its name voice, and the forced release when a scene loads.
#include <gtest/gtest.h>

#include "support/CharacterWorld.h"
#include "engine/core/Log.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/core/MyEvent.h"
#include "game/play/characters/CharacterHand.h"
#include "game/play/characters/SetClothes.h"
#include "game/play/input/DragMoveCam.h"
#include "game/play/input/TouchFrame.h"

using namespace tt;
using charactertest::CharacterWorld;
using charactertest::localZ;

namespace {

constexpr float kEps = 1e-3f;

// Local z angles in degrees. The field order is also the column order of the expected values in
// the swing table, so reordering the fields would change what that test asks for.
struct Limbs {
    float lArm, rArm, lLeg, rLeg;
};

Limbs limbs(Character* c) {
    return {localZ(c->lArm_Hand->transform()), localZ(c->rArm_Hand->transform()), localZ(c->LLeg_Tf.get()),
            localZ(c->RLeg_Tf.get())};
}

// Takes the character in the room, waits for the pick-up tweens, then moves it by `delta` in one
// drag frame and waits for the swing.
void dragStep(CharacterWorld& w, Character* c, eng::Vector2 delta) {
    c->MyOnTouchDown.invoke();
    w.seconds(0.6);
    // Read after the wait, since the pick-up itself changes the depth. An earlier z would put the
    // character back where it stood before.
    eng::Vector3 p = c->transform()->position();
    // The move is written straight to the transform and the drag handler called by hand, so the
    // swing answers to `delta` and not to a finger or the router.
    c->transform()->setPosition({p.x + delta.x, p.y + delta.y, p.z});
    c->OnTouchDrag();
    w.seconds(0.3);
}

}  // namespace

TEST(CharacterPickUp, InARoomItGrowsStandsUpGoesToTheDragParentInFrontAndSmiles) {
    CharacterWorld w;
    w.vessel("Ground", _MyTitleEnum::ground, {0, -3, 0}, 10, {20, 1}, {0, -0.5f});
    Character* c = w.character("Mao", {1, 0, 2});
    c->transform()->setLocalEulerAngles({0, 0, 30});
    c->MyOnTouchDown.invoke();
    w.seconds(0.3);
    EXPECT_NEAR(c->transform()->localScale().x, 1.2f, kEps);
    EXPECT_NEAR(localZ(c->transform()), 0, kEps);
    EXPECT_EQ(c->transform()->parent(), w.dragParent()->transform());
    EXPECT_NEAR(c->transform()->position().z, -10, kEps);
    EXPECT_NEAR(c->transform()->position().x, 1, kEps);  // the parent change keeps its place
    EXPECT_EQ(c->ThisSortingOrder(), 500);
    EXPECT_EQ(c->GetNowFace(), CharacterFace::xiao);
}

TEST(CharacterPickUp, WithoutCanMoveOutsideTheStripItStaysPutAndKeepsItsFace) {
    CharacterWorld w;
    Character* c = w.character("Mao", {1, 0, 2});
    // The parent is the floor and not the strip, so the touch is ignored. The strip test starts
    // with the same flag off and still gets the smile and order 500.
    c->canMove = false;
    c->MyOnTouchDown.invoke();
    w.seconds(0.3);
    EXPECT_EQ(c->transform()->parent(), w.floor()->transform());
    EXPECT_NEAR(c->transform()->position().z, 2, kEps);
    EXPECT_EQ(c->ThisSortingOrder(), 0);
    EXPECT_EQ(c->GetNowFace(), CharacterFace::moren);
}

TEST(CharacterSwing, ADragStepTurnsArmsAndLegsByTheMotionWithinTheirLimits) {
    struct Case {
        eng::Vector2 delta;
        Limbs want;
    };
    // Within the limits the expected values are linear in the step: left arm -100x + 200y, right
    // arm -100x - 200y, left leg -80x + 130y, right leg -80x - 130y. For (-0.1, -0.1) that is 10 -
    // 20 = -10, 10 + 20 = 30, 8 - 13 = -5 and 8 + 13 = 21. The left arm stops at -90 and 45, the
    // right arm at -45 and 90, the legs at 80 either way, so one unit up turns the left arm to 45
    // and not 200.
    const Case cases[] = {
        {{0.1f, 0}, {-10, -10, -8, -8}}, {{0, 0.1f}, {20, -20, 13, -13}}, {{-0.1f, -0.1f}, {-10, 30, -5, 21}},
        {{1, 0}, {-90, -45, -80, -80}},  // fast to the right: every limb at its limit
        {{-1, 0}, {45, 90, 80, 80}},     // fast to the left
        {{0, 1}, {45, -45, 80, -80}},    // fast up
        {{0, -1}, {-90, 90, -80, 80}},   // fast down
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "delta " << k.delta.x << ", " << k.delta.y);
        // A new world for each row, so that no limb starts from the angle the previous row left.
        CharacterWorld w;
        Character* c = w.character("Mao", {0, 0, 0});
        dragStep(w, c, k.delta);
        const Limbs got = limbs(c);
        EXPECT_NEAR(got.lArm, k.want.lArm, 0.01f);
        EXPECT_NEAR(got.rArm, k.want.rArm, 0.01f);
        EXPECT_NEAR(got.lLeg, k.want.lLeg, 0.01f);
        EXPECT_NEAR(got.rLeg, k.want.rLeg, 0.01f);
    }
}

TEST(CharacterSwing, AnArmHoldingSomethingAndTheLegsUnderADressAreLeftAlone) {
    CharacterWorld w;
    Character* c = w.character("Mao", {0, 0, 0});
    c->lArm_Hand->isHold = true;
    // Starting at 30 shows either mistake: a reset would give 0, and the swing of this step -10.
    c->lArm_Hand->transform()->setLocalEulerAngles({0, 0, 30});
    c->setClothes->clothesType = clothesType::dress;
    dragStep(w, c, {0.1f, 0});
    const Limbs got = limbs(c);
    EXPECT_NEAR(got.lArm, 30, 0.01f);  // neither reset at pick-up nor swung
    EXPECT_NEAR(got.rArm, -10, 0.01f);
    EXPECT_NEAR(got.lLeg, 0, 0.01f);
    EXPECT_NEAR(got.rLeg, 0, 0.01f);
}

TEST(CharacterSwing, WithoutCanMoveNothingSwings) {
    CharacterWorld w;
    Character* c = w.character("Mao", {0, 0, 0});
    c->canMove = false;
    // With `canMove` on, this step would turn the left arm to -10 + 20 = 10 and the right leg to
    // -8 - 13 = -21, so the zeros below do prove something.
    dragStep(w, c, {0.1f, 0.1f});
    const Limbs got = limbs(c);
    EXPECT_NEAR(got.lArm, 0, 0.01f);
    EXPECT_NEAR(got.rLeg, 0, 0.01f);
}

TEST(CharacterRelease, ItRestsItsLimbsShrinksBackTakesOrderZeroTheDefaultFaceAndLands) {
    CharacterWorld w;
    Vessel* ground = w.vessel("Ground", _MyTitleEnum::ground, {0, -3, 0}, 10, {20, 1}, {0, -0.5f});
    Character* c = w.character("Mao", {0, 0, 0});
    dragStep(w, c, {0.5f, -0.3f});
    // Guards the test itself: the leg should be near -40 - 39 = -79 here, and without a swing the
    // zeros after the release would prove nothing.
    ASSERT_GT(std::abs(limbs(c).lLeg), 1.0f);
    c->MyOnTouchUp.invoke();
    w.seconds(0.6);
    const Limbs got = limbs(c);
    for (float angle : {got.lArm, got.rArm, got.lLeg, got.rLeg}) EXPECT_NEAR(angle, 0, 0.01f);
    EXPECT_NEAR(c->transform()->localScale().x, 1, kEps);
    EXPECT_EQ(c->ThisSortingOrder(), 0);
    EXPECT_EQ(c->GetNowFace(), CharacterFace::moren);
    EXPECT_EQ(c->parentVessel.get(), ground);
    EXPECT_EQ(c->transform()->parent(), ground->transform());
    EXPECT_NEAR(c->transform()->position().x, 0.5f, kEps);
    EXPECT_NEAR(c->transform()->position().y, -3, kEps);
    EXPECT_TRUE(c->canMove);  // the next touch picks it up at once
}

TEST(CharacterStrip, SidewaysOrSmallMovesLeaveItInTheStripAPullUpTakesItOutAndSaysItsName) {
    CharacterWorld w;
    eng::GameObject* strip = w.world().create(Character::kStripName, w.floor());
    Character* c = w.character("Mao", {0, 0, 0}, strip);
    c->canMove = false;
    c->MyOnTouchDown.invoke();
    w.step();
    EXPECT_EQ(c->GetNowFace(), CharacterFace::xiao);
    EXPECT_EQ(c->ThisSortingOrder(), 500);

    // With the start at the origin, each finger position is also the length of the pull. Three
    // units sideways and 0.9 up are not enough and 1 up is, so the pull-out distance lies above
    // 0.9 and no higher than 1.
    c->startTouchPos_W = {0, 0, 0};
    for (eng::Vector3 finger : {eng::Vector3(3, 0, 0), eng::Vector3(0, 0.9f, 0)}) {
        c->touchPos_W = finger;
        c->OnTouchDrag();
        EXPECT_FALSE(c->canMove);
        EXPECT_EQ(c->transform()->parent(), strip->transform());
    }
    c->touchPos_W = {0, 1, 0};
    c->OnTouchDrag();
    EXPECT_TRUE(c->canMove);
    EXPECT_TRUE(c->dragMoveCam->canMove);
    EXPECT_EQ(c->transform()->parent(), strip->transform());  // it follows from the next frame on

    c->OnTouchDrag();
    EXPECT_EQ(c->transform()->parent(), w.dragParent()->transform());
    EXPECT_NEAR(c->transform()->position().z, -10, kEps);
    EXPECT_FALSE(c->banshiChair->activeSelf());
    EXPECT_FALSE(c->ignoreUI);
    EXPECT_TRUE(c->nameSourceItem.isPlaying());
    EXPECT_EQ(c->nameSourceItem.audioname(), "mao");
}

TEST(CharacterVoice, TheVoiceIsTheClipOfTheLowerCaseNameAndCutsItsOwnPreviousOneShort) {
    CharacterWorld w;
    Character* c = w.character("ShiZi", {0, 0, 0});
    c->SayName();
    // A copy of the handle, because the second call replaces the one in the character and the
    // first sound could then no longer be asked about.
    const PlayingSound first = c->nameSourceItem;
    EXPECT_EQ(first.audioname(), "shizi");
    w.step();
    c->SayName();
    EXPECT_FALSE(first.isPlaying());
    EXPECT_TRUE(c->nameSourceItem.isPlaying());
    EXPECT_EQ(c->nameSourceItem.audioname(), "shizi");

    // A name that is no voice clip: a log line and no sound.
    Character* stranger = w.character("Robot", {2, 0, 0});
    eng::LogCapture log;
    stranger->SayName();
    EXPECT_FALSE(stranger->nameSourceItem);
    EXPECT_TRUE(log.contains("robot"));
}

TEST(CharacterForcedRelease, ASceneLoadLetsTheFingerGoAndTheReleaseRuns) {
    CharacterWorld w;
    Vessel* ground = w.vessel("Ground", _MyTitleEnum::ground, {0, -3, 0}, 10, {20, 1}, {0, -0.5f});
    Character* c = w.character("Mao", {0, 0, 0});
    Character* idle = w.character("Lu", {3, 0, 0});
    c->MyOnTouchDown.invoke();
    // These fields and the router's count stand for a finger that holds the character. They belong
    // together, and the release has to clear them all.
    c->FingerID = 0;
    c->touchOn = true;
    TouchFrame::Instance()->fingerCount = 1;
    w.step();
    MyEvent::Instance()->_StartLoadingScene();
    // No frame passes between the event and these checks, so the release, with its search for a
    // vessel, must finish inside the event call.
    EXPECT_EQ(c->FingerID, -1);
    EXPECT_FALSE(c->touchOn);
    EXPECT_EQ(TouchFrame::Instance()->fingerCount, 0);
    EXPECT_EQ(c->parentVessel.get(), ground);
    EXPECT_FALSE(idle->parentVessel);  // a character nobody holds is left alone
}
