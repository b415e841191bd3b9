// Polled touches, pointer and keys built from platform events, scripted or real.
#include <gtest/gtest.h>

#include "support/InputFixtures.h"

using namespace eng;
using inputtest::InputEnvironment;

namespace {

// Reduces the current touches to pairs of id and phase in the order they are reported, so one
// comparison checks count, order, ids and phases together.
std::vector<std::pair<int, TouchPhase>> phases(const Input& in) {
    std::vector<std::pair<int, TouchPhase>> out;
    for (const Touch& t : in.touches()) out.emplace_back(t.fingerId, t.phase);
    return out;
}

using Phases = std::vector<std::pair<int, TouchPhase>>;

}  // namespace

// Events given before a step appear in the frame which that step makes. The device's finger
// numbers, 7 and 3, only link events to each other; the touches seen by polling carry small ids
// counted from 0.
TEST(Touches, PhasesAcrossFramesWithTwoFingersAndDeltas) {
    TestWorld world;
    Input& in = world.engine().service<Input>();
    ScriptedInput& s = in.scripted();

    s.touchDown(7, {100, 200});
    world.step();
    EXPECT_EQ(phases(in), (Phases{{0, TouchPhase::Began}}));
    EXPECT_NEAR(in.getTouch(0).position.x, 100, 1e-3);
    EXPECT_NEAR(in.getTouch(0).position.y, 200, 1e-3);
    // A touch that has just begun has no earlier position to differ from, so its delta is zero.
    EXPECT_EQ(in.getTouch(0).deltaPosition, Vector2(0));

    s.touchDown(3, {500, 300});  // a second finger gets the lowest free id
    world.step();
    // The first finger sent no event in this frame, so it goes from Began to Stationary by itself.
    EXPECT_EQ(phases(in), (Phases{{0, TouchPhase::Stationary}, {1, TouchPhase::Began}}));

    s.touchMove(7, {130, 190});
    world.step();
    EXPECT_EQ(phases(in), (Phases{{0, TouchPhase::Moved}, {1, TouchPhase::Stationary}}));
    // The delta is the new position minus that of the frame before: 130 - 100 = 30 and 190 - 200 =
    // -10.
    EXPECT_NEAR(in.getTouch(0).deltaPosition.x, 30, 1e-3);
    EXPECT_NEAR(in.getTouch(0).deltaPosition.y, -10, 1e-3);

    world.step();  // no event: stationary, delta back to zero
    EXPECT_EQ(phases(in), (Phases{{0, TouchPhase::Stationary}, {1, TouchPhase::Stationary}}));
    EXPECT_EQ(in.getTouch(0).deltaPosition, Vector2(0));

    // Ended and canceled touches stay in the list for exactly one frame, so polling code can see
    // how they finished. The step after that empties the list.
    s.touchUp(7);
    s.touchCancel(3);
    world.step();
    EXPECT_EQ(phases(in), (Phases{{0, TouchPhase::Ended}, {1, TouchPhase::Canceled}}));
    world.step();
    EXPECT_EQ(in.touchCount(), 0);

    s.touchDown(9, {10, 10});  // ids are free again
    world.step();
    EXPECT_EQ(phases(in), (Phases{{0, TouchPhase::Began}}));
}

// Both events arrive before the first step, but a touch has one phase per frame. The release is
// therefore held over to the next frame; if both were applied at once, polling code would miss the
// tap.
TEST(Touches, ATapInsideOneFrameShowsBeganThenEnded) {
    TestWorld world;
    Input& in = world.engine().service<Input>();
    in.scripted().touchDown(0, {50, 60});
    in.scripted().touchUp(0);
    world.step();
    EXPECT_EQ(phases(in), (Phases{{0, TouchPhase::Began}}));
    // The finger also drives mouse button 0, which follows the same two frames as the touch.
    EXPECT_TRUE(in.getMouseButtonDown(0));
    world.step();
    EXPECT_EQ(phases(in), (Phases{{0, TouchPhase::Ended}}));
    EXPECT_TRUE(in.getMouseButtonUp(0));
    EXPECT_FALSE(in.getMouseButton(0));
    world.step();
    EXPECT_EQ(in.touchCount(), 0);
}

TEST(Touches, MouseActsAsTheFirstTouchWithoutATouchDevice) {
    TestWorld world;
    Input& in = world.engine().service<Input>();
    ScriptedInput& s = in.scripted();
    EXPECT_FALSE(in.touchSupported());

    // The second argument tells whether the button is held. Here the pointer only moves.
    s.pointer({200, 100}, false);
    world.step();
    EXPECT_EQ(in.touchCount(), 0);  // hovering is no touch
    EXPECT_EQ(in.mousePosition(), Vector2(200, 100));

    s.pointer({200, 100}, true);
    world.step();
    EXPECT_EQ(phases(in), (Phases{{0, TouchPhase::Began}}));
    EXPECT_TRUE(in.getMouseButtonDown(0));
    s.pointer({240, 90}, true);
    world.step();
    EXPECT_EQ(phases(in), (Phases{{0, TouchPhase::Moved}}));
    // The pointer went from (200, 100) to (240, 90) with the button held, so the touch moved by
    // (40, -10).
    EXPECT_EQ(in.getTouch(0).deltaPosition, Vector2(40, -10));
    s.pointer({240, 90}, false);
    world.step();
    EXPECT_EQ(phases(in), (Phases{{0, TouchPhase::Ended}}));
    EXPECT_TRUE(in.getMouseButtonUp(0));

    // Once a finger has touched, the mouse no longer makes touches.
    s.touchDown(1, {10, 10});
    s.touchUp(1);
    // The tap needs one frame for Began and one for Ended, and the third leaves the list empty.
    // With fewer steps the count below could still include the finger.
    world.step(3);
    s.pointer({300, 300}, true);
    world.step();
    EXPECT_EQ(in.touchCount(), 0);
}

// Platform events made by hand, as SDL sends them: normalised finger positions from the top-left
// and mouse pixels from the top-left.
TEST(Touches, ScriptedInputGivesWhatRealPlatformEventsGive) {
    // Builds a finger event from zeroed memory, so fields not named here are 0. The position is a
    // fraction of the window, not pixels.
    auto finger = [](Uint32 type, SDL_FingerID id, float nx, float ny) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.type = type;
        e.tfinger.touchId = 12;
        e.tfinger.fingerId = id;
        e.tfinger.x = nx;
        e.tfinger.y = ny;
        return e;
    };
    // The same gestures are played in two separate worlds, once as SDL events and once through the
    // script, and the touches are copied after each step. Separate worlds keep the finger ids of
    // one run from affecting the other.
    TestWorld realWorld;
    Input& real = realWorld.engine().service<Input>();
    std::vector<std::vector<Touch>> realFrames;
    // On a 1280 x 720 screen this is x = 0.25 * 1280 = 320 and y = (1 - 0.75) * 720 = 180, the
    // point the script uses below.
    real.handleEvent(finger(SDL_FINGERDOWN, 5, 0.25f, 0.75f));
    realWorld.step();
    realFrames.push_back(real.touches());
    real.handleEvent(finger(SDL_FINGERMOTION, 5, 0.5f, 0.5f));
    // Becomes (960, 540) in the same way. Its frame also holds the first finger's move, so a moved
    // touch and a new one are compared together.
    real.handleEvent(finger(SDL_FINGERDOWN, 6, 0.75f, 0.25f));
    realWorld.step();
    realFrames.push_back(real.touches());
    real.handleEvent(finger(SDL_FINGERUP, 5, 0.5f, 0.5f));
    realWorld.step();
    realFrames.push_back(real.touches());

    TestWorld scriptWorld;
    Input& scripted = scriptWorld.engine().service<Input>();
    std::vector<std::vector<Touch>> scriptFrames;
    // The script takes pixels from the bottom-left and uses finger numbers 0 and 1 where the
    // events used 5 and 6. The reported ids must agree all the same.
    scripted.scripted().touchDown(0, {320, 180});
    scriptWorld.step();
    scriptFrames.push_back(scripted.touches());
    scripted.scripted().touchMove(0, {640, 360});
    scripted.scripted().touchDown(1, {960, 540});
    scriptWorld.step();
    scriptFrames.push_back(scripted.touches());
    scripted.scripted().touchUp(0);
    scriptWorld.step();
    scriptFrames.push_back(scripted.touches());

    // The size checks are assertions because the loops index both lists with the same f and i.
    ASSERT_EQ(realFrames.size(), scriptFrames.size());
    for (std::size_t f = 0; f < realFrames.size(); ++f) {
        ASSERT_EQ(realFrames[f].size(), scriptFrames[f].size()) << "frame " << f;
        for (std::size_t i = 0; i < realFrames[f].size(); ++i) {
            const Touch& a = realFrames[f][i];
            const Touch& b = scriptFrames[f][i];
            EXPECT_EQ(a.fingerId, b.fingerId);
            EXPECT_EQ(a.phase, b.phase) << "frame " << f << " touch " << i;
            EXPECT_NEAR(a.position.x, b.position.x, 1e-3);
            EXPECT_NEAR(a.position.y, b.position.y, 1e-3);
            EXPECT_NEAR(a.deltaPosition.x, b.deltaPosition.x, 1e-3);
            EXPECT_NEAR(a.deltaPosition.y, b.deltaPosition.y, 1e-3);
        }
    }
    EXPECT_NEAR(realFrames[0][0].position.y, 180, 1e-3);  // y flipped to the bottom-left origin

    // Mouse events: pixels from the top-left become pixels from the bottom-left.
    TestWorld mouseWorld;
    // This world has seen no finger, so the mouse press still counts as a touch.
    Input& mouse = mouseWorld.engine().service<Input>();
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = 100;
    down.button.y = 20;
    mouse.handleEvent(down);
    mouseWorld.step();
    // The y value is 720 - 20 = 700, while x stays as sent.
    EXPECT_EQ(mouse.mousePosition(), Vector2(100, 700));
    EXPECT_EQ(mouse.touchCount(), 1);
}

// Down and up each hold for a single frame, while getKey stays true from the press until the frame
// of the release.
TEST(Keys, DownHeldAndUpPerFrame) {
    TestWorld world;
    Input& in = world.engine().service<Input>();
    in.scripted().keyDown(Key::Space);
    world.step();
    EXPECT_TRUE(in.getKeyDown(Key::Space));
    EXPECT_TRUE(in.getKey(Key::Space));
    EXPECT_FALSE(in.getKeyUp(Key::Space));
    world.step();
    EXPECT_FALSE(in.getKeyDown(Key::Space));
    EXPECT_TRUE(in.getKey(Key::Space));
    in.scripted().keyUp(Key::Space);
    world.step();
    EXPECT_TRUE(in.getKeyUp(Key::Space));
    EXPECT_FALSE(in.getKey(Key::Space));
    world.step();
    EXPECT_FALSE(in.getKeyUp(Key::Space));

    // Pressed and released inside one frame: down now, up the next frame.
    in.scripted().keyDown(Key::A);
    in.scripted().keyUp(Key::A);
    world.step();
    EXPECT_TRUE(in.getKeyDown(Key::A));
    EXPECT_FALSE(in.getKeyUp(Key::A));
    world.step();
    EXPECT_TRUE(in.getKeyUp(Key::A));
}

TEST(Keys, PhoneSystemKeysMapToDesktopKeys) {
    struct Case {
        SDL_Keycode code;
        Key key;
    };
    const Case cases[] = {{SDLK_ESCAPE, BackKey},  {SDLK_AC_BACK, BackKey}, {SDLK_HOME, HomeKey},
                          {SDLK_AC_HOME, HomeKey}, {SDLK_MENU, MenuKey},    {SDLK_F1, MenuKey},
                          {SDLK_a, Key::A},        {SDLK_5, Key::Alpha5}};
    for (const Case& c : cases) {
        // No key-up is ever sent, so each case needs a fresh world: a key such as BackKey occurs
        // twice, and while still held from the earlier case it would not count as a new press.
        TestWorld world;
        Input& in = world.engine().service<Input>();
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = c.code;
        in.handleEvent(e);
        e.key.repeat = 1;  // auto-repeat is no new press
        in.handleEvent(e);
        world.step();
        EXPECT_TRUE(in.getKeyDown(c.key)) << SDL_GetKeyName(c.code);
        world.step();
        // The event still carries repeat = 1 from above. Arriving in a later frame, it must leave
        // the key held without reporting another press.
        in.handleEvent(e);
        world.step();
        EXPECT_FALSE(in.getKeyDown(c.key));
        EXPECT_TRUE(in.getKey(c.key));
    }
    // Two names may give the same key, and an unknown name gives an empty optional instead of some
    // default key.
    EXPECT_EQ(keyFromName("Back"), Key::Escape);
    EXPECT_EQ(keyFromName("Escape"), Key::Escape);
    EXPECT_EQ(keyFromName("Nope"), std::nullopt);
}

TEST(Keys, LosingFocusCancelsTouchesAndReleasesKeys) {
    TestWorld world;
    Input& in = world.engine().service<Input>();
    in.scripted().keyDown(Key::Home);
    in.scripted().touchDown(0, {5, 5});
    // Two frames take the key and the touch past their first frame, so the loss of focus meets
    // input that is already held.
    world.step(2);
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    // No key-up or finger-up is sent. The focus event alone must end everything held, or the key
    // would stay down after the player leaves the window.
    in.handleEvent(e);
    world.step();
    EXPECT_TRUE(in.getKeyUp(Key::Home));
    EXPECT_FALSE(in.getKey(Key::Home));
    ASSERT_EQ(in.touchCount(), 1);
    // Canceled and not Ended, so game code can tell an interrupted touch from a finished one. The
    // mouse button is still reported as released.
    EXPECT_EQ(in.getTouch(0).phase, TouchPhase::Canceled);
    EXPECT_TRUE(in.getMouseButtonUp(0));
}

// No touch exists, so index 3 is past the end of an empty list. The call gives back a touch with
// id 0 and writes a log line; the capture has to be in place before it.
TEST(Touches, OutOfRangeTouchIsLoggedNotACrash) {
    TestWorld world;
    LogCapture log;
    const Touch t = world.engine().service<Input>().getTouch(3);
    EXPECT_EQ(t.fingerId, 0);
    EXPECT_TRUE(log.contains("out of range"));
}
