// Picture props: the gallery switcher, the screen with its eye on the empty entry, the blinking
// eye with a seeded random, and their bad data.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "game/furniture/props/tap/EyeBlink.h"
#include "game/furniture/props/tap/Floor_SwitchImg.h"
#include "game/furniture/props/tap/SwitchScreen.h"
#include "support/PropsWorld.h"

using propstest::PropsWorld;

namespace {

TEST(Gallery, EachClickShowsTheNextPictureAndOpensTheFrame) {
    PropsWorld w;
    eng::GameObject* button = w.touchable("Button");
    auto* btn = button->addComponent<tt::MyCollButton>();
    eng::GameObject* frame = w.world.create("Frame");
    std::vector<eng::GameObject*> pictures;
    auto* gallery = w.world.create("Gallery")->addComponent<tt::Floor_SwitchImg>();
    for (int i = 0; i < 3; ++i) {
        pictures.push_back(w.world.create("Picture" + std::to_string(i), frame));
        // Only the first picture starts visible, matching the gallery's starting index of 0.
        pictures.back()->setActive(i == 0);
        gallery->imgObjs.emplace_back(pictures.back());
    }
    gallery->btn = btn;
    // The frame is the parent of the pictures, so scaling it opens whichever picture is showing.
    gallery->floatTf = frame->transform();
    w.step();
    // Four clicks on three pictures: 0 goes to 1, then 2, wraps to 0 and reaches 1 again, so the
    // wrap and the click after it are both covered.
    for (int expected : {1, 2, 0, 1}) {
        w.tap(button);
        // The height must restart near zero on every click, even though the previous round left
        // the frame fully open.
        EXPECT_LT(frame->transform()->localScale().y, 0.25f) << "flat at the click, a frame or two in";
        for (int i = 0; i < 3; ++i) EXPECT_EQ(pictures[i]->activeSelf(), i == expected) << i;
        w.stepSeconds(0.2);
        EXPECT_NEAR(frame->transform()->localScale().y, 1.0f, 1e-3f);
    }
}

TEST(Gallery, NoPicturesLogsAndDoesNothing) {
    PropsWorld w;
    eng::GameObject* button = w.touchable("Button");
    auto* gallery = w.world.create("Gallery")->addComponent<tt::Floor_SwitchImg>();
    gallery->btn = button->addComponent<tt::MyCollButton>();
    w.step();
    w.tap(button);
    // With an empty list the index must not move, as there is no count to wrap it by.
    EXPECT_EQ(gallery->nowIndex, 0);
}

TEST(Screen, TheEyeShowsExactlyOnTheEmptyEntry) {
    PropsWorld w;
    eng::GameObject* o = w.touchable("Screen");
    auto* picture = w.world.create("Picture", o)->addComponent<eng::SpriteRenderer>();
    eng::GameObject* eye = w.world.create("Eye", o);
    auto* screen = o->addComponent<tt::SwitchScreen>();
    const auto a = PropsWorld::sprite("a"), c = PropsWorld::sprite("c");
    // The null in the middle is a valid entry: it stands for the blank screen on which the eye
    // appears.
    screen->screenSprs = {a, nullptr, c};
    screen->screen_SR = picture;
    screen->eye_Obj = eye;
    w.step();
    EXPECT_FALSE(eye->activeSelf());
    EXPECT_EQ(picture->sprite(), a);
    struct Step {
        std::shared_ptr<eng::Sprite> shown;
        bool eyeOn;
    };
    // Starting on a at index 0, the taps reach the null at 1, c at 2, wrap to a at 0 and come to
    // the null again, so the eye is seen going on, off and on once more.
    const Step steps[] = {{nullptr, true}, {c, false}, {a, false}, {nullptr, true}};
    for (const Step& s : steps) {
        w.tap(o);
        EXPECT_EQ(picture->sprite(), s.shown);
        EXPECT_EQ(eye->activeSelf(), s.eyeOn);
    }
}

TEST(Screen, BadIndexOrNoPicturesLogsAndStays) {
    PropsWorld w;
    eng::GameObject* o = w.touchable("Screen", {-2, 0, 0});
    auto* picture = w.world.create("Picture", o)->addComponent<eng::SpriteRenderer>();
    auto* screen = o->addComponent<tt::SwitchScreen>();
    const auto a = PropsWorld::sprite("a"), b = PropsWorld::sprite("b");
    screen->screenSprs = {a, b};
    screen->screen_SR = picture;
    // Out of range for two pictures. Starting brings it back to 0, so the next tap shows b at
    // index 1.
    screen->nowIndex = 7;
    eng::GameObject* bare = w.touchable("Bare", {2, 0, 0});
    auto* empty = bare->addComponent<tt::SwitchScreen>();
    w.step();
    EXPECT_EQ(screen->nowIndex, 0);
    EXPECT_EQ(picture->sprite(), a);
    w.tap(o);
    EXPECT_EQ(picture->sprite(), b);
    w.tap(bare);
    EXPECT_EQ(empty->nowIndex, 0);
}

// The times the eye closes over `seconds`, with the random seeded.
std::vector<double> blinks(std::uint64_t seed, double seconds, bool toggleHalfway = false) {
    PropsWorld w;
    // Seeded before the eye exists, so that every random number it draws, including those of its
    // start, comes from the given seed.
    eng::Random::seed(seed);
    eng::GameObject* o = w.world.create("Eye");
    auto open = PropsWorld::sprite("open"), closed = PropsWorld::sprite("closed");
    auto* r = o->addComponent<eng::SpriteRenderer>();
    r->setSprite(open);
    auto* eye = o->addComponent<tt::EyeBlink>();
    eye->eye_SR = r;
    eye->closeEye_Spr = closed;
    std::vector<double> closes;
    bool wasClosed = false;
    double closedAt = 0;
    const double start = w.world.time().time();
    for (double t = 0; t < seconds; t += PropsWorld::kStep) {
        // The loop time is a sum of doubles and may miss the midpoint slightly. Half a step of
        // tolerance on either side still picks a single iteration.
        if (toggleHalfway && std::abs(t - seconds / 2) < PropsWorld::kStep / 2) {
            o->setActive(false);
            const auto before = r->sprite();
            // World time runs on by 5 s here but t does not, so the times returned after the pause
            // lie 5 s later than the loop time.
            w.stepSeconds(5.0);
            EXPECT_EQ(r->sprite(), before) << "no blinking while disabled";
            o->setActive(true);
            // The sprite may have changed on enabling. Without taking it over here, the next step
            // would record a close that happened outside the loop, or measure a blink from before
            // the pause.
            wasClosed = r->sprite() == closed;
            if (wasClosed) closedAt = w.world.time().time() - start;
        }
        w.step();
        const bool isClosed = r->sprite() == closed;
        const double now = w.world.time().time() - start;
        // Only the change from open to closed counts as a blink; the frames that stay closed add
        // nothing.
        if (isClosed && !wasClosed) {
            closes.push_back(now);
            closedAt = now;
        }
        if (!isClosed && wasClosed) {
            EXPECT_NEAR(now - closedAt, 0.2, 0.021) << "a blink lasts 0.2 s";
        }
        wasClosed = isClosed;
    }
    return closes;
}

TEST(EyeBlinkTest, BlinksAtOnceOrAfterTwoToFourSecondsReproducibly) {
    const std::vector<double> first = blinks(42, 120.0);
    // Even with the longest wait a cycle takes 4 + 0.4 s, so 120 s holds about 27 blinks and the
    // bound of 20 leaves room.
    ASSERT_GT(first.size(), 20u);
    int quick = 0;
    for (std::size_t i = 1; i < first.size(); ++i) {
        // Closes at 1.0 and 1.4 leave 0, a quick repeat; closes at 1.0 and 4.4 leave 3.0, an
        // ordinary wait. Anything between the two kinds fails.
        const double gap = first[i] - first[i - 1] - 0.4;  // after 0.2 s closed and 0.2 s open
        if (gap < 0.05)
            ++quick;
        else
            EXPECT_TRUE(gap > 2.0 - 0.03 && gap < 4.0 + 0.03) << "gap " << gap;
    }
    EXPECT_GT(quick, 0) << "about one blink in four follows at once";
    EXPECT_LT(quick, static_cast<int>(first.size()) / 2);
    // Compares the times exactly, without tolerance: a fixed step and one seed must repeat to the
    // last bit.
    EXPECT_EQ(blinks(42, 120.0), first) << "the same seed, the same blinks";
    EXPECT_NE(blinks(7, 120.0), first);
}

TEST(EyeBlinkTest, StopsWhileDisabledAndBlinksAgainOnceEnabled) {
    const std::vector<double> closes = blinks(3, 30.0, true);
    int after = 0;
    // The pause begins at 15 s and lasts 5 s, so only closes later than 20 s belong to the time
    // after enabling.
    for (double c : closes) after += c > 20.0;
    EXPECT_GT(after, 0);
}

}  // namespace
