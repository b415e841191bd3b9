// The logo: three armatures played one after another, each started in the frame in which the
// previous one completes, the logo object switched off and animFinished raised once after the
// last; and the guard that keeps a broken logo from holding the start screen back.
#include <gtest/gtest.h>

#include "StartWorld.h"
#include "engine/anim/Armature.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "game/framework/shell/LumoworldAnim.h"
#include "game/framework/shell/Start_Anim.h"

namespace starttest {
namespace {

struct Heard {
    std::string armature;
    std::uint64_t frame;
    double time;
};

// Gives null when the path finds nothing or the object has no armature. The tests use the result
// unchecked, so the paths they pass must exist in the scene.
eng::Armature* armature(StartWorld& w, const std::string& path) {
    eng::GameObject* o = w.find(path);
    return o ? o->getComponent<eng::Armature>() : nullptr;
}

TEST(LogoChain, PlaysTheThreeArmaturesInTurnThenSwitchesTheLogoOff) {
    StartWorld w;
    tt::LumoworldAnim* logo = w.find("Logo")->getComponent<tt::LumoworldAnim>();
    std::vector<Heard> heard;
    eng::SubscriptionBag subs;
    // Subscribed after the logo's own handlers, so each entry sees the state they left.
    w.step();
    // Taken after the first step, once the start callbacks have run; the times expected below
    // count from here.
    const double playAt = w.now();
    // Qiu is listened to although it must stay silent: if it were played to its end, it would add
    // a fourth entry and fail the size check. The name is copied into each handler because the
    // loop variable is gone when the event comes.
    for (const char* name : {"Ball", "Qiu", "Head", "Word"})
        subs += armature(w, std::string("Logo/") + name)
                    ->completeEvent()
                    .subscribe([&, name](const std::string&) {
                        heard.push_back({name, w.world().time().frameCount(), w.now()});
                        // The name is a plain character pointer, so it is wrapped in a string to
                        // compare the text and not the address.
                        if (std::string(name) == "Ball") {
                            EXPECT_FALSE(w.find("Logo/Ball")->activeSelf());
                            EXPECT_TRUE(w.find("Logo/Head")->activeSelf())
                                << "the next starts in the same frame";
                            EXPECT_EQ(armature(w, "Logo/Head")->lastAnimationName(), "hd");
                        }
                        if (std::string(name) == "Head") {
                            EXPECT_TRUE(w.find("Logo/Word")->activeSelf());
                            EXPECT_EQ(armature(w, "Logo/Word")->lastAnimationName(), "hd");
                        }
                    });
    int finished = 0;
    subs += logo->animFinished.subscribe([&] { ++finished; });

    EXPECT_FALSE(w.find("Logo/Qiu")->activeSelf());
    EXPECT_FALSE(w.find("Logo/Head")->activeSelf());
    EXPECT_FALSE(w.find("Logo/Word")->activeSelf());
    EXPECT_NE(w.world().engine().findObjectOfType<eng::AudioListener>(), nullptr)
        << "the scene has no listener, so the logo adds one";
    // 0.1 s pause before the first armature and the logo sound.
    w.stepTo(playAt + 0.1 - StartWorld::kStep);
    // One frame before the pause ends, the empty name shows that no animation has been started on
    // Ball yet.
    EXPECT_EQ(armature(w, "Logo/Ball")->lastAnimationName(), "");
    EXPECT_FALSE(w.find("Logo")->getComponent<eng::AudioSource>()->enabled());
    w.stepTo(playAt + 0.1);
    EXPECT_EQ(armature(w, "Logo/Ball")->lastAnimationName(), "hd_1");
    EXPECT_TRUE(w.find("Logo")->getComponent<eng::AudioSource>()->enabled());

    ASSERT_TRUE(w.stepUntil([&] { return finished > 0; }, 5));
    // This has to be an assertion that stops the test, because the lines below index three
    // entries.
    ASSERT_EQ(heard.size(), 3u) << "the extra armature is never played";
    EXPECT_EQ(heard[0].armature, "Ball");
    EXPECT_EQ(heard[1].armature, "Head");
    EXPECT_EQ(heard[2].armature, "Word");
    // Completions are only noticed on whole frames, so a measured time can be off by a frame at
    // either end. The second and third lengths are checked as differences, which keeps earlier
    // rounding out of them.
    const double tol = 2 * StartWorld::kStep;
    EXPECT_NEAR(heard[0].time, playAt + 0.1 + StartWorld::kLogoSeconds[0], tol);
    EXPECT_NEAR(heard[1].time - heard[0].time, StartWorld::kLogoSeconds[1], tol);
    EXPECT_NEAR(heard[2].time - heard[1].time, StartWorld::kLogoSeconds[2], tol);
    EXPECT_FALSE(w.find("Logo")->activeSelf()) << "the logo object is gone after the last armature";
    EXPECT_TRUE(logo->finished());

    // Played once per launch: asking again changes nothing.
    logo->PlayAnim();
    // Steps on after the repeated call, so that a restarted chain would have frames in which to
    // raise the event again or switch Qiu on.
    w.step(100);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(w.find("Logo/Qiu")->activeSelf());
}

// The second armature is broken in one of three ways; the logo still ends, with a log line.
struct Broken {
    const char* what;
    std::function<void(nlohmann::json&)> edit;
    // Positive when the chain waits longer than usual, negative when a step drops out and takes
    // its playing time with it.
    double extraSeconds;  // beyond the normal logo length until it ends
    // False when the edit removes the logo's own reference to Head; the logo then cannot hide that
    // object, and the test does not ask it to.
    bool headReferenced;
};

TEST(LogoChain, ABrokenStepIsPassedOverSoTheTitleStillComes) {
    // Returns the whole Logo object, not a part of it. The reference in the return type matters:
    // with a copy, the edits would never reach the scene.
    auto head = [](nlohmann::json& scene) -> nlohmann::json& {
        for (auto& o : scene["objects"])
            if (o["name"] == "Logo") return o;
        throw std::runtime_error("no logo");
    };
    const float grace = 1.0f;
    // Head is reached by position as the third child, so these edits depend on the order of the
    // logo's children. The frozen armature costs its normal length plus one second of grace, while
    // the other two cases are passed over at once and shorten the chain by the second logo length.
    const Broken cases[] = {
        {"never completes (frozen)",
         [&](nlohmann::json& s) { head(s)["children"][2]["components"][0]["timeScale"] = 0; }, grace, true},
        {"lacks its animation",
         [&](nlohmann::json& s) { head(s)["children"][2]["components"][0]["data"] = "TestLogo/hd1_only"; },
         -StartWorld::kLogoSeconds[1], true},
        {"is not set", [&](nlohmann::json& s) { head(s)["components"][0].erase("UAC_nubbotu"); },
         -StartWorld::kLogoSeconds[1], false},
    };
    for (const Broken& c : cases) {
        SCOPED_TRACE(c.what);
        // Made before the world, so that lines logged while the scene is being created are
        // captured as well.
        eng::LogCapture log;
        StartWorld w(StartOptions{.edit = c.edit});
        tt::LumoworldAnim* logo = w.find("Logo")->getComponent<tt::LumoworldAnim>();
        // Minus one stands for not finished, which lets the wait below test for any time from zero
        // up.
        double finishedAt = -1;
        // Subscribed before the first step, so that a finish in the very first frame would not be
        // missed.
        eng::Subscription sub = logo->animFinished.subscribe([&] { finishedAt = w.now(); });
        w.step();
        const double start = w.now();
        ASSERT_TRUE(w.stepUntil([&] { return finishedAt >= 0; }, 10));
        const double normal =
            0.1 + StartWorld::kLogoSeconds[0] + StartWorld::kLogoSeconds[1] + StartWorld::kLogoSeconds[2];
        // The whole chain is measured in one go here, so the tolerance is a step wider than in the
        // test above, leaving room for rounding at several handovers.
        EXPECT_NEAR(finishedAt - start, normal + c.extraSeconds, 3 * StartWorld::kStep);
        EXPECT_TRUE(log.contains("LumoworldAnim:"));
        EXPECT_FALSE(w.find("Logo")->activeSelf());
        if (c.headReferenced) {
            EXPECT_FALSE(w.find("Logo/Head")->activeSelf()) << "the broken part is hidden too";
        }
    }
}

TEST(LogoChain, WithoutAnyLogoInTheSceneTheTitleStillComes) {
    eng::LogCapture log;
    StartWorld w(StartOptions{.edit = [](nlohmann::json& s) {
        auto& objects = s["objects"];
        for (auto it = objects.begin(); it != objects.end(); ++it)
            if ((*it)["name"] == "Logo") {
                // Erasing invalidates the iterator, so the loop has to end here and not go on to
                // its increment.
                objects.erase(it);
                break;
            }
    }});
    w.step();
    auto* start = w.find("Main Camera")->getComponent<tt::Start_Anim>();
    // The limit is one second of game time, so the title may not be held back for long by a logo
    // that is not there.
    ASSERT_TRUE(w.stepUntil([&] { return start->startAnimPlayed(); }, 1));
    EXPECT_TRUE(log.contains("LumoworldAnim: no armature"));
}

}  // namespace
}  // namespace starttest
