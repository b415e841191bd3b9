// The kit's helpers reached from code: the static Util helpers as tables, the camera fitting at
// two screen shapes, the photo grabber's pixels and the audio-source holder.
#include <gtest/gtest.h>

#include <cmath>

#include "KitWorld.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/services/PlatformInfo.h"
#include "game/framework/shell/DontDestory.h"
#include "game/tools/kit/AudionManager.h"
#include "game/tools/kit/CameraUtil.h"
#include "game/tools/kit/CommonUtil.h"
#include "game/tools/kit/TakePhoto.h"
#include "game/tools/kit/UI_Util.h"

using kittest::KitWorld;
using kittest::screenOf;
namespace kit = tt::kit;
using kit::Util::CommonUtil;
using kit::Util::Direction;
using kit::Util::UI_Util;

// The helper is true only in the frame in which the button goes down, so it has to be asked from a
// script's update; asking after the step would tell nothing about that frame.
TEST(CommonUtil, SpriteBtnOnlyInTheFrameOfAPressOverTheSprite) {
    KitWorld w;
    auto* sr = w.sprite("Seal", 1.0f, 1.0f, 2.0f, 1.0f);  // spans 0.5..1.5, at depth 2
    struct Probe {
        bool pressed = false;
        bool during = false;
    } probe;
    // Read inside the frame, after input, as a script would.
    eng::GameObject* reader = w.world.create("Reader");
    struct Reader : eng::Behaviour {
        eng::SpriteRenderer* sr = nullptr;
        Probe* probe = nullptr;
        // The or keeps a hit until the test clears it, even if a later frame says no.
        void update() override { probe->during = probe->during || CommonUtil::SpriteBtn(sr); }
    };
    auto* r = reader->addComponent<Reader>();
    // Both pointers are set before the first step. An update with no sprite would log the message
    // that is counted at the end, and one with no probe would crash.
    r->sr = sr;
    r->probe = &probe;
    w.world.step();

    struct Case {
        eng::Vector2 at;
        bool fires;
    };
    const Case cases[] = {
        {screenOf(1.0f, 1.0f), true},    // centre
        {screenOf(1.45f, 0.55f), true},  // inside a corner; the sprite's own depth counts
        {screenOf(1.6f, 1.0f), false},   // right of it
        {screenOf(1.0f, 1.6f), false},   // above it
    };
    for (const Case& c : cases) {
        // Cleared before the press and again before the hold, so that each result comes from its
        // own frame.
        probe.during = false;
        w.pointerDown(c.at);
        EXPECT_EQ(probe.during, c.fires) << c.at.x << "," << c.at.y;
        probe.during = false;
        w.pointerMove(c.at);  // held: no longer the frame of the press
        EXPECT_FALSE(probe.during);
        // Without this release the next row's pointerDown would be a hold and not a new press.
        w.pointerUp(c.at);
    }
    EXPECT_FALSE(CommonUtil::SpriteBtn(nullptr));
    EXPECT_EQ(w.logged("你调用了精灵按钮，但是精灵参数为空"), 1);
}

// Only x is compared, and the edges count as inside: 1.5 is in, 1.4 is out. With no sprite the
// answer is false.
TEST(CommonUtil, PointBoxSameColumnAndTheLanguage) {
    KitWorld w;
    auto* sr = w.sprite("Column", 2.0f, 3.0f, 1.0f, 1.0f);  // x 1.5..2.5
    struct Case {
        eng::Vector3 point;
        bool inColumn;
    };
    const Case cases[] = {
        {{2.0f, -50.0f, 9.0f}, true},  // any height and depth
        {{1.5f, 3.0f, 0.0f}, true},    // on the edge
        {{1.4f, 3.0f, 1.0f}, false},
        {{2.6f, 3.0f, 1.0f}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CommonUtil::PointBoxSameColumn(sr, c.point), c.inColumn) << c.point.x;
    EXPECT_FALSE(CommonUtil::PointBoxSameColumn(nullptr, {0, 0, 0}));

    // KitWorld has set English. Changing the override alone is not enough, because the language is
    // remembered, so it must be forgotten before the next question. Traditional Chinese counts as
    // Chinese.
    EXPECT_FALSE(CommonUtil::IsChinese());
    eng::PlatformInfo::setLanguageOverride(eng::SystemLanguage::ChineseTraditional);
    tt::DontDestory::ForgetLanguage();
    EXPECT_TRUE(CommonUtil::IsChinese());
}

// A scene can be opened by its name or by its place in the build order, where 1 means KitB. The
// load is completed by the step that follows the call.
TEST(CommonUtil, ToSceneByNameAndBuildIndexAndOutOfRange) {
    KitWorld w;
    auto& scenes = w.world.engine().scenes();
    int a = 0, b = 0;
    // The comma expression counts the build and then reports success.
    scenes.registerScene("KitA", [&](eng::Scene&, std::string&) { return ++a, true; });
    scenes.registerScene("KitB", [&](eng::Scene&, std::string&) { return ++b, true; });
    scenes.setBuildOrder({"KitA", "KitB"});
    CommonUtil::ToScene(1);
    w.world.step();
    EXPECT_EQ(b, 1);
    CommonUtil::ToScene("KitA");
    w.world.step();
    EXPECT_EQ(a, 1);
    // With two scenes in the order, 2 is one past the end and -1 is before the start.
    CommonUtil::ToScene(2);
    CommonUtil::ToScene(-1);
    CommonUtil::ToScene("Nowhere");
    w.world.step();
    EXPECT_EQ(a + b, 2);
    // Just the two index calls give this message; the unknown name is refused in another way. None
    // of the three builds a scene or leaves a load failure behind.
    EXPECT_EQ(w.logged("outside the build order"), 2);
    EXPECT_FALSE(scenes.takeLoadFailure().has_value());
}

// Move scales by the frame's length, 5 * 1/50 = 0.1 units, while MoveToPiont takes its speed as
// the distance for one call.
TEST(UI_Util, MoveAndMoveToPiont) {
    KitWorld w;  // frames of 1/50 s
    eng::GameObject* o = w.world.create("Mover");
    struct MoveCase {
        Direction direction;
        eng::Vector3 step;  // at 5 units a second, one frame
    };
    const MoveCase moves[] = {{Direction::up, {0, 0.1f, 0}},
                              {Direction::down, {0, -0.1f, 0}},
                              {Direction::left, {-0.1f, 0, 0}},
                              {Direction::right, {0.1f, 0, 0}}};
    w.world.step();
    for (const MoveCase& m : moves) {
        // Back to the origin each time, so that one direction's step does not add to the next.
        o->transform()->setPosition({0, 0, 0});
        UI_Util::Move(o->transform(), 5.0f, m.direction);
        const eng::Vector3 p = o->transform()->position();
        EXPECT_NEAR(p.x, m.step.x, 1e-5f);
        EXPECT_NEAR(p.y, m.step.y, 1e-5f);
    }
    struct PointCase {
        eng::Vector3 from, to;
        float speed;
        eng::Vector3 expected;
    };
    // The distance from (0, 0, 0) to (3, 4, 0) is 5, so a speed of 1 covers a fifth of it: (0.6,
    // 0.8). In the last row the distance is zero, and the point must stay put and not turn into a
    // division by zero.
    const PointCase points[] = {
        {{0, 0, 0}, {3, 4, 0}, 1.0f, {0.6f, 0.8f, 0}},  // a step of at most the speed
        {{0, 0, 0}, {3, 4, 0}, 5.0f, {3, 4, 0}},        // exactly the distance: reached
        {{0, 0, 0}, {3, 4, 0}, 9.0f, {3, 4, 0}},        // closer than the speed: reached, not passed
        {{1, 1, 1}, {1, 1, 1}, 1.0f, {1, 1, 1}},        // already there
    };
    for (const PointCase& c : points) {
        o->transform()->setPosition(c.from);
        UI_Util::MoveToPiont(o->transform(), c.to, c.speed);
        const eng::Vector3 p = o->transform()->position();
        EXPECT_NEAR(glm::length(p - c.expected), 0.0f, 1e-5f);
    }
}

// The size is scaled by the screen's height over width against 1080/1920 = 0.5625, then halved.
// For 1024x768 that is 5 * (0.75 / 0.5625) * 0.5, about 3.33.
TEST(CameraUtil, FitsTheSizeToTheScreenShape) {
    struct Case {
        int screenW, screenH;
        float expected;  // from an orthographic size of 5 against 1920x1080
    };
    const Case cases[] = {
        {1920, 1080, 2.5f},                            // 16:9: the same shape, halved
        {1024, 768, 5.0f * (0.75f / 0.5625f) * 0.5f},  // 4:3: taller
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screenW);
        KitWorld w;
        // Must follow the KitWorld constructor, which sets 1280x720.
        eng::Screen::setSize(c.screenW, c.screenH);
        eng::GameObject* o = w.world.create("MonitorCam");
        auto* camera = o->addComponent<eng::Camera>();
        camera->setOrthographicSize(5.0f);
        // The fitting is done as the component is added, with no step in between, so the camera
        // needs its size beforehand.
        o->addComponent<kit::CameraUtil>();
        EXPECT_NEAR(camera->orthographicSize(), c.expected, 1e-5f);
    }
    // A zero reference width, camera size or screen width gives 0, which also keeps the division
    // away from a zero.
    EXPECT_EQ(kit::CameraUtil::fittedSize(5.0f, 1280, 720, 0.0f, 1080), 0.0f);
    EXPECT_EQ(kit::CameraUtil::fittedSize(0.0f, 1280, 720, 1920, 1080), 0.0f);
    EXPECT_EQ(kit::CameraUtil::fittedSize(5.0f, 0, 720, 1920, 1080), 0.0f);

    KitWorld w;
    eng::GameObject* o = w.world.create("Flat");
    auto* camera = o->addComponent<eng::Camera>();
    // A camera of size 0 cannot be fitted, so it is left alone and one line is logged.
    camera->setOrthographicSize(0.0f);
    o->addComponent<kit::CameraUtil>();
    EXPECT_EQ(camera->orthographicSize(), 0.0f);
    EXPECT_EQ(w.logged("keeps its size"), 1);
}

// The photo must be a copy with its own texture. Sharing the target's would let the next drawn
// frame change a picture already taken.
TEST(TakePhoto, CopiesWhatTheCameraDrewAndIsKeptWhenTheCameraDrawsOn) {
    KitWorld w;
    auto target = eng::RenderTexture::create(64, 36);
    eng::GameObject* camObject = w.world.create("MonitorCam");
    camObject->transform()->setPosition({20, 0, -10});
    auto* cam = camObject->addComponent<eng::Camera>();
    // A size of 1.8 shows 3.6 units over 36 pixels, ten pixels a unit. The crate is therefore
    // about ten pixels wide around (32, 18), and (2, 2) falls on the background.
    cam->setOrthographicSize(1.8f);
    cam->setBackgroundColor(eng::Color::black);
    cam->setTargetTexture(target);
    auto* crate = w.sprite("Crate", 20.0f, 0.0f, 0.0f, 1.0f);
    crate->setColor(eng::Color::red);
    // The target holds the crate only after a frame has been drawn.
    w.world.step();

    kit::TakePhoto photo;
    photo.renderTexture = target;
    auto still = photo.GetPhoto();
    ASSERT_NE(still, nullptr);
    ASSERT_NE(still->texture(), target);
    EXPECT_EQ(still->texture()->width(), 64);
    EXPECT_EQ(still->texture()->height(), 36);
    EXPECT_EQ(still->pivot(), eng::Vector2(0.5f, 0.5f));
    EXPECT_EQ(still->texture()->getPixel32(32, 18), eng::Color::red.toColor32());  // the crate
    EXPECT_EQ(still->texture()->getPixel32(2, 2), eng::Color::black.toColor32());  // the background

    // At x 50 the crate is far outside the 6.4 units this camera sees around x 20, so the target
    // turns black there while the photo stays red.
    crate->gameObject()->transform()->setPosition({50, 0, 0});
    w.world.step();
    EXPECT_EQ(target->getPixel32(32, 18), eng::Color::black.toColor32());
    EXPECT_EQ(still->texture()->getPixel32(32, 18), eng::Color::red.toColor32());

    // With no render texture set there is nothing to copy: the result is null and one line is
    // logged.
    kit::TakePhoto none;
    EXPECT_EQ(none.GetPhoto(), nullptr);
    EXPECT_EQ(w.logged("TakePhoto: no render texture"), 1);
}

// The first GetInstance call makes the holder object and later calls return the same one. Each
// added clip gets an AudioSource, which the holder also keeps in its list.
TEST(AudionManager, OneHolderMakesASourcePerClipAndChangesItsClip) {
    KitWorld w;
    kit::AudionManager* m = kit::AudionManager::GetInstance();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->gameObject()->name(), "AudionManager");
    EXPECT_EQ(kit::AudionManager::GetInstance(), m);
    auto tune = eng::AudioClip::silent(1.0, "tune");
    auto other = eng::AudioClip::silent(1.0, "other");
    eng::AudioSource* s = m->AddSound(tune);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->clip(), tune);
    EXPECT_EQ(m->GetSoundPoolList().size(), 1u);
    // Swaps the clip on the same source, so pointers to that source stay good.
    kit::AudionManager::ChangeClip(s, other);
    EXPECT_EQ(s->clip(), other);
    // Takes the source off the list but does not destroy the component, so s can still be compared
    // below.
    m->RemoveScound(s);
    EXPECT_TRUE(m->GetSoundPoolList().empty());
    EXPECT_EQ(m->gameObject()->getComponent<eng::AudioSource>(), s);  // the source stays
}
