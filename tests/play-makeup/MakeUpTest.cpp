// The make-up tool: a head found at two looks 0.2 s apart is made up once; a quicker pass, a
// sleeping or made-up character and a head out of reach are not; the nearer of two heads is
// chosen; afterwards the tool is in the nearer hand, its sound and sparkle are off, the finger is
// let go without a drop, other faces wait for the make-up face to end; a plain release is a toy
// drop; with no hand to take it the tool lands; a missing make-up face never locks the face.
#include <gtest/gtest.h>

#include <algorithm>

#include "MakeUpWorld.h"
#include "engine/audio/AudioSource.h"
#include "game/framework/audio/AudioSourceItem.h"
#include "game/play/characters/tray/BanShi.h"
#include "game/play/input/TouchFrame.h"
#include "game/play/vessels/Vessel.h"

using namespace tt;
using makeuptest::MakeUpWorld;

namespace {

constexpr float kEps = 1e-3f;

// Counts how often the clip name occurs, so an expected 1 fails on silence and also on a sound
// started twice.
int playing(const std::string& name) {
    const auto names = MakeUpWorld::playing();
    return static_cast<int>(std::count(names.begin(), names.end(), name));
}

// Whether the sound item still has a clip to play.
bool sounds(const eng::Handle<AudioSourceItem>& item) {
    // An empty handle, an item without a source and a source without a clip all count as silent.
    return item && item->audioSource && item->audioSource->clip() != nullptr;
}

}  // namespace

// Holding for 0.1 s and then 0.15 s splits the wait around the second look. After 0.1 s there has
// been just the look at the touch; after 0.25 s the one due at 0.2 s has come as well. The tip is
// 0.3 beside the head's point, well within reach.
TEST(MakeUp, AHeadFoundAtTwoLooksIsMadeUpOnce) {
    MakeUpWorld w;
    Character* yang = w.character("Yang", {0, -3, 0});
    HuaZhuang* tool = w.tool({5, -3, 0});
    const eng::Vector3 at = MakeUpWorld::headOf(yang) + eng::Vector3(0.3f, 0, 0);
    w.take(tool, at);
    w.hold(tool, at, 0.1);
    EXPECT_EQ(yang->GetNowFace(), CharacterFace::moren) << "one look is not enough";
    w.hold(tool, at, 0.15);
    EXPECT_EQ(yang->GetNowFace(), CharacterFace::huazhuang);
    EXPECT_EQ(playing("huaZhuang"), 1);
    EXPECT_EQ(w.smokes(), 1);
    // Held on: no further smoke comes out.
    int puffs = 1;
    // Counts rises in the number of active smokes instead of comparing totals, because a smoke
    // that ends would hide a later one. A fall is clamped to 0: counts of 1, 0, 1 add one puff,
    // while 1, 0, 0 add none. Holding for kStep runs one step, so no frame goes unseen.
    for (int frame = 0, before = w.smokes(); frame < 40; ++frame) {
        w.hold(tool, at, MakeUpWorld::kStep);
        puffs += std::max(0, w.smokes() - before);
        before = w.smokes();
    }
    EXPECT_EQ(puffs, 1) << "made up once";
}

// One case: the face the character starts with, where the tip is held and for how long, and
// whether that should make it up.
struct NoMakeUp {
    const char* name;
    float dx;     // the tip's distance from the head's point, in x
    double held;  // how long it stays there
    CharacterFace face;
    bool madeUp;
};

class MakeUpCases : public ::testing::TestWithParam<NoMakeUp> {};

// The wanted face is set before the finger takes the tool, so the first look already meets it.
TEST_P(MakeUpCases, OnlyAnAwakePlainFaceWithinReachForTwoLooks) {
    const NoMakeUp c = GetParam();
    MakeUpWorld w;
    Character* yang = w.character("Yang", {0, -3, 0});
    yang->ChangeFace(c.face);
    HuaZhuang* tool = w.tool({5, -3, 0});
    const eng::Vector3 at = MakeUpWorld::headOf(yang) + eng::Vector3(c.dx, 0, 0);
    w.take(tool, at);
    w.hold(tool, at, c.held);
    // Moving off before the second look is what makes the 0.1 s case a pass: at 0.2 s the tip is 5
    // units from the head. Once made up, the tool has left the finger and this call just lets time
    // run. The longest case takes about 1 s in all, less than the 1.5 s face, so the make-up face
    // is still showing when it is checked.
    w.hold(tool, {5, 1, 0}, 0.5);  // then away
    // The face alone cannot decide it: the "madeUp" case starts with the make-up face and must
    // still count as not made up. The smoke tells the two apart.
    EXPECT_EQ(yang->GetNowFace() == CharacterFace::huazhuang && w.smokes() == 1, c.madeUp);
    if (!c.madeUp) {
        EXPECT_EQ(yang->GetNowFace(), c.face);
        EXPECT_EQ(w.smokes(), 0);
    }
}

// The values sit on both sides of each limit: 0.1 s and 0.3 s around the second look, 0.99 and
// 1.01 around a reach of one unit.
INSTANTIATE_TEST_SUITE_P(Heads, MakeUpCases,
                         ::testing::Values(NoMakeUp{"held", 0.0f, 0.3, CharacterFace::moren, true},
                                           NoMakeUp{"quickerPass", 0.0f, 0.1, CharacterFace::moren, false},
                                           NoMakeUp{"asleep", 0.0f, 0.5, CharacterFace::shuijiao, false},
                                           NoMakeUp{"madeUp", 0.0f, 0.5, CharacterFace::huazhuang, false},
                                           NoMakeUp{"reach101", 1.01f, 0.5, CharacterFace::moren, false},
                                           NoMakeUp{"reach099", 0.99f, 0.5, CharacterFace::moren, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The heads are at x 0 and 0.2 and the tip at 0.1, so sideways distance cannot decide. The tip is
// given the back head's depth, 0.5, yet the front one at -0.5 must win: the smaller z counts, not
// the shorter distance in space.
TEST(MakeUp, TheHeadNearerTheViewerIsChosen) {
    MakeUpWorld w;
    Character* back = w.character("Back", {0, -3, 0.5f});
    Character* front = w.character("Front", {0.2f, -3, -0.5f});
    HuaZhuang* tool = w.tool({5, -3, 0});
    const eng::Vector3 at = MakeUpWorld::headOf(back) + eng::Vector3(0.1f, 0, 0);
    w.take(tool, at);
    w.hold(tool, at, 0.3);
    EXPECT_EQ(front->GetNowFace(), CharacterFace::huazhuang);
    EXPECT_EQ(back->GetNowFace(), CharacterFace::moren);
}

TEST(MakeUp, ACharacterWaitingInTheTrayIsNotMadeUp) {
    MakeUpWorld w;
    Character* yang = w.character("Yang", {0, -3, 0});
    eng::GameObject* tray = w.world().create("BanShi");
    tray->addComponent<BanShi>();
    w.step();
    // Hanging under the BanShi object is the one thing that differs from a head that would be made
    // up: the tip is 0.3 away and stays for 0.5 s. The head's position is read after the change of
    // parent.
    yang->transform()->setParent(tray->transform());
    HuaZhuang* tool = w.tool({5, -3, 0});
    const eng::Vector3 at = MakeUpWorld::headOf(yang) + eng::Vector3(0.3f, 0, 0);
    w.take(tool, at);
    w.hold(tool, at, 0.5);
    EXPECT_EQ(yang->GetNowFace(), CharacterFace::moren);
    EXPECT_TRUE(tool->touchOn) << "still in the finger";
}

// Held items hang under the hand's holder, not straight under the arm.
static bool heldBy(const tt::HuaZhuang* tool, const tt::CharacterHand* hand) {
    // Climbs from the tool's parent to the root, so it does not matter how many holders lie
    // between tool and hand. A tool with no parent is held by nobody.
    for (const eng::Transform* t = tool->transform()->parent(); t; t = t->parent())
        if (t == hand->transform()) return true;
    return false;
}

// Follows one tool from the touch through the make-up to the end of the face. Nothing here lifts
// the finger, so every change after the hold comes from the tool itself.
TEST(MakeUp, AfterwardsTheNearerHandHoldsItQuietAndOtherFacesWaitForTheMakeUpFace) {
    MakeUpWorld w;
    Character* yang = w.character("Yang", {0, -3, 0});
    HuaZhuang* tool = w.tool({5, -3, 0});
    // The tip right of the face, nearer the right hand.
    const eng::Vector3 at = MakeUpWorld::headOf(yang) + eng::Vector3(0.5f, 0, 0);
    w.take(tool, at);
    ASSERT_TRUE(tool->effect && tool->effect->activeSelf()) << "sparkling while held";
    EXPECT_EQ(playing("click1"), 1) << "its drag sound loops while held";
    // The item is kept from before the make-up, so the check afterwards asks about the same sound
    // even if the tool has let go of it.
    const eng::Handle<AudioSourceItem> drag(tool->sourceItem.item());
    ASSERT_TRUE(sounds(drag));
    EXPECT_EQ(TouchFrame::Instance()->fingerCount, 1);
    w.hold(tool, at, 0.3);

    // Both hands would accept the tool, so the choice rests on distance: the tip is at x 0.5,
    // level with "RArm" and one unit across from "LArm".
    EXPECT_TRUE(heldBy(tool, MakeUpWorld::hand(yang, "RArm")));
    EXPECT_EQ(MakeUpWorld::hand(yang, "RArm")->itemCount, 1);
    EXPECT_EQ(MakeUpWorld::hand(yang, "LArm")->itemCount, 0);
    EXPECT_FALSE(sounds(drag)) << "the drag sound stopped";
    EXPECT_FALSE(tool->effect->activeSelf());
    EXPECT_EQ(TouchFrame::Instance()->fingerCount, 0);
    EXPECT_FALSE(tool->touchOn);
    EXPECT_EQ(tool->FingerID, -1);
    EXPECT_FALSE(tool->isHitAllVessel) << "no toy drop";

    // A refused change returns 0; an accepted one returns a value above 0, as the last test
    // checks.
    EXPECT_EQ(yang->ChangeFace(CharacterFace::xiao), 0.0f) << "other faces are refused";
    EXPECT_EQ(yang->GetNowFace(), CharacterFace::huazhuang);
    // The face began at the second look, before the 0.3 s hold was over, so a further 1.5 s takes
    // it past its end. The plain face must then return without being asked for.
    w.seconds(MakeUpWorld::kFaceSeconds);
    EXPECT_EQ(yang->GetNowFace(), CharacterFace::moren);
    EXPECT_TRUE(yang->canChangeFace);
    EXPECT_TRUE(heldBy(tool, MakeUpWorld::hand(yang, "RArm"))) << "still held";
}

TEST(MakeUp, APlainReleaseIsTheToyDrop) {
    MakeUpWorld w;
    w.character("Yang", {0, -3, 0});
    HuaZhuang* tool = w.tool({5, -3, 0});
    // Five units from the character no head is in reach, so half a second of looks finds nothing
    // and the tool stays in the finger until it is lifted.
    w.take(tool, {5, 0, 0});
    w.hold(tool, {5, 0, 0}, 0.5);
    const eng::Handle<AudioSourceItem> drag(tool->sourceItem.item());
    ASSERT_TRUE(sounds(drag));
    w.lift(tool);
    EXPECT_FALSE(sounds(drag)) << "the drag sound stopped";
    EXPECT_FALSE(tool->effect->activeSelf());
    w.seconds(2.0);
    EXPECT_EQ(tool->transform()->parent(), w.floor()->transform());
    EXPECT_NEAR(tool->transform()->position().y, -3.0f, 0.05f) << "it fell to the floor line";
}

// Two ways for the hand-over to fail: the character has no hands, or the tool may not hit
// characters.
struct NoHand {
    const char* name;
    bool hands;
    bool canHitCharacter;
};

class MakeUpWithoutHand : public ::testing::TestWithParam<NoHand> {};

TEST_P(MakeUpWithoutHand, TheToolLandsInsteadOfHangingInTheAir) {
    MakeUpWorld w;
    Character* yang = w.character("Yang", {0, -3, 0}, GetParam().hands);
    HuaZhuang* tool = w.tool({5, -3, 0});
    tool->canHitCharacter = GetParam().canHitCharacter;
    const eng::Vector3 at = MakeUpWorld::headOf(yang) + eng::Vector3(0.3f, 0, 0);
    w.take(tool, at);
    w.hold(tool, at, 0.3);
    // The make-up itself does not depend on a hand, so it must have happened before the landing is
    // checked.
    EXPECT_EQ(yang->GetNowFace(), CharacterFace::huazhuang);
    // The tool is let go near head height, y -0.7, and has 2.3 units to fall to the floor line; 3
    // s leaves ample time.
    w.seconds(3.0);
    EXPECT_EQ(tool->transform()->parent(), w.floor()->transform());
    EXPECT_NEAR(tool->transform()->position().y, -3.0f, 0.05f) << "it fell to the floor line";
}

INSTANTIATE_TEST_SUITE_P(Hands, MakeUpWithoutHand,
                         ::testing::Values(NoHand{"noHandSlot", false, true},
                                           NoHand{"canHitCharacterOff", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The face armature lacks "huazhuang", so no make-up animation can end and release the face. It
// must be free again after half a second, shown by "xiao", which the armature does have, being
// accepted.
TEST(MakeUp, AMissingMakeUpFaceNeverLocksTheFace) {
    MakeUpWorld w;
    Character* yang = w.character("Yang", {0, -3, 0}, true, false);
    HuaZhuang* tool = w.tool({5, -3, 0});
    const eng::Vector3 at = MakeUpWorld::headOf(yang) + eng::Vector3(0.3f, 0, 0);
    w.take(tool, at);
    w.hold(tool, at, 0.3);
    w.seconds(0.5);
    EXPECT_TRUE(yang->canChangeFace);
    EXPECT_GT(yang->ChangeFace(CharacterFace::xiao), 0.0f);
}
