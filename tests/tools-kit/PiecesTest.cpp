// The kit's per-frame pieces over stepped frames: buttons on sprites and colliders, drags, the
// camera follower and its clamps, the shake, the pulses and spins, the fades, the timed destroy,
// the camera fitting and the background scene loader.
#include <gtest/gtest.h>

#include <cmath>

#include "KitWorld.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIImage.h"
#include "game/tools/kit/CameTaget.h"
#include "game/tools/kit/Destroy.h"
#include "game/tools/kit/LoadingPanel.h"
#include "game/tools/kit/LoadingScene.h"
#include "game/tools/kit/ModelButton.h"
#include "game/tools/kit/ModelDrag.h"
#include "game/tools/kit/ShakeCamera.h"
#include "game/tools/kit/SpriteAlpha.h"
#include "game/tools/kit/SpriteButton.h"
#include "game/tools/kit/Translate.h"
#include "game/tools/kit/UIChange.h"
#include "game/tools/kit/scale.h"
#include "game/tools/kit/scenename.h"

using kittest::KitWorld;
using kittest::screenOf;
namespace kit = tt::kit;

namespace {

// Adds a button two units wide, so it covers x - 1 to x + 1. The listener keeps a reference to
// fired, which must therefore live for as long as clicks can reach the button.
kit::SpriteButton* spriteButton(KitWorld& w, const std::string& name, float x, int order, int& fired) {
    auto* sr = w.sprite(name, x, 0.0f, 0.0f, 2.0f, order);
    auto* b = sr->gameObject()->addComponent<kit::SpriteButton>();
    b->MyOnClick.addListener([&fired] { ++fired; });
    return b;
}

}  // namespace

// On the x axis Seal3 covers -1 to 1, Seal5 covers -0.5 to 1.5 and Lone covers -5 to -3. The first
// two overlap between -0.5 and 1, where only the higher sorting order may fire.
TEST(SpriteButton, OnlyTheTopOfOverlappingButtonsFiresAndALoneLowOneStillFires) {
    KitWorld w;
    int low = 0, high = 0, lone = 0;
    spriteButton(w, "Seal3", 0.0f, 3, low);
    auto* top = spriteButton(w, "Seal5", 0.5f, 5, high);
    spriteButton(w, "Lone", -4.0f, 1, lone);
    w.world.step();

    w.click(screenOf(0.3f, 0.0f));  // over both seals
    EXPECT_EQ(high, 1);
    EXPECT_EQ(low, 0);
    // At -0.8 the pointer is left of Seal5's edge at -0.5, so the lower button gets the click
    // although a higher one stands beside it.
    w.click(screenOf(-0.8f, 0.0f));  // over the order-3 seal only
    EXPECT_EQ(low, 1);
    // A button elsewhere with a higher order does not block a lone low one.
    w.click(screenOf(-4.0f, 0.0f));
    EXPECT_EQ(lone, 1);
    EXPECT_EQ(high, 1);

    // Once the top seal is gone the one below fires where both stood.
    eng::destroy(top->gameObject());
    // A frame passes between the destroy and the click, so the click meets a world without the top
    // seal and low goes from 1 to 2.
    w.world.step();
    w.click(screenOf(0.3f, 0.0f));
    EXPECT_EQ(low, 2);
}

// The shake works with offsets from the position held when it starts. A step of 1/50 s makes the
// 20 checked frames last 0.4 s, inside the 0.5 s shake, and the 0.2 s after them carries the time
// past its end.
TEST(ShakeCamera, ShakesAboutItsStartAndEndsThereExactly) {
    KitWorld w;
    // A fixed seed gives the same offsets on each run.
    eng::Random::seed(7);
    eng::GameObject* rocket = w.world.create("Rocket");
    rocket->transform()->setPosition({2.5f, 1.25f, 0.5f});
    auto* shake = rocket->addComponent<kit::ShakeCamera>();
    w.world.step();
    shake->Shake(0.5f);
    bool moved = false;
    for (int i = 0; i < 20; ++i) {
        w.world.step();
        const eng::Vector3 d = rocket->transform()->position() - eng::Vector3(2.5f, 1.25f, 0.5f);
        // Without this flag a shake that never moved the object would pass the distance limit
        // below.
        moved = moved || glm::length(d) > 0.0f;
        EXPECT_LE(glm::length(d), 1.0f / 3.0f + 1e-4f);  // one offset at a time, never summed
    }
    EXPECT_TRUE(moved);
    w.world.stepSeconds(0.2);
    EXPECT_FALSE(shake->isShake);
    // The comparison is exact, so the start position has to be put back as it was; undoing offsets
    // by subtraction could leave a rounding error.
    EXPECT_EQ(rocket->transform()->position(), eng::Vector3(2.5f, 1.25f, 0.5f));

    // A second shake after the object was moved starts and ends where it now stands.
    rocket->transform()->setPosition({-1.0f, 0.0f, 0.0f});
    // The start is taken afresh on each call. A start kept from the first shake would throw the
    // object back to x 2.5.
    shake->Shake(0.1f);
    w.world.stepSeconds(0.3);
    EXPECT_EQ(rocket->transform()->position(), eng::Vector3(-1.0f, 0.0f, 0.0f));
}

// The first call adds the component to the main camera and logs it; later calls return the same
// component. The log count is read before the second call, so it belongs to the first one alone.
TEST(ShakeCamera, GetInstancePutsOneOnTheMainCameraOnce) {
    KitWorld w;
    kit::ShakeCamera* a = kit::ShakeCamera::GetInstance();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->gameObject(), w.camera->gameObject());
    EXPECT_EQ(w.logged("震动的物体是相机"), 1);
    EXPECT_EQ(kit::ShakeCamera::GetInstance(), a);
    w.world.step();
    // Setting the two fields by hand starts a shake just as Shake() does, and it too must end at
    // the camera's own place, with z still -10.
    a->isShake = true;
    a->time = 0.2f;
    w.world.stepSeconds(0.5);
    EXPECT_EQ(w.camera->transform()->position(), eng::Vector3(0, 0, -10));
}

// The follower adds its offset to the target's x and z, but takes its height from where the camera
// itself stood: 2.0 + 0.5 = 2.5. When x passes a limit, x stops there and y and z become 0 and
// -10.
TEST(CameTaget, FollowsWithoutDriftAndClampsToYZeroZMinusTen) {
    KitWorld w;
    eng::GameObject* crate = w.world.create("Crate");
    eng::GameObject* cam = w.world.create("MonitorCam");
    cam->transform()->setPosition({0, 2.0f, -5});
    auto* follow = cam->addComponent<kit::CameTaget>();
    follow->Target = crate->transform();
    follow->offset = {1.0f, 0.5f, -7.0f};
    struct Case {
        float crateX;
        eng::Vector3 expected;
    };
    // The order of the rows matters because one camera runs through them all. With the crate at
    // -1.5 the sum is -0.5, below the limit of -0.3; at 88.5 it is 89.5, above 89.35. The last row
    // comes after clamped ones to show that the clamp did not overwrite the stored height.
    const Case cases[] = {
        {3.0f, {4.0f, 2.5f, -7.0f}},     // beside the target, at base height + offset
        {10.0f, {11.0f, 2.5f, -7.0f}},   // still the same height after many frames
        {-1.5f, {-0.3f, 0.0f, -10.0f}},  // past the left limit
        {-5.0f, {-0.3f, 0.0f, -10.0f}},
        {88.5f, {89.35f, 0.0f, -10.0f}},  // past the right limit
        {200.0f, {89.35f, 0.0f, -10.0f}},
        {5.0f, {6.0f, 2.5f, -7.0f}},  // back inside: the stored height, not the clamp's 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.crateX);
        crate->transform()->setPosition({c.crateX, 0, 0});
        // Ten frames per row expose a height that builds on itself: adding 0.5 each frame would
        // reach 7.0 instead of 2.5.
        w.world.step(10);
        const eng::Vector3 p = cam->transform()->position();
        EXPECT_NEAR(p.x, c.expected.x, 1e-4f);
        EXPECT_NEAR(p.y, c.expected.y, 1e-4f);
        EXPECT_NEAR(p.z, c.expected.z, 1e-4f);
    }
}

// A click belongs to the finger that went down on the button. Where that finger is when it lifts
// does not matter, and a finger that merely arrives there is ignored.
TEST(ModelButton, TheFingerThatBeganOnItFiresWhereverItEndsInBothModes) {
    for (kit::_Space mode : {kit::_Space::_2D, kit::_Space::_3D}) {
        SCOPED_TRACE(static_cast<int>(mode));
        // A new world for each mode starts with no fingers down and no earlier clicks.
        KitWorld w;
        eng::GameObject* o = w.world.create("BigButton");
        o->setActive(false);  // its mode is set before it wakes, as scene data sets it
        o->transform()->setPosition({1.0f, 1.0f, 0.0f});
        // The collider has to match the mode: a BoxCollider for _3D, a BoxCollider2D for _2D.
        if (mode == kit::_Space::_3D)
            o->addComponent<eng::BoxCollider>()->setSize({1, 1, 1});
        else
            o->addComponent<eng::BoxCollider2D>()->setSize({1, 1});
        auto* button = o->addComponent<kit::ModelButton>();
        button->_space = mode;
        o->setActive(true);
        int clicks = 0;
        button->MyOnClick.addListener([&] { ++clicks; });
        w.world.step();

        w.input().touchDown(3, screenOf(1.0f, 1.0f));
        w.world.step();
        // The number given to touchDown is 3, yet the button holds 0, so the two must not be
        // compared with each other.
        EXPECT_EQ(button->FingerID, 0);  // the first finger down
        // The box covers 0.5 to 1.5 on both axes, so this point is well outside it when the finger
        // lifts.
        w.input().touchMove(3, screenOf(-3.0f, -2.0f));
        w.world.step();
        w.input().touchUp(3, screenOf(-3.0f, -2.0f));
        w.world.step(2);
        EXPECT_EQ(clicks, 1);
        // INT_MIN stands for no finger, because 0 is a real id.
        EXPECT_EQ(button->FingerID, INT_MIN);

        // A finger that began elsewhere and ends on it does nothing.
        w.input().touchDown(1, screenOf(-3.0f, -2.0f));
        w.world.step();
        w.input().touchMove(1, screenOf(1.0f, 1.0f));
        w.world.step();
        w.input().touchUp(1, screenOf(1.0f, 1.0f));
        w.world.step(2);
        EXPECT_EQ(clicks, 1);
    }
}

// The depth is fixed at the press: 1.0 - 0.5 = 0.5. Were the offset added on each of the 30 moves,
// z would end near -14.
TEST(ModelDrag, FollowsThePointerAtThePressDepthWithoutDrifting) {
    KitWorld w;
    eng::GameObject* ball = w.world.create("CrystalBall");
    ball->transform()->setPosition({0.0f, 0.0f, 1.0f});
    ball->addComponent<eng::BoxCollider2D>()->setSize({1, 1});
    auto* drag = ball->addComponent<kit::ModelDrag>();
    drag->offset = {0.0f, 0.0f, -0.5f};
    w.world.step();
    w.pointerDown(screenOf(0.0f, 0.0f));
    EXPECT_TRUE(drag->isClick);
    for (int i = 1; i <= 30; ++i)
        w.pointerMove(screenOf(0.1f * static_cast<float>(i), 0.05f * static_cast<float>(i)));
    const eng::Vector3 p = ball->transform()->position();
    EXPECT_NEAR(p.x, 3.0f, 1e-3f);
    EXPECT_NEAR(p.y, 1.5f, 1e-3f);
    EXPECT_NEAR(p.z, 0.5f, 1e-5f);  // press depth + offset, not offset added each frame
    w.pointerUp(screenOf(3.0f, 1.5f));
    EXPECT_FALSE(drag->isClick);
    // pointerMove keeps the button down, so after the release this is a press away from the ball,
    // which now covers x 2.5 to 3.5. It must not pick the ball up again.
    w.pointerMove(screenOf(-2.0f, -2.0f));
    EXPECT_NEAR(ball->transform()->position().x, 3.0f, 1e-3f);
}

// The pieces run side by side in one world. Each is first checked at a known moment, and then the
// two swings are sampled over many frames for their extremes.
TEST(PulsesAndSpins, TranslateScaleSpriteAlphaOverFrames) {
    KitWorld w;
    // Three degrees per frame, whatever the frame's length.
    eng::GameObject* wheel = w.world.create("Pinwheel");
    auto* spin = w.world.add<kit::Translate>("Spinner");
    // The component sits on its own object and turns the one given in G.
    spin->G = wheel;
    // The pulse waits two seconds, then swings between 0.85 and 1.
    auto* pulse = w.world.add<kit::scale>("Puffer");
    // The glow swings its image's opacity between 0.3 and 1.
    eng::GameObject* glow = w.world.create("Jelly");
    auto* image = glow->addComponent<eng::UIImage>();
    auto* alpha = glow->addComponent<kit::SpriteAlpha>();
    alpha->Logo = image;
    alpha->alpha = 1.0f;

    // Ten frames are only 0.2 s, so the pulse is still waiting and its scale must be exactly 1.
    w.world.step(10);
    EXPECT_NEAR(wheel->transform()->localEulerAngles().z, 30.0f, 1e-3f);  // ten frames, 3 degrees each
    EXPECT_EQ(pulse->gameObject()->transform()->localScale(), eng::Vector3(1.0f));
    // Brings the time to 2.2 s, past the wait, before sampling begins.
    w.world.stepSeconds(2.0);
    // Each extreme starts at the opposite end, so that the first sample replaces it or ties with
    // it.
    float lowest = 1.0f, highest = 0.0f, alphaLow = 1.0f, alphaHigh = 0.0f;
    // 500 frames are ten seconds, long enough for both swings to reach their two ends.
    for (int i = 0; i < 500; ++i) {
        w.world.step();
        const float s = pulse->gameObject()->transform()->localScale().x;
        lowest = std::min(lowest, s);
        highest = std::max(highest, s);
        alphaLow = std::min(alphaLow, image->color().a);
        alphaHigh = std::max(alphaHigh, image->color().a);
    }
    // Frames sample the swing at fixed moments and can miss the exact turning point, hence the
    // tolerance.
    EXPECT_NEAR(lowest, 0.85f, 0.02f);
    EXPECT_NEAR(highest, 1.0f, 0.02f);
    EXPECT_NEAR(alphaLow, 0.3f, 0.02f);
    EXPECT_NEAR(alphaHigh, 1.0f, 0.02f);
    // Only the opacity may change; the red channel keeps its full value.
    EXPECT_EQ(image->color().r, 1.0f);
}

// The handlers are called directly and set the scale at once, so no frame has to pass between the
// call and the check.
TEST(UIChange, GrowsWhileThePointerIsOver) {
    KitWorld w;
    auto* change = w.world.add<kit::UIChange>("SpellBook");
    eng::PointerEventData data;
    change->onPointerEnter(data);
    EXPECT_EQ(change->transform()->localScale(), eng::Vector3(1.2f));
    change->onPointerExit(data);
    EXPECT_EQ(change->transform()->localScale(), eng::Vector3(1.0f));
}

// Half the opacity is gone after half a second, which puts the whole fade at one second. The
// tolerance of 0.03 leaves room for one frame's change of 0.02. At 1.1 s the panel has been
// destroyed.
TEST(LoadingPanel, FadesFromWhiteOverItsValueThenGoes) {
    KitWorld w;
    eng::GameObject* panel = w.world.create("White");
    auto* image = panel->addComponent<eng::UIImage>();
    panel->addComponent<kit::LoadingPanel>();
    // The handle turns false once the object is destroyed. The raw panel and image pointers must
    // not be used after that.
    eng::Handle<eng::GameObject> handle(panel);
    w.world.stepSeconds(0.5);
    EXPECT_NEAR(image->color().a, 0.5f, 0.03f);
    EXPECT_EQ(image->color().g, 1.0f);
    w.world.stepSeconds(0.6);
    EXPECT_FALSE(handle);
}

// Checks both sides of the 0.5 s limit: still there at 0.4 s, gone at 0.6 s.
TEST(Destroy, DestroysItsObjectAfterItsTime) {
    KitWorld w;
    auto* d = w.world.add<kit::Destroy>("Puff");
    d->tiem = 0.5f;
    eng::Handle<eng::GameObject> handle(d->gameObject());
    w.world.stepSeconds(0.4);
    EXPECT_TRUE(handle);
    w.world.stepSeconds(0.2);
    EXPECT_FALSE(handle);
}

namespace {

// Prepares a world in which KitTarget can be opened and names the scene to load. The name is set
// through a static call, so it must be in place before a LoadingScene component runs. The scene
// callback holds this, so a Loader must stay where it was made.
struct Loader {
    KitWorld w;
    int built = 0;
    Loader(const std::string& target) {
        w.world.engine().scenes().registerScene("KitTarget", [this](eng::Scene&, std::string&) {
            // Runs when the scene is really built, which lets the tests tell opening from loading.
            ++built;
            return true;
        });
        tt::kit::scenename::SetSceneName(target);
    }
};

}  // namespace

// Steps one frame at a time until the scene is built. Until then the bar may not go back, and
// activation may not be allowed while nowProcess is below 100.
TEST(LoadingScene, OpensTheSceneOnlyAfterAHundredFramesPastNinetyPercent) {
    Loader t("KitTarget");
    eng::GameObject* o = t.w.world.create("Loader");
    eng::GameObject* barObject = t.w.world.create("Bar");
    auto* bar = barObject->addComponent<eng::Slider>();
    auto* loader = o->addComponent<kit::LoadingScene>();
    loader->processBar = bar;
    float lastBar = 0.0f;
    int frames = 0;
    // The limit of 200 ends the loop if the scene never opens, and the checks below then fail.
    while (t.built == 0 && frames < 200) {
        t.w.world.step();
        ++frames;
        // Bar and loader are read only while the old scene stands, since opening the new one may
        // take them away.
        if (t.built == 0) {
            EXPECT_GE(bar->value(), lastBar);
            lastBar = bar->value();
            ASSERT_FALSE(loader->async && loader->async->allowSceneActivation && loader->nowProcess < 100);
        }
    }
    EXPECT_EQ(t.built, 1);
    // The wait itself is a hundred frames; the upper limit leaves two more for starting the load
    // and opening the scene.
    EXPECT_GE(frames, 100);
    EXPECT_LE(frames, 102);
    EXPECT_NE(t.w.world.engine().scenes().find("KitTarget"), nullptr);
}

// A name that cannot be opened must start no load: async stays null, the count stays at 0, and the
// message comes once rather than on each frame.
TEST(LoadingScene, NamingNoSceneOrAMissingOneLogsAndStays) {
    for (const char* name : {"", "NoSuchScene"}) {
        SCOPED_TRACE(name);
        Loader t(name);
        auto* loader = t.w.world.add<kit::LoadingScene>("Loader");
        // 150 frames is more than the 102 allowed to a load that works, so a late start would
        // show.
        t.w.world.step(150);
        EXPECT_EQ(loader->async, nullptr);
        EXPECT_EQ(loader->nowProcess, 0);
        EXPECT_EQ(t.w.logged("LoadingScene: no scene"), 1);
        // The engine holds no load failure either, so the bad name was stopped before it became a
        // failed load.
        EXPECT_FALSE(t.w.world.engine().scenes().takeLoadFailure().has_value());
    }
}
