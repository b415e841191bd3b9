// Press and release on a collider button through the real input path: the click distance, the
// busy flag, the click sound and the UI rule, and the collider it adds for itself.
#include <gtest/gtest.h>

#include "ButtonsWorld.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/framework/core/MyCollButton.h"

using buttonstest::ButtonsWorld;
using buttonstest::kCentre;
using buttonstest::rightOf;

namespace {

// A UI panel covers screen x 720..760 (world x 0.8..1.2), inside the button's box (x -2..2).
const eng::Vector2 kOnUi{730.0f, 360.0f};

// One row of the table. The defaults describe a free button pressed and released at the screen
// centre, and the expected counts start at 0, so a row names only what differs. The rows use
// designated initializers, which must follow the order of the fields here: moving a field can stop
// the table from compiling.
struct PressCase {
    const char* name;
    bool canClickAtPress = true;
    bool canClickAtRelease = true;
    bool ignoreUI = false;
    bool clickPlaySound = true;
    eng::Vector2 down = kCentre;
    float dx = 0;  // world units from the press to the release
    // Expected:
    int downs = 0, ups = 0, clicks = 0, sounds = 0;
};

class PressAndRelease : public ::testing::TestWithParam<PressCase> {};

TEST_P(PressAndRelease, RaisesTheEventsOfTheTable) {
    const PressCase& c = GetParam();
    ButtonsWorld w;
    w.uiPanel({740.0f, 360.0f}, {40.0f, 720.0f});
    eng::GameObject* object = w.world.create("Button");
    // The depth differs from both 0 and the camera's -10, so the check of clickPos_W.z can tell
    // where the value came from.
    object->transform()->setPosition({0, 0, 2.5f});
    // The button adds a collider of one unit, which the scale widens to 4: pixels 440 to 840
    // around the centre. All presses and releases of the table fall inside it.
    object->transform()->setLocalScale({4, 4, 1});
    auto* button = object->addComponent<tt::MyCollButton>();
    button->canClick = c.canClickAtPress;
    button->ignoreUI = c.ignoreUI;
    button->clickPlaySound = c.clickPlaySound;
    int downs = 0, ups = 0, clicks = 0;
    auto s1 = button->OnMouseDown_.subscribe([&] { ++downs; });
    auto s2 = button->OnMouseUp_.subscribe([&] { ++ups; });
    auto s3 = button->OnMouseClick.subscribe([&] { ++clicks; });
    w.world.step();  // the button starts and adds its collider

    w.press(c.down);
    // Checked before the release, since the sound belongs to the press and not to the click: a
    // press that ends too far away has still made it.
    EXPECT_EQ(w.clickSoundsPlaying(), c.sounds);
    // The flag changes while the pointer is held, so a row can tell the check at the press from
    // the one at the release. A click needs the button free at both.
    button->canClick = c.canClickAtRelease;
    const eng::Vector2 up = rightOf(c.down, c.dx);
    w.release(up);

    EXPECT_EQ(downs, c.downs);
    EXPECT_EQ(ups, c.ups);
    EXPECT_EQ(clicks, c.clicks);
    // The click position is compared only when a click is expected, as otherwise no value is
    // promised.
    if (c.clicks) {
        const eng::Vector3 expected = w.camera->screenToWorldPoint({up, 0});
        EXPECT_EQ(eng::Input::current().mousePosition(), up);
        EXPECT_NEAR(button->clickPos_W.x, expected.x, 1e-4);
        EXPECT_NEAR(button->clickPos_W.y, expected.y, 1e-4);
        EXPECT_FLOAT_EQ(button->clickPos_W.z, 2.5f);  // the button's own depth, not the camera's
    }
}

// The limit is exclusive: 0.29 units, released at pixel 669, still clicks, and 0.3 does not. The
// sign of the distance makes no difference. For the panel over pixels 720 to 760, a press at 730
// moved by -0.2 ends at 710, just off it, and a move of 0.9 from the centre ends at 730, on it,
// where even the release goes unseen.
INSTANTIATE_TEST_SUITE_P(
    MyCollButton, PressAndRelease,
    ::testing::Values(
        PressCase{.name = "Distance029Clicks", .dx = 0.29f, .downs = 1, .ups = 1, .clicks = 1, .sounds = 1},
        PressCase{
            .name = "Distance03DoesNotClick", .dx = 0.3f, .downs = 1, .ups = 1, .clicks = 0, .sounds = 1},
        PressCase{.name = "LeftwardsToo", .dx = -0.29f, .downs = 1, .ups = 1, .clicks = 1, .sounds = 1},
        PressCase{.name = "BusyGivesOnlyUpAndNoSound",
                  .canClickAtPress = false,
                  .canClickAtRelease = false,
                  .ups = 1,
                  .sounds = 0},
        // A refused press never ends in a click, even when the button is free again by the release.
        PressCase{.name = "BusyPressFreedBeforeReleaseDoesNotClick",
                  .canClickAtPress = false,
                  .canClickAtRelease = true,
                  .ups = 1,
                  .sounds = 0},
        PressCase{.name = "FreedDuringPressStillClicks",
                  .canClickAtPress = true,
                  .canClickAtRelease = false,
                  .downs = 1,
                  .ups = 1,
                  .clicks = 0,
                  .sounds = 1},
        PressCase{.name = "SilentButton", .clickPlaySound = false, .downs = 1, .ups = 1, .clicks = 1},
        PressCase{.name = "PressOverUiPlaysTheSoundAndRaisesNothing", .down = kOnUi, .sounds = 1},
        // Pressed over the UI, released just off it: the release is seen, but it is no click.
        PressCase{
            .name = "PressOverUiReleasedOffItIsNoClick", .down = kOnUi, .dx = -0.2f, .ups = 1, .sounds = 1},
        PressCase{.name = "IgnoreUiRaisesDespiteTheUi",
                  .ignoreUI = true,
                  .down = kOnUi,
                  .dx = 0.1f,
                  .downs = 1,
                  .ups = 1,
                  .clicks = 1,
                  .sounds = 1},
        PressCase{.name = "ReleaseOverUiRaisesNothing",
                  .dx = 0.9f,
                  .downs = 1,
                  .ups = 0,
                  .clicks = 0,
                  .sounds = 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Three objects: one without a collider, one with a flat one and one with a box. A 2D collider
// counts as a collider too, so only the bare object may gain a box.
TEST(MyCollButton, AddsABoxColliderOnlyWhenTheObjectHasNoCollider) {
    ButtonsWorld w;
    auto* bare = w.world.add<tt::MyCollButton>("Bare");
    eng::GameObject* flat = w.world.create("Flat");
    flat->addComponent<eng::BoxCollider2D>();
    flat->addComponent<tt::MyCollButton>();
    eng::GameObject* boxed = w.world.create("Boxed");
    boxed->addComponent<eng::BoxCollider>();
    boxed->addComponent<tt::MyCollButton>();
    EXPECT_EQ(bare->gameObject()->getComponent<eng::BoxCollider>(), nullptr);  // added when it starts
    w.world.step();
    EXPECT_NE(bare->gameObject()->getComponent<eng::BoxCollider>(), nullptr);
    EXPECT_EQ(flat->getComponent<eng::BoxCollider>(), nullptr);
    // Exactly one, so the button has kept the box that was there and not put a second beside it.
    EXPECT_EQ(boxed->getComponents<eng::BoxCollider>().size(), 1u);
}

TEST(MyCollButton, ALoneButtonClicksWithTheDefaultsFromSceneData) {
    ButtonsWorld w;
    // The scene data gives only the type of the component, so the values checked below are the
    // defaults of the class. Changing one of them changes each scene button that doesn't set it.
    eng::Scene* scene = w.world.loadScene("Buttons", nlohmann::json::parse(R"({"objects": [
        {"name": "Door", "position": [0, 0, 1], "components": [{"type": "MyCollButton"}]}]})"),
                                          true);
    ASSERT_NE(scene, nullptr);
    auto* button = w.world.find("Door")->getComponent<tt::MyCollButton>();
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->canClick);
    EXPECT_FALSE(button->ignoreUI);
    EXPECT_TRUE(button->clickPlaySound);
    EXPECT_FLOAT_EQ(button->canClickDis, 0.3f);
    int clicks = 0;
    auto s = button->OnMouseClick.subscribe([&] { ++clicks; });
    // The button needs this step to add its collider; before that the pointer has nothing to hit.
    w.world.step();
    // Pressed and released at the same point, a distance of 0. The screen centre is world (0, 0),
    // where the door stands.
    w.gesture(kCentre, kCentre);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
