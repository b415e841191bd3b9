// The scene globals: the start of "Main", music, camera memory, the lobby-entry count and rating
// prompt, floor analytics, room darkness, the scene bounds, the back button's scenes and the
// small effect components.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "ShellWorld.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/core/Binding.h"
#include "game/framework/core/GameObjectPool.h"
#include "game/framework/core/MyEvent.h"
#include "game/framework/save/SaveReadInfo.h"
#include "game/framework/save/StoredSettings.h"
#include "game/framework/shell/DontDestory.h"
#include "game/framework/shell/Effect.h"
#include "game/framework/shell/IRatingPrompt.h"
#include "game/framework/shell/Move_Star.h"
#include "game/framework/shell/MyGlobal.h"
#include "game/framework/shell/MyGlobalLight.h"
#include "game/framework/shell/ShowSpecial.h"
#include "game/promo/links/RatingPrompt.h"
#include "support/EventProbe.h"

using namespace tt;
using shelltest::ShellWorld;

namespace {

constexpr int kSwitch = 150;  // a whole switch, 3 s at 50 frames a second

// Runs the switch to its end, so checks made afterwards see the new scene with the overlay closed.
// To go back, pass Nothing and false.
void go(ShellWorld& w, SceneNameType target, bool in) {
    DontDestory::Instance()->LoadSceneFakeAsync(target, in);
    w.step(kSwitch);
}

float camX() {
    return eng::Camera::main()->transform()->position().x;
}

TEST(MainStart, FirstSceneLoadedOneFrameInAndClosedHalfASecondLater) {
    eng::LogCapture log;
    ShellWorld w;
    // The active scene is set by loading alone, before a frame has run.
    EXPECT_EQ(MyGlobal::Instance()->ActiveScene_Enum, SceneNameType::SelectRoom);
    const std::uint64_t f0 = w.frame();
    w.step(2);  // start pass, then one frame
    ASSERT_EQ(w.framesOf("LoadSceneDone"), std::vector<std::uint64_t>{f0 + 2});
    // 25 frames are half a second at 50 a second: the first scene is done at f0 + 2 and the
    // overlay closes at f0 + 27.
    w.step(25);
    EXPECT_EQ(w.framesOf("CloseLoading"), std::vector<std::uint64_t>{f0 + 27});
    MyGlobal* global = MyGlobal::Instance();
    EXPECT_TRUE(global->LoadingMask);
    EXPECT_TRUE(global->colliderMask);
    EXPECT_TRUE(global->darkMask_Img);
    EXPECT_EQ(global->allSceneObj.size(), 8u);
    EXPECT_EQ(global->characterPoints.size(), 9u);
    EXPECT_FALSE(log.contains("MyGlobal:"));
}

TEST(MainStart, BadSceneDataIsSkippedWithALogLine) {
    eng::LogCapture log;
    ShellWorld w([](nlohmann::json& data) {
        auto& objects = data["objects"];
        // Attic is added both as an object and to the sceneObj list, so the object can be found
        // and the complaint is about its name alone.
        objects.push_back({{"name", "Attic"}});
        // The edits go by position: MyGlobal has to be the first component of Global, and
        // LoadingMask the first child of the camera.
        for (auto& o : objects) {
            if (o["name"] == "Global") o["components"][0]["sceneObj"].push_back("Attic");
            if (o["name"] == "Main Camera") o["children"].erase(0);  // no LoadingMask
            if (o["name"] == "MyUI") o["children"] = nlohmann::json::array();
            if (o["name"] == "Floor1") o["children"] = nlohmann::json::array();  // no markers
        }
    });
    w.settle();
    EXPECT_TRUE(log.contains("'Attic' is not named after a scene"));
    EXPECT_TRUE(log.contains("no 'LoadingMask'"));
    EXPECT_TRUE(log.contains("no 'Back_Btn'"));
    EXPECT_EQ(MyGlobal::Instance()->allSceneObj.size(), 8u);
    // A name that matches no scene must be left out, not filed under Nothing.
    EXPECT_EQ(MyGlobal::Instance()->allSceneObj.count(SceneNameType::Nothing), 0u);
    // Cleared so that the marker line below can come only from the switch.
    log.clear();
    go(w, SceneNameType::Floor1, true);  // no mask to switch: the switch still completes
    EXPECT_TRUE(log.contains("no 'Left' marker"));
    EXPECT_EQ(MyGlobal::Instance()->ActiveScene_Enum, SceneNameType::Floor1);
    EXPECT_FLOAT_EQ(camX(), 0.0f) << "a scene without Left puts the camera at 0";

    // An effect template missing from the content: nothing to spawn, one log line, no retry.
    const std::filesystem::path content = eng::Resources::contentRoot();
    // The data folder holds no effect templates, so the lookup fails. The second call must
    // remember the failure and not look again, which the single log line shows.
    eng::Resources::setContentRoot(w.dataDir());
    EXPECT_EQ(MyGlobal::Instance()->Smoke_Food(), nullptr);
    EXPECT_EQ(MyGlobal::Instance()->Smoke_Food(), nullptr);
    // The content root is shared by the whole process. The expectations above carry on after a
    // failure, so this line is reached either way.
    eng::Resources::setContentRoot(content);
    EXPECT_EQ(std::count_if(log.lines().begin(), log.lines().end(),
                            [](const std::string& l) {
                                return l.find("'Effect/Smoke_Food' is missing") != std::string::npos;
                            }),
              1);
}

TEST(SceneGlobals, CameraStandsHalfAScreenRightOfLeftAndIsRememberedPerScene) {
    ShellWorld w;
    w.settle();
    eng::Camera* cam = eng::Camera::main();
    // Half the width of the view: an orthographic size of 5.4 on a 16:9 screen would give 9.6.
    // Added to Left's x, it puts the left edge of the view on the marker. Multiplying first keeps
    // the division in floating point even for whole-number screen sizes.
    const float half = cam->orthographicSize() * eng::Screen::width() / eng::Screen::height();
    EXPECT_NEAR(camX(), -9 + half, 1e-3) << "lobby at start";

    go(w, SceneNameType::Floor1, true);
    EXPECT_NEAR(camX(), -11 + half, 1e-3) << "first entry of Floor1";
    // Moved by hand to a place the entry rule would not choose, so that finding it again proves it
    // was remembered.
    cam->transform()->setPosition({4.5f, 0, -10});
    go(w, SceneNameType::Nothing, false);
    EXPECT_NEAR(camX(), -9 + half, 1e-3) << "the lobby's x was remembered when it was left";
    // What is kept for a scene is its x alone, stored when the scene is left.
    EXPECT_FLOAT_EQ(DontDestory::Instance()->sceneCamPos[SceneNameType::Floor1], 4.5f);
    go(w, SceneNameType::Floor1, true);
    EXPECT_FLOAT_EQ(camX(), 4.5f) << "Floor1 comes back where it was left";
    EXPECT_FLOAT_EQ(cam->transform()->position().z, -10.0f);
}

TEST(SceneGlobals, MusicIsNotRestartedWhenTheSceneSharesTheClip) {
    ShellWorld w;
    w.settle();
    AudioManager* audio = AudioManager::Instance();
    ASSERT_EQ(audio->GetNowMusicClipName(), "SelectRoom_Bg");
    // Floor1's clip is started while still in the lobby, so the switch finds the right music
    // already playing.
    audio->PlayMusic(SoundType::Floor1_Bg, true);
    // 1.2 s for this change of music to finish before the volume is watched.
    w.step(60);
    DontDestory::Instance()->LoadSceneFakeAsync(SceneNameType::Floor1, true);
    w.step(125);  // LoadSceneDone(Floor1)
    EXPECT_EQ(audio->GetNowMusicClipName(), "Floor1_Bg");
    // From LoadSceneDone to the end of the switch the volume is read at every frame, since a
    // restart would show only as a short dip.
    for (int i = 0; i < 25; ++i) {
        w.step();
        ASSERT_FLOAT_EQ(audio->musicAudioSource->volume(), audio->musicVolume) << "no fade: the clip ran on";
    }
    go(w, SceneNameType::Nothing, false);
    w.step(50);
    EXPECT_EQ(audio->GetNowMusicClipName(), "SelectRoom_Bg") << "a different clip changes the music";
}

// Counts the prompts the scene globals ask for, in place of the app's prompt while it lives.
class CountingPrompt final : public eng::EngineService, public IRatingPrompt {
public:
    explicit CountingPrompt(eng::Engine&) {}
    void HighPraise() override { ++shown; }
    int shown = 0;

    // Constructing a Binding is what installs a getter. The member puts the counter in place, and
    // the destructor makes a second Binding just to put the app's prompt back; otherwise later
    // tests would ask the counter.
    struct Bound {
        Binding<IRatingPrompt> counting{[]() -> IRatingPrompt* { return &get(); }};
        ~Bound() { Binding<IRatingPrompt> restored(&RatingPrompt::Get); }
    };
    // The counter belongs to the current engine, so this needs a living world.
    static CountingPrompt& get() { return eng::Engine::current().service<CountingPrompt>(); }
};

TEST(SceneGlobals, LobbyEntriesAreCountedAndThePromptShowsOnce) {
    ShellWorld w;
    // Declared after the world, so it is undone while the engine still exists, and before the
    // first step, so no early prompt slips past it.
    CountingPrompt::Bound bound;
    w.settle();
    SaveReadInfo* save = SaveReadInfo::Instance();
    EXPECT_EQ(save->DataInfo().GetInRoom, 1) << "start in the lobby";
    // The lobby is left at a count of 1, which is too early for the prompt.
    go(w, SceneNameType::Floor1, true);
    EXPECT_EQ(CountingPrompt::get().shown, 0);
    go(w, SceneNameType::Nothing, false);
    EXPECT_EQ(save->DataInfo().GetInRoom, 2);
    go(w, SceneNameType::Floor2, true);
    EXPECT_EQ(CountingPrompt::get().shown, 1) << "leaving the lobby at 2 shows the prompt";
    // Showing the prompt also moves the count on, from 2 to 3. The next entry makes it 4, so the
    // lobby is never again left at 2.
    EXPECT_EQ(save->DataInfo().GetInRoom, 3);
    go(w, SceneNameType::Nothing, false);
    EXPECT_EQ(save->DataInfo().GetInRoom, 4);
    go(w, SceneNameType::Floor3, true);
    EXPECT_EQ(CountingPrompt::get().shown, 1);
}

// The count stops at the largest int instead of overflowing, in memory and in the stored text.
TEST(SceneGlobals, TheLobbyEntryCountStopsAtItsLargestValue) {
    constexpr int kMax = std::numeric_limits<int>::max();
    // From one below the limit the start in the lobby reaches it; from the limit itself one more
    // would overflow, which is undefined for an int.
    for (const int stored : {kMax - 1, kMax}) {
        SCOPED_TRACE(stored);
        ShellWorld w;
        CountingPrompt::Bound bound;
        SaveReadInfo* save = SaveReadInfo::Instance();
        // Set before the first step, so that the start in the lobby counts on from this value.
        save->DataInfo().GetInRoom = stored;
        w.settle();
        EXPECT_EQ(save->DataInfo().GetInRoom, kMax) << "start in the lobby";
        go(w, SceneNameType::Floor1, true);
        go(w, SceneNameType::Nothing, false);
        EXPECT_EQ(save->DataInfo().GetInRoom, kMax);
        EXPECT_EQ(CountingPrompt::get().shown, 0);
        const auto text = StoredSettings::get().get(SaveReadInfo::kDataKey);
        ASSERT_TRUE(text);
        // The search text includes the quotes and the one space after the colon, so it depends on
        // how the settings are written out as well as on the number.
        EXPECT_NE(text->find("\"GetInRoom\": 2147483647"), std::string::npos) << *text;
    }
}

TEST(RoomDarkness, StepsCapsAndNight) {
    ShellWorld w;
    w.settle();
    go(w, SceneNameType::Floor1, true);
    MyGlobalLight* light = MyGlobalLight::Instance();
    DontDestory* manager = DontDestory::Instance();
    auto alpha = [&] { return light->darkImg->color().a; };
    // 15 frames are 0.3 s, enough for the 0.2 s fade to end. Reading the alpha sooner would give a
    // value on the way.
    auto fade = [&] { w.step(15); };  // the 0.2 s fade and a little more
    EXPECT_FLOAT_EQ(alpha(), 0.0f) << "a room first entered by day is lit";
    // One step is 0.05, so twenty would reach 1.0 if maxDark did not stop them at 0.75. The three
    // steps back then give 0.60.
    for (int i = 0; i < 20; ++i) light->ChangeLight(true);
    fade();
    EXPECT_FLOAT_EQ(alpha(), 0.75f) << "lamps stop at maxDark";
    for (int i = 0; i < 3; ++i) light->ChangeLight(false);
    fade();
    EXPECT_NEAR(alpha(), 0.60f, 1e-5);

    // Night adds its share on top of the day darkness, above maxDark but never above 1.
    manager->isDay = false;
    light->ChangeSunLight(true);
    fade();
    EXPECT_NEAR(alpha(), 0.90f, 1e-5);

    // Leaving at night keeps the day darkness; entering again at night adds the share once.
    go(w, SceneNameType::Nothing, false);
    EXPECT_FALSE(light->darkImg->enabled()) << "no darkness in the lobby";
    // What is stored is 0.60, not the 0.90 on screen. Storing the shown value would add the night
    // share again at the next entry.
    EXPECT_NEAR(light->eachSceneLight[SceneNameType::Floor1].a, 0.60f, 1e-5);
    go(w, SceneNameType::Floor1, true);
    fade();
    EXPECT_TRUE(light->darkImg->enabled());
    EXPECT_NEAR(alpha(), 0.90f, 1e-5);

    // Lamps at night step the day part only: it never goes below 0, so nothing negative is kept.
    for (int i = 0; i < 20; ++i) light->ChangeLight(false);
    fade();
    EXPECT_NEAR(alpha(), 0.30f, 1e-5) << "the night share stays";
    go(w, SceneNameType::Nothing, false);
    EXPECT_FLOAT_EQ(light->eachSceneLight[SceneNameType::Floor1].a, 0.0f);

    // The darkest room at night is capped at 1, and by day it is back to its own 0.75.
    light->eachSceneLight[SceneNameType::Floor2] = eng::Color(0, 0, 0, 0.75f);
    // 0.75 and the night share make 1.05, which is shown as 1.
    go(w, SceneNameType::Floor2, true);
    fade();
    EXPECT_EQ(MyGlobal::Instance()->ActiveScene_Enum, SceneNameType::Floor2);
    EXPECT_FLOAT_EQ(alpha(), 1.0f);
    manager->isDay = true;
    light->ChangeSunLight(false);
    fade();
    // The day value has to be kept apart from the shown one: taking 0.30 off the capped 1 would
    // give 0.70.
    EXPECT_NEAR(alpha(), 0.75f, 1e-5);
    go(w, SceneNameType::Nothing, false);
    go(w, SceneNameType::Floor2, true);
    fade();
    EXPECT_NEAR(alpha(), 0.75f, 1e-5) << "a night spent in the room did not change its day darkness";
}

TEST(SceneGlobals, FitInSceneKeepsDropsInsideTheRoom) {
    ShellWorld w;
    w.settle();  // lobby: Left x -9, Right (9, -3)
    MyGlobal* global = MyGlobal::Instance();
    // x is held between the two markers, while y has just a lower bound, Right's y of -3. So (20,
    // -5) becomes (9, -3), and (-20, 1) keeps its y.
    const struct {
        eng::Vector2 in, out;
    } cases[] = {
        {{0, 0}, {0, 0}}, {{-20, 1}, {-9, 1}}, {{20, -5}, {9, -3}}, {{3, -3}, {3, -3}}, {{-9, -10}, {-9, -3}},
    };
    for (const auto& c : cases) {
        const eng::Vector2 got = global->Fit_InScene(c.in);
        EXPECT_FLOAT_EQ(got.x, c.out.x) << c.in.x << "," << c.in.y;
        EXPECT_FLOAT_EQ(got.y, c.out.y) << c.in.x << "," << c.in.y;
    }
    // The markers move after the scene has started, so their places must be read at the call.
    // Limiting 0 to Right gives -5 and then to Left gives 5; the other order would end at -5.
    w.find("SelectRoom/Left")->transform()->setPosition({5, 0, 0});
    w.find("SelectRoom/Right")->transform()->setPosition({-5, -3, 0});
    EXPECT_FLOAT_EQ(global->Fit_InScene({0, 0}).x, 5.0f) << "the left bound wins when they cross";
}

TEST(SceneGlobals, BackButtonHiddenInListedScenes) {
    ShellWorld w;
    w.settle();
    // The lobby is in the list of scenes without the button and Floor1 is not, so the switch has
    // to turn it on again.
    EXPECT_FALSE(w.find("MyUI/Back_Btn")->activeSelf());
    go(w, SceneNameType::Floor1, true);
    EXPECT_TRUE(w.find("MyUI/Back_Btn")->activeSelf());
}

TEST(Effects, TheThreeEndingsAndARestartedWait) {
    ShellWorld w;
    w.settle();
    auto make = [&](Effect::DestroyType type) {
        eng::GameObject* o = eng::createObject("Fx");
        // Switched off while it is put together, so that enabling it starts the wait with the
        // chosen ending and delay rather than the defaults.
        o->setActive(false);
        auto* fx = o->addComponent<Effect>();
        fx->destroyType = type;
        fx->delayTime = 1;
        o->setActive(true);
        // A handle turns empty when its object is destroyed, which is how the destroy ending is
        // seen below; a plain pointer would dangle.
        return eng::Handle<eng::GameObject>(o);
    };
    auto hide = make(Effect::DestroyType::justHide);
    auto gone = make(Effect::DestroyType::destroy);
    auto pooled = make(Effect::DestroyType::gameobjectPoolCollect);
    GameObjectPool::Instance()->Add("Fx", pooled.get());
    // The restart comes at 0.6 s. After 20 more frames the other two have had their full second,
    // but this one has had 0.4 s; 29 more frames leave it one short, and the next hides it.
    w.step(30);
    hide->setActive(false);
    hide->setActive(true);  // restarts its wait
    w.step(20);
    EXPECT_FALSE(pooled->activeSelf()) << "back in the pool after 1 s";
    EXPECT_EQ(GameObjectPool::Instance()->FindUsable("Fx"), pooled.get());
    EXPECT_FALSE(gone) << "destroyed after 1 s";
    EXPECT_TRUE(hide->activeSelf());
    w.step(29);
    EXPECT_TRUE(hide->activeSelf());
    w.step(1);
    EXPECT_FALSE(hide->activeSelf()) << "hidden 1 s after it was enabled again";
}

TEST(Effects, StarFliesToItsTargetAndReportsOnce) {
    ShellWorld w;
    w.settle();
    eng::GameObject* target = eng::createObject("Target");
    target->transform()->setPosition({2, 0, 0});
    eng::GameObject* star = eng::createObject("Star");
    auto* mover = star->addComponent<Move_Star>();
    mover->target_Tf = target->transform();
    mover->speed = 10;  // 0.2 per frame
    int arrived = 0;
    mover->onMoveFinished.addListener([&] { ++arrived; });
    // Five frames of 0.2 cover 1 of the 2 units. The star arrives after about ten, so the next ten
    // frames run past the arrival and would show a second report.
    w.step(5);
    EXPECT_NEAR(star->transform()->position().x, 1.0f, 1e-4);
    w.step(10);
    EXPECT_EQ(arrived, 1);
    EXPECT_FALSE(mover->canMove);
    // Moving the target after the arrival must not set the star off again: canMove is false, so it
    // stays at 2.
    target->transform()->setPosition({5, 0, 0});
    w.step(10);
    EXPECT_EQ(arrived, 1);
    EXPECT_NEAR(star->transform()->position().x, 2.0f, 1e-4);
}

// Scene data binds the arrival: the bound listener hears it once, and stays bound, as only the
// listeners that code added are dropped on arrival.
TEST(Effects, AStarsArrivalCanBeBoundInSceneData) {
    ShellWorld w;
    w.settle();
    // The star's target and its listener are given by the names of objects in the same template,
    // which are matched up when it is instantiated.
    const eng::Template flight({{"name", "Flight"},
                                {"children",
                                 {{{"name", "Target"}, {"position", {1, 0, 0}}},
                                  {{"name", "Probe"}, {"components", {{{"type", "EventProbe"}}}}},
                                  {{"name", "Star"},
                                   {"components",
                                    {{{"type", "Move_Star"},
                                      {"speed", 10},
                                      {"target_Tf", "Target"},
                                      {"onMoveFinished", testsupport::probeListener("Probe")}}}}}}}},
                               "flight.prefab.json");
    eng::GameObject* made = eng::instantiate(flight);
    ASSERT_NE(made, nullptr);
    auto* star = made->transform()->find("Star")->gameObject()->getComponent<Move_Star>();
    auto* probe = made->transform()->find("Probe")->gameObject()->getComponent<testsupport::EventProbe>();
    int codeHeard = 0;
    star->onMoveFinished.addListener([&] { ++codeHeard; });
    // One unit at 0.2 a frame takes five frames, so ten are enough.
    w.step(10);
    EXPECT_EQ(probe->heard, 1);
    EXPECT_EQ(codeHeard, 1);
    EXPECT_EQ(star->onMoveFinished.persistent().size(), 1u);
    star->canMove = true;  // a second flight: the scene's listener hears it, the code one is gone
    star->transform()->setPosition({-1, 0, 0});
    // The second flight is 2 units, from -1 to 1: about ten of these twenty frames.
    w.step(20);
    EXPECT_EQ(probe->heard, 2);
    EXPECT_EQ(codeHeard, 1);
}

TEST(Effects, SpecialGlowGrowsTurnsAndSnapsBack) {
    ShellWorld w;
    w.settle();
    eng::GameObject* root = eng::createObject("Glow");
    // Inactive until both children exist and showObj is set, because enabling the root starts the
    // effect.
    root->setActive(false);
    eng::GameObject* guang = eng::createObject("guang", root->transform());
    eng::GameObject* shown = eng::createObject("Shown", root->transform());
    auto* glow = root->addComponent<ShowSpecial>();
    glow->showObj = shown;
    root->setActive(true);
    // Enabling sets the scale to 0 at once, before a frame runs, so the glow is not seen at full
    // size first.
    EXPECT_FLOAT_EQ(guang->transform()->localScale().x, 0.0f);
    w.step(10);  // 0.2 s
    EXPECT_FLOAT_EQ(shown->transform()->localScale().x, 0.0f) << "waits 0.2 s";
    w.step(40);  // 1 s
    EXPECT_NEAR(guang->transform()->localScale().x, 1.0f, 1e-4);
    EXPECT_NEAR(shown->transform()->localScale().x, 1.0f, 1e-4);
    // 100 frames have now run, 2 s in all, and at 90 degrees a second that makes 180. The wide
    // tolerance allows for a frame more or less.
    w.step(50);  // 2 s: two turns of 90
    EXPECT_NEAR(guang->transform()->localEulerAngles().z, 180.0f, 1.0f);
    root->setActive(false);
    // No frame is stepped after switching off: the scales must drop to 0 right there, so that the
    // next showing grows from nothing.
    EXPECT_FLOAT_EQ(guang->transform()->localScale().x, 0.0f);
    EXPECT_FLOAT_EQ(shown->transform()->localScale().x, 0.0f);
}

}  // namespace
