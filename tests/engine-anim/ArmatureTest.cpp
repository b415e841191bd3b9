// Armatures: data loading and refusal, bone and slot objects, play counts and events, fade-in,
// go-to-progress, backward play and slot displays.
#include <gtest/gtest.h>

#include "engine/anim/Armature.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/TestWorld.h"

using namespace eng;

namespace {

// Each test starts with a new world holding one "Lamp" with the Swing sample, and with both
// armature events written to one list, so their order can be checked as well as their number.
struct ArmatureWorld : ::testing::Test {
    // A step lasts 0.1 seconds. The animation "swing" lasts 0.5 seconds, so five steps play it
    // once and one step is a fifth of it.
    TestWorld world{0.1};
    Armature* armature = nullptr;
    std::vector<std::string> events;
    // Declared after the world, so they are destroyed before it.
    Subscription onComplete, onLoop;

    void SetUp() override {
        GameObject* o = world.create("Lamp");
        armature = o->addComponent<Armature>();
        armature->setData(Resources::load<ArmatureData>("EngineSamples/Swing"));
        onComplete = armature->completeEvent().subscribe(
            [this](const std::string& n) { events.push_back("complete:" + n); });
        onLoop = armature->loopCompleteEvent().subscribe(
            [this](const std::string& n) { events.push_back("loop:" + n); });
    }
    // The arm turns from 0 to 90 degrees over "swing", so this angle shows the position in the
    // animation: 45 is halfway.
    float armAngle() const { return armature->boneObject("arm")->transform()->localEulerAngles().z; }
    int count(const std::string& e) const {
        return static_cast<int>(std::count(events.begin(), events.end(), e));
    }
};

}  // namespace

// The bones form a chain of child objects, and the slot's renderer sits on an object below its
// bone.
TEST_F(ArmatureWorld, BuildsBoneAndSlotObjectsWithSprites) {
    ASSERT_TRUE(armature->data());
    GameObject* head = world.find("Lamp/root/arm/head");
    ASSERT_TRUE(head);
    EXPECT_NEAR(head->transform()->localPosition().y, 0.6f, 1e-6f);
    SpriteRenderer* bulb = armature->slotRenderer("bulb");
    ASSERT_TRUE(bulb);
    EXPECT_EQ(bulb->gameObject()->parent(), head);
    ASSERT_TRUE(bulb->sprite());
    EXPECT_EQ(bulb->sprite()->resourcePath(), "EngineSamples/SwingParts/bulb_off");
    EXPECT_LT(armature->slotRenderer("base")->sortingOrder(), bulb->sortingOrder());
    EXPECT_EQ(Armature::findIn(world.find("Lamp")), armature);
    EXPECT_TRUE(armature->hasAnimation("swing"));
    EXPECT_FALSE(armature->hasAnimation("dance"));
    EXPECT_FLOAT_EQ(armature->duration("swing"), 0.5f);  // 5 frames at 10 per second
}

TEST_F(ArmatureWorld, PlayCounts) {
    struct Case {
        const char* name;
        int playTimes;
        // Where a count ends the play, this allows at least one step more than the rounds need:
        // three rounds of "swing" take 15 steps and the row gives 16. The extra step keeps
        // rounding in the summed time from deciding the result.
        int frames;
        // The loop event also fires for the last round, so a single play gives one loop and one
        // complete, and an endless play gives loops only.
        int loops;
        int completes;
        bool playing;
    };
    const Case cases[] = {
        {"swing", -1, 6, 1, 1, false},                                // the animation's own count: once
        {"swing", 3, 16, 3, 1, false}, {"swing", 0, 31, 6, 0, true},  // endless
        {"idle", -1, 35, 3, 0, true},                                 // idle is endless by default
        {"blink", -1, 9, 2, 1, false},
    };
    for (const auto& c : cases) {
        // The rows share one armature, so events of the previous row must not be counted. An
        // endless animation still running from that row is replaced by the next play().
        events.clear();
        ASSERT_TRUE(armature->play(c.name, c.playTimes));
        world.step(c.frames);
        EXPECT_EQ(count(std::string("loop:") + c.name), c.loops) << c.name << " " << c.playTimes;
        EXPECT_EQ(count(std::string("complete:") + c.name), c.completes) << c.name << " " << c.playTimes;
        EXPECT_EQ(armature->isPlaying(), c.playing) << c.name << " " << c.playTimes;
    }
    // Once complete, the last pose stays.
    armature->play("swing", 1);
    // Eight steps go three beyond the end of the animation, so the values below show a held pose
    // and not a passing one.
    world.step(8);
    EXPECT_NEAR(armAngle(), 90.0f, 1e-3f);
    EXPECT_NEAR(armature->boneObject("arm")->transform()->localPosition().x, 1.0f, 1e-5f);
    EXPECT_NEAR(armature->boneObject("head")->transform()->localScale().x, 2.0f, 1e-5f);
}

TEST_F(ArmatureWorld, UnknownNameLogsAndKeepsPlaying) {
    armature->play("idle");
    LogCapture log;
    // A refused name must leave the running state untouched, not stop it first.
    EXPECT_FALSE(armature->play("dance"));
    EXPECT_TRUE(log.contains("dance"));
    EXPECT_EQ(armature->lastAnimationName(), "idle");
    EXPECT_TRUE(armature->isPlaying());
}

TEST_F(ArmatureWorld, FadeInChangesTheNameAtOnceAndFadesTheSameGroupOut) {
    armature->play("idle");
    world.step(3);
    armature->fadeIn("swing", 0.2f, 1, 0, "");
    EXPECT_EQ(armature->lastAnimationName(), "swing");
    // Both animations exist during the fade, the old one first in the list and the new one last.
    ASSERT_EQ(armature->states().size(), 2u);
    EXPECT_TRUE(armature->states()[0].fadingOut);
    world.step(1);
    // The fade takes 0.2 seconds, so after one step of 0.1 the weight is half.
    EXPECT_NEAR(armature->states().back().weight(), 0.5f, 1e-4f);
    world.step(1);
    ASSERT_EQ(armature->states().size(), 1u);  // the idle has faded out
    EXPECT_EQ(armature->states()[0].name, "swing");

    // A state of another group keeps playing.
    armature->play("idle");
    // The group name differs from that of "idle", so this fade does not push the idle out as the
    // one above did.
    armature->fadeIn("blink", 0.2f, 1, 0, "lights");
    // Three steps are longer than the 0.2 second fade, so an idle that was fading out would be
    // gone by now.
    world.step(3);
    EXPECT_EQ(armature->states().size(), 2u);
    world.step(3);
    EXPECT_EQ(count("complete:blink"), 1);
    EXPECT_EQ(count("complete:idle"), 0);
}

TEST_F(ArmatureWorld, GoToProgressAndStop) {
    // Half of the 90 degree swing is 45. The pose is set by the call itself, before a step is
    // taken.
    EXPECT_TRUE(armature->gotoAndStopByProgress("swing", 0.5f));
    EXPECT_NEAR(armAngle(), 45.0f, 1e-3f);  // posed at once
    EXPECT_FALSE(armature->isPlaying());
    world.step(10);
    EXPECT_NEAR(armAngle(), 45.0f, 1e-3f);
    EXPECT_TRUE(events.empty());

    armature->gotoAndStopByFrame("swing", 1);
    // Frame 1 of 5 is a fifth of the way: 90 / 5 = 18 degrees.
    EXPECT_NEAR(armAngle(), 18.0f, 1e-3f);
    armature->gotoAndPlayByProgress("swing", 0.6f, 1);
    // Starting at 0.6 leaves 0.2 of the 0.5 seconds, which is two steps. The comparison also fixes
    // the order: the loop event comes before the complete event.
    world.step(2);
    EXPECT_EQ(events, (std::vector<std::string>{"loop:swing", "complete:swing"}));
}

TEST_F(ArmatureWorld, BackwardPlayFromAProgressCompletesAtTimeZero) {
    struct Case {
        float progress;
        int framesToComplete;
    };
    // Backward play has only the part before the start point to cover: 0.6 of five frames is three
    // steps. A progress below zero has nothing left to play and completes on the first step.
    for (const Case& c : {Case{1.0f, 5}, Case{0.6f, 3}, Case{-2.0f, 1}}) {
        events.clear();
        armature->stop();
        ASSERT_TRUE(armature->playBackward("swing", c.progress, 1));
        // For -2 the formula would ask for -180 degrees, which is no pose of this animation, so
        // the start pose is checked for positive values only.
        if (c.progress > 0) {
            EXPECT_NEAR(armAngle(), 90.0f * c.progress, 1e-3f);
        }
        // Stopping one step short shows that completion comes exactly on the expected step and not
        // earlier.
        world.step(c.framesToComplete - 1);
        EXPECT_EQ(count("complete:swing"), 0) << c.progress;
        world.step(1);
        EXPECT_EQ(count("complete:swing"), 1) << c.progress;
        EXPECT_NEAR(armAngle(), 0.0f, 1e-3f);
        EXPECT_FALSE(armature->isPlaying());
    }
    // The armature's own negative time scale plays backward too; 0 freezes.
    armature->gotoAndPlayByProgress("swing", 1.0f, 1);
    armature->setTimeScale(0);
    world.step(5);
    EXPECT_NEAR(armAngle(), 90.0f, 1e-3f);
    armature->setTimeScale(-2);
    // The last row of the loop above left a "complete:swing" in the list, which would make the
    // count two.
    events.clear();
    // At a scale of -2 the 0.5 seconds run back in 0.25, so the third step passes time zero.
    world.step(3);
    EXPECT_EQ(count("complete:swing"), 1);
}

TEST_F(ArmatureWorld, CompleteHandlerCanPlayTheNextAnimation) {
    // This handler runs alongside the fixture's own and starts a new animation while the complete
    // event is still being delivered, so play() has to work from inside the event.
    Subscription next = armature->completeEvent().subscribe([this](const std::string& name) {
        if (name == "swing") armature->play("idle", 0);
    });
    armature->play("swing");
    world.step(6);
    EXPECT_EQ(armature->lastAnimationName(), "idle");
    EXPECT_TRUE(armature->isPlaying());
}

TEST_F(ArmatureWorld, SlotDisplayByIndexAndByTimeline) {
    SpriteRenderer* bulb = armature->slotRenderer("bulb");
    // Index 0 is the unlit bulb seen at the start and 1 the lit one; -1 shows nothing, which
    // leaves the renderer without a sprite.
    EXPECT_TRUE(armature->setSlotDisplayIndex("bulb", 1));
    EXPECT_EQ(bulb->sprite()->resourcePath(), "EngineSamples/SwingParts/bulb_on");
    EXPECT_TRUE(armature->setSlotDisplayIndex("bulb", -1));
    EXPECT_FALSE(bulb->sprite());
    EXPECT_FALSE(armature->setSlotDisplayIndex("nose", 0));

    armature->play("blink", 1);
    // No step has been taken: play() applies the first key of the timeline at once and replaces
    // the -1 set by hand.
    EXPECT_EQ(armature->slotDisplayIndex("bulb"), 1);
    world.step(2);
    EXPECT_EQ(armature->slotDisplayIndex("bulb"), 0);
    world.step(2);
    // By 0.4 seconds the same timeline has also brought the slot's colour to half opacity.
    EXPECT_NEAR(bulb->color().a, 0.5f, 1e-4f);
}

TEST(ArmatureData, InvalidFilesAreRefusedWithAReason) {
    using nlohmann::json;
    // Apart from the empty bone list, each entry is a small file with one rule broken. A bone's
    // parent has to be listed before it, and slots and timelines may name only bones that exist.
    const std::pair<const char*, json> cases[] = {
        {"no bones", json{{"bones", json::array()}}},
        {"parent after child", json::parse(R"({"bones":[{"name":"a","parent":"b"},{"name":"b"}]})")},
        {"slot on a missing bone",
         json::parse(R"({"bones":[{"name":"a"}],"slots":[{"name":"s","bone":"x"}]})")},
        {"timeline on a missing bone",
         json::parse(
             R"({"bones":[{"name":"a"}],"animations":[{"name":"n","duration":1,"bones":[{"bone":"q"}]}]})")},
        {"negative duration",
         json::parse(R"({"bones":[{"name":"a"}],"animations":[{"name":"n","duration":-1}]})")},
        {"text for a number", json::parse(R"({"bones":[{"name":"a","x":"left"}]})")},
        {"displays not a list",
         json::parse(R"({"bones":[{"name":"a"}],"slots":[{"name":"s","bone":"a","displays":"x"}]})")},
    };
    for (const auto& [name, j] : cases) {
        std::string error;
        EXPECT_FALSE(ArmatureData::parse(j, error)) << name;
        // Only the presence of a reason is checked, so the wording of the messages can change
        // freely.
        EXPECT_FALSE(error.empty()) << name;
    }
}
