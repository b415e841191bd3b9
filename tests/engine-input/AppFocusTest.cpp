// The app's focus and background: what behaviours hear for a trip to the background, for focus
// going to another window, and the script step that sends the app away for a while.
#include <gtest/gtest.h>

#include "engine/core/AppFocus.h"
#include "engine/input/InputScript.h"
#include "engine/testing/TestWorld.h"

using namespace eng;

namespace {

// Writes focus and pause callbacks as words into one list, so that a test can compare both their
// number and their order. The list belongs to the test, and the pointer to it must be set before
// the first callback, which uses it unchecked. One test changes the focus service directly; the
// other lets a script step do it while the world runs.
struct FocusRecorder : Behaviour {
    std::vector<std::string>* log = nullptr;
    void onApplicationFocus(bool focused) override { log->push_back(focused ? "focus" : "blur"); }
    void onApplicationPause(bool paused) override { log->push_back(paused ? "pause" : "resume"); }
};

}  // namespace

TEST(AppFocus, BackgroundPausesAndBlursAfterTellingItsListenersAndFocusLossOnlyBlurs) {
    TestWorld world;
    std::vector<std::string> log;
    world.add<FocusRecorder>("Recorder")->log = &log;
    world.step();
    AppFocus& focus = world.engine().service<AppFocus>();
    // The subscriber shares the recorder's list, which shows that it hears a change before the
    // behaviours do.
    auto token =
        focus.backgroundChanged.subscribe([&](bool b) { log.push_back(b ? "to background" : "back"); });

    focus.setBackground(true);
    focus.setBackground(true);  // no second report
    focus.setFocused(false);    // already without focus in the background
    focus.setFocused(true);
    focus.setBackground(false);
    EXPECT_EQ(log, (std::vector<std::string>{"to background", "pause", "blur", "back", "resume", "focus"}));

    log.clear();
    focus.setFocused(false);
    focus.setFocused(true);
    EXPECT_EQ(log, (std::vector<std::string>{"blur", "focus"})) << "another window in front is no background";
}

TEST(AppFocus, TheBackgroundStepSendsTheAppAwayForItsSecondsOfUnscaledTime) {
    TestWorld world;
    std::vector<std::string> log;
    world.add<FocusRecorder>("Recorder")->log = &log;
    // Scaled time stands still from here, so the half second can pass only in unscaled time.
    world.engine().time().setTimeScale(0);
    InputScript script;
    ASSERT_TRUE(script.loadFromJson(nlohmann::json::parse(R"([{"background": 0.5}, {"log": "done"}])")));
    AppFocus& focus = world.engine().service<AppFocus>();
    int framesAway = 0;
    for (int frame = 0; frame < 120 && !script.finished(); ++frame) {
        script.update(world.engine());
        if (focus.inBackground()) ++framesAway;
        world.step();
    }
    EXPECT_TRUE(script.finished());
    EXPECT_FALSE(focus.inBackground());
    // Half a second is about 30 of this world's default frames; one frame either way is accepted.
    EXPECT_NEAR(framesAway, 30, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"pause", "blur", "resume", "focus"}));
    // A negative duration is refused when the script is loaded, before anything runs.
    EXPECT_FALSE(script.loadFromJson(nlohmann::json::parse(R"([{"background": -1}])")));
}
