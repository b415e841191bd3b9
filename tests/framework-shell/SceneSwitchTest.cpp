// The scene switch behind the loading overlay: its timeline to the frame going in and going
// back (with and without an advert), the back stack, the first-game flag, the overlay's looks,
// floor animations and hints, and who hears the LoadSceneDone of a first entry.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "ShellWorld.h"
#include "engine/core/Log.h"
#include "engine/services/DataPaths.h"
#include "engine/services/SettingsStore.h"
#include "engine/ui/PointerEventData.h"
#include "game/framework/core/MyEvent.h"
#include "game/framework/save/SaveReadInfo.h"
#include "game/framework/shell/Back_Btn.h"
#include "game/framework/shell/DontDestory.h"
#include "game/framework/shell/MyGlobal.h"
#include "game/promo/ads/AdMobInterstitialAds.h"
#include "game/promo/ads/AdvertService.h"

using namespace tt;
using shelltest::ShellWorld;

namespace {

// All three constants count frames from the one where the overlay comes up, so they can be added
// to a start frame. In the advert case GetMyData still counts from the call, while the other two
// count from the advert's close.
constexpr int kGetMyData = 75;    // 1.5 s at 50 frames a second
constexpr int kSceneOn = 125;     // 2.5 s
constexpr int kOverlayOff = 150;  // 3 s

// Reads the state in the hierarchy, so an object counts as off when a parent is off. The path must
// name an object of the test world, as the result of find is used directly.
bool active(ShellWorld& w, const std::string& path) {
    return w.find(path)->activeInHierarchy();
}

// Each moment of the timeline is pinned to one exact frame: step to one frame before it, check
// that nothing has happened, step once more, check that it has.
TEST(SceneSwitch, GoingInFollowsTheTimelineToTheFrame) {
    ShellWorld w;
    w.settle();
    // Taken before the call. The first event is raised inside LoadSceneFakeAsync itself, so it
    // carries this same frame number with no step in between.
    const std::uint64_t t0 = w.frame();
    DontDestory::Instance()->LoadSceneFakeAsync(SceneNameType::Floor1, true);

    EXPECT_TRUE(active(w, "Main Camera/LoadingMask"));
    EXPECT_TRUE(active(w, "Loading"));
    ASSERT_EQ(w.framesOf("startLoadingScene"), std::vector<std::uint64_t>{t0});

    // 74 frames, one short of the 75 at which GetMyData is due.
    w.step(kGetMyData - 1);
    EXPECT_TRUE(w.framesOf("GetMyData").empty());
    w.step();
    EXPECT_EQ(w.framesOf("GetMyData"), std::vector<std::uint64_t>{t0 + kGetMyData});
    EXPECT_TRUE(active(w, "SelectRoom")) << "the old scene stays behind the overlay until 2.5 s";

    // 125 - 75 - 1 = 49 frames, which together with the 75 already stepped makes 124, the last
    // frame of the old scene.
    w.step(kSceneOn - kGetMyData - 1);
    EXPECT_FALSE(active(w, "Floor1"));
    w.step();
    EXPECT_TRUE(active(w, "Floor1"));
    EXPECT_FALSE(active(w, "SelectRoom"));
    EXPECT_EQ(MyGlobal::Instance()->ActiveScene_Enum, SceneNameType::Floor1);
    // Must be an ASSERT: the next line reads the last heard event, which needs a non-empty list.
    ASSERT_EQ(w.framesOf("LoadSceneDone"), std::vector<std::uint64_t>{t0 + kSceneOn});
    EXPECT_EQ(w.heard.back().scene, SceneNameType::Floor1);

    // 150 - 125 - 1 = 24 frames, up to frame 149, where overlay and mask must both still be on.
    w.step(kOverlayOff - kSceneOn - 1);
    EXPECT_TRUE(active(w, "Loading"));
    EXPECT_TRUE(active(w, "Main Camera/LoadingMask"));
    w.step();
    EXPECT_EQ(w.framesOf("CloseLoading"), std::vector<std::uint64_t>{t0 + kOverlayOff});
    EXPECT_FALSE(active(w, "Loading"));
    EXPECT_FALSE(active(w, "Main Camera/LoadingMask"));
}

TEST(SceneSwitch, GoingBackWithNoAdvertShowsTheOverlayAtOnce) {
    ShellWorld w;
    w.settle();
    DontDestory* manager = DontDestory::Instance();
    manager->LoadSceneFakeAsync(SceneNameType::Floor1, true);
    w.step(kOverlayOff);
    // framesOf returns every matching event heard so far and is compared as a whole list, so the
    // events of the trip to Floor1 have to go before the trip back is measured.
    w.heard.clear();
    const std::uint64_t t0 = w.frame();
    // Nothing as the target means the scene on top of the back stack, here the lobby that going in
    // to Floor1 pushed.
    manager->LoadSceneFakeAsync(SceneNameType::Nothing, false);
    EXPECT_TRUE(active(w, "Main Camera/LoadingMask"));
    EXPECT_TRUE(active(w, "Loading"));
    ASSERT_EQ(w.framesOf("startLoadingScene"), std::vector<std::uint64_t>{t0});
    w.step(kOverlayOff);
    EXPECT_EQ(w.framesOf("GetMyData"), std::vector<std::uint64_t>{t0 + kGetMyData});
    EXPECT_EQ(w.framesOf("LoadSceneDone"), std::vector<std::uint64_t>{t0 + kSceneOn});
    EXPECT_EQ(w.framesOf("CloseLoading"), std::vector<std::uint64_t>{t0 + kOverlayOff});
    EXPECT_TRUE(active(w, "SelectRoom"));
    EXPECT_FALSE(active(w, "Loading"));
}

// Waits (in real time, no frames stepped) until the advert worker has handed something to the
// main thread, so the frame that runs it is known exactly.
bool waitForMainThreadPost(eng::Engine& engine) {
    // A worker that posts nothing makes this return false after five seconds, so the test fails
    // with a message instead of hanging. The steady clock keeps the limit independent of changes
    // to the system time.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (engine.mainThread().empty()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Going back with an interstitial loaded: the overlay waits for the advert; GetMyData still comes
// 1.5 s after the call, and the rest of the timeline runs from the advert's close.
TEST(SceneSwitch, GoingBackWaitsForTheAdvertAndRunsFromItsClose) {
    ShellWorld w;
    eng::AdvertSdk& sdk = AdvertService::Sdk();
    sdk.setPlaceholderMode(true);  // the advert stays up until the test closes it
    // The outcome is scripted before InitInterstitialAds, so that it is in place when the load
    // starts; with no delay the load can end as soon as the worker runs.
    eng::AdOutcome fill;
    fill.loadDelay = std::chrono::milliseconds(0);
    sdk.script(eng::AdFormat::Interstitial, fill);
    // Capturing has to begin before the advert is initialised, because the loop below recognises
    // the finished load by its log line.
    eng::LogCapture log;
    AdMobInterstitialAds::InitInterstitialAds(1);
    w.settle();
    // The load ends on the worker; step until the wrapper has taken its loaded event, so nothing
    // of it is left in the main-thread queue.
    for (int i = 0; i < 1000 && !log.contains("插屏加载success"); ++i) {
        // The sleep gives the worker time to finish and the step lets the main thread take what it
        // posted; both are needed for the log line to appear.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        w.step();
    }
    // The loop also ends after 1000 tries without success, so the reason it ended is checked here.
    ASSERT_TRUE(log.contains("插屏加载success")) << "the advert never loaded";
    // Guards the index 0 used on the next line.
    ASSERT_EQ(AdMobInterstitialAds::Instance()->interstitialAds.size(), 1u);
    ASSERT_TRUE(AdMobInterstitialAds::Instance()->interstitialAds[0].ad->isLoaded());

    DontDestory* manager = DontDestory::Instance();
    // Going in does not wait for the loaded advert, so this switch finishes within its 150 frames
    // and leaves the advert for the trip back.
    manager->LoadSceneFakeAsync(SceneNameType::Floor1, true);
    w.step(kOverlayOff);
    w.heard.clear();

    const std::uint64_t t0 = w.frame();
    manager->LoadSceneFakeAsync(SceneNameType::Nothing, false);
    // Shown within the call, before any frame is stepped. The pointer is also needed further down
    // to close the advert.
    ASSERT_NE(sdk.placeholder(), nullptr) << "the advert is up";
    EXPECT_TRUE(active(w, "Main Camera/LoadingMask"));
    EXPECT_FALSE(active(w, "Loading")) << "no overlay while the advert shows";
    // 100 frames are well past the 75 of GetMyData. With the advert still up this shows that
    // GetMyData does not depend on the overlay having started.
    w.step(100);
    EXPECT_EQ(w.framesOf("GetMyData"), std::vector<std::uint64_t>{t0 + kGetMyData});
    EXPECT_TRUE(w.framesOf("startLoadingScene").empty());
    EXPECT_TRUE(active(w, "Floor1"));
    // Both names are settled when the request is made, not when the advert closes, although Floor1
    // is still the scene on show.
    EXPECT_EQ(manager->lastSceneName, SceneNameType::Floor1);
    EXPECT_EQ(manager->nextSceneName, SceneNameType::SelectRoom);

    sdk.placeholder()->close();
    // No frame may be stepped while waiting. Otherwise the close could be handled in a frame the
    // test has not noted, and the counts below would be off.
    ASSERT_TRUE(waitForMainThreadPost(w.world().engine())) << "the close never came";
    w.step();
    // Read after the step, unlike t0: the posted close runs during that step, so this is the frame
    // in which the overlay starts and from which 2.5 s and 3 s count.
    const std::uint64_t t = w.frame();
    EXPECT_EQ(w.framesOf("startLoadingScene"), std::vector<std::uint64_t>{t});
    EXPECT_TRUE(active(w, "Loading"));
    w.step(kSceneOn - 1);
    EXPECT_TRUE(w.framesOf("LoadSceneDone").empty());
    w.step();
    EXPECT_EQ(w.framesOf("LoadSceneDone"), std::vector<std::uint64_t>{t + kSceneOn});
    EXPECT_TRUE(active(w, "SelectRoom"));
    w.step(kOverlayOff - kSceneOn - 1);
    EXPECT_TRUE(active(w, "Main Camera/LoadingMask")) << "the mask blocks touches the whole time";
    w.step();
    EXPECT_EQ(w.framesOf("CloseLoading"), std::vector<std::uint64_t>{t + kOverlayOff});
    EXPECT_FALSE(active(w, "Loading"));
    EXPECT_FALSE(active(w, "Main Camera/LoadingMask"));
}

struct StackCase {
    const char* name;
    // The end of the vector is the top of the stack: going in appends the scene being left, going
    // back removes the last entry.
    std::vector<SceneNameType> stackBefore;
    SceneNameType active;
    SceneNameType target;
    bool inOrOut;
    // Differs from target when that is Nothing, since the scene then comes from the stack.
    SceneNameType expectNext;
    std::vector<SceneNameType> stackAfter;
};

TEST(SceneSwitch, BackStackCases) {
    using S = SceneNameType;
    // The last case shows that a named target wins over the popped entry: from {SelectRoom,
    // Floor2} the pop drops Floor2, yet the switch goes to SelectRoom, which also stays on the
    // stack.
    const StackCase cases[] = {
        {"lobby to Floor1 going in pushes the lobby",
         {},
         S::SelectRoom,
         S::Floor1,
         true,
         S::Floor1,
         {S::SelectRoom}},
        {"back with Nothing pops the lobby and goes there",
         {S::SelectRoom},
         S::Floor1,
         S::Nothing,
         false,
         S::SelectRoom,
         {}},
        {"back to a target on an empty stack pops nothing",
         {},
         S::Floor1,
         S::SelectRoom,
         false,
         S::SelectRoom,
         {}},
        {"back to a target pops one entry",
         {S::SelectRoom, S::Floor2},
         S::Floor3,
         S::SelectRoom,
         false,
         S::SelectRoom,
         {S::SelectRoom}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each case, so that no stack, active scene or running switch carries over
        // from the one before.
        ShellWorld w;
        w.settle();
        DontDestory* manager = DontDestory::Instance();
        // Puts the starting scene on directly, without a timeline. The stack is then written by
        // hand, so a case can begin from a state that would otherwise take several switches.
        manager->EnableScene(c.active);
        manager->sceneNameLayer = c.stackBefore;
        manager->LoadSceneFakeAsync(c.target, c.inOrOut);
        // Names and stack are checked before any step, because the call itself updates them; the
        // scene on show follows after the steps below.
        EXPECT_EQ(manager->lastSceneName, c.active);
        EXPECT_EQ(manager->nextSceneName, c.expectNext);
        EXPECT_EQ(manager->sceneNameLayer, c.stackAfter);
        w.step(kOverlayOff);
        EXPECT_EQ(MyGlobal::Instance()->ActiveScene_Enum, c.expectNext);
        EXPECT_TRUE(active(w, sceneName(c.expectNext)));
    }
}

TEST(SceneSwitch, BackWithNothingOnAnEmptyStackChangesNothing) {
    ShellWorld w;
    w.settle();
    DontDestory* manager = DontDestory::Instance();
    eng::LogCapture log;
    manager->LoadSceneFakeAsync(SceneNameType::Nothing, false);
    // Ten frames beyond the end of a full timeline, so that an event raised late would be heard
    // too.
    w.step(kOverlayOff + 10);
    EXPECT_TRUE(w.heard.empty());
    EXPECT_FALSE(active(w, "Main Camera/LoadingMask"));
    EXPECT_FALSE(active(w, "Loading"));
    // Both names keep their initial value and no camera position is stored, so the request has to
    // be dropped before it records anything.
    EXPECT_EQ(manager->lastSceneName, SceneNameType::Nothing);
    EXPECT_EQ(manager->nextSceneName, SceneNameType::Nothing);
    EXPECT_TRUE(manager->sceneCamPos.empty());
    EXPECT_TRUE(log.contains("empty back stack"));
}

// Targets no switch may name are refused for every caller: nothing changes and no event comes.
TEST(SceneSwitch, TheOverlayAndGoingInToNothingAreRefused) {
    const struct {
        SceneNameType target;
        bool in;
    } cases[] = {
        {SceneNameType::Nothing, true}, {SceneNameType::Loading, true}, {SceneNameType::Loading, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(sceneName(c.target) + (c.in ? " going in" : " going back"));
        ShellWorld w;
        w.settle();
        DontDestory* manager = DontDestory::Instance();
        // The stack holds an entry on purpose: a refused request that still popped or pushed would
        // show up here, while a wrong pop on an empty stack would go unnoticed.
        manager->sceneNameLayer = {SceneNameType::SelectRoom};
        manager->EnableScene(SceneNameType::Floor1);
        eng::LogCapture log;
        EXPECT_FALSE(manager->LoadSceneFakeAsync(c.target, c.in));
        EXPECT_TRUE(log.contains("is no scene to go"));
        EXPECT_FALSE(active(w, "Main Camera/LoadingMask"));
        w.step(kOverlayOff + 10);
        EXPECT_TRUE(w.heard.empty());
        EXPECT_EQ(manager->sceneNameLayer, std::vector<SceneNameType>{SceneNameType::SelectRoom});
        EXPECT_EQ(MyGlobal::Instance()->ActiveScene_Enum, SceneNameType::Floor1);
        EXPECT_TRUE(active(w, "Floor1"));
        EXPECT_FALSE(manager->IsSwitching());
    }
}

// A "Main" without a working overlay still switches on the overlay's timeline, with a log line:
// the next scene at 2.5 s, the mask off at 3 s; after it, going back works.
TEST(SceneSwitch, WithoutTheOverlayTheSwitchStillRunsItsTimeline) {
    // Each edit changes the scene's JSON before the world is built from it, so the manager meets
    // the defect from its start.
    const struct {
        const char* name;
        std::function<void(nlohmann::json&)> edit;
    } cases[] = {
        {"no overlay object",
         [](nlohmann::json& scene) {
             auto& objects = scene["objects"];
             for (auto& o : objects)
                 if (o["name"] == "Global") {
                     // The name is removed from the scene list as well as the object itself, so
                     // that the list does not refer to an object that is gone. The erase relies on
                     // "Loading" being in the list.
                     auto& list = o["components"][0]["sceneObj"];
                     list.erase(std::find(list.begin(), list.end(), "Loading"));
                 }
             objects.erase(std::find_if(objects.begin(), objects.end(),
                                        [](const nlohmann::json& o) { return o["name"] == "Loading"; }));
         }},
        {"an overlay object without its component",
         [](nlohmann::json& scene) {
             // Here the object stays and remains in the scene list, but has no component to run
             // the overlay. This must lead to the same fallback as a missing object.
             for (auto& o : scene["objects"])
                 if (o["name"] == "Loading") o["components"] = nlohmann::json::array();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ShellWorld w(c.edit);
        w.settle();
        DontDestory* manager = DontDestory::Instance();
        eng::LogCapture log;
        const std::uint64_t t0 = w.frame();
        ASSERT_TRUE(manager->LoadSceneFakeAsync(SceneNameType::Floor1, true));
        EXPECT_TRUE(log.contains("no loading overlay"));
        EXPECT_EQ(w.framesOf("startLoadingScene"), std::vector<std::uint64_t>{t0});
        w.step(kSceneOn - 1);
        EXPECT_TRUE(active(w, "SelectRoom"));
        w.step();
        EXPECT_TRUE(active(w, "Floor1"));
        EXPECT_EQ(w.framesOf("LoadSceneDone"), std::vector<std::uint64_t>{t0 + kSceneOn});
        EXPECT_TRUE(active(w, "Main Camera/LoadingMask"));
        // The remaining 25 frames, from 125 to 150.
        w.step(kOverlayOff - kSceneOn);
        EXPECT_EQ(w.framesOf("CloseLoading"), std::vector<std::uint64_t>{t0 + kOverlayOff});
        EXPECT_FALSE(active(w, "Main Camera/LoadingMask"));
        EXPECT_FALSE(manager->IsSwitching());

        // Needs the first switch to have ended properly: a manager still marked as switching would
        // refuse this request and return false.
        ASSERT_TRUE(manager->LoadSceneFakeAsync(SceneNameType::Nothing, false));
        w.step(kOverlayOff);
        EXPECT_EQ(MyGlobal::Instance()->ActiveScene_Enum, SceneNameType::SelectRoom);
        EXPECT_TRUE(active(w, "SelectRoom"));
    }
}

// Two back requests during one switch used to pop the stack twice; the second is refused and the
// switch ends where the first one aimed.
TEST(SceneSwitch, ASecondBackRequestDuringASwitchIsRefused) {
    ShellWorld w;
    w.settle();
    DontDestory* manager = DontDestory::Instance();
    manager->EnableScene(SceneNameType::Floor2);
    manager->sceneNameLayer = {SceneNameType::SelectRoom, SceneNameType::Floor1};
    eng::LogCapture log;
    manager->LoadSceneFakeAsync(SceneNameType::Nothing, false);
    // 30 frames are well inside the 150 of the running switch, and before the scenes change at
    // 125.
    w.step(30);
    manager->LoadSceneFakeAsync(SceneNameType::Nothing, false);
    EXPECT_TRUE(log.contains("while a scene switch runs"));
    // The first request took Floor1 off the top. A second pop would have left the stack empty and
    // aimed the switch at the lobby.
    EXPECT_EQ(manager->sceneNameLayer, std::vector<SceneNameType>{SceneNameType::SelectRoom});
    w.step(kOverlayOff);
    EXPECT_EQ(MyGlobal::Instance()->ActiveScene_Enum, manager->nextSceneName);
    EXPECT_EQ(manager->nextSceneName, SceneNameType::Floor1);
    // A single LoadSceneDone shows that the second request was dropped, not queued to run after
    // the first.
    EXPECT_EQ(w.framesOf("LoadSceneDone").size(), 1u);
    // Once the overlay has closed, going back works again.
    manager->LoadSceneFakeAsync(SceneNameType::Nothing, false);
    w.step(kOverlayOff);
    EXPECT_EQ(MyGlobal::Instance()->ActiveScene_Enum, SceneNameType::SelectRoom);
}

// The back button does nothing while the switch of its tap runs, and is usable again in the scene
// it went back to.
TEST(SceneSwitch, BackButtonIsUsableAgainAfterItsSwitch) {
    ShellWorld w;
    w.settle();
    DontDestory* manager = DontDestory::Instance();
    manager->EnableScene(SceneNameType::Floor2);
    manager->sceneNameLayer = {SceneNameType::SelectRoom, SceneNameType::Floor1};
    w.step(kOverlayOff);
    auto* button = w.find("MyUI/Back_Btn")->getComponent<Back_Btn>();
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->backBtn);
    button->gameObject()->setActive(true);  // as entering Floor2 by a switch shows it
    // Hands the click straight to the button, past the mask that blocks touches during a switch.
    // The second click therefore tests the refusal in the code itself.
    auto click = [&] {
        eng::PointerEventData data;
        button->backBtn->onPointerClick(data);
    };

    click();
    EXPECT_EQ(manager->nextSceneName, SceneNameType::Floor1);
    click();  // during the switch: refused, the stack is popped once
    EXPECT_EQ(manager->sceneNameLayer, std::vector<SceneNameType>{SceneNameType::SelectRoom});
    w.step(kOverlayOff);
    ASSERT_EQ(MyGlobal::Instance()->ActiveScene_Enum, SceneNameType::Floor1);

    EXPECT_TRUE(button->backBtn->interactable());
    click();
    w.step(kOverlayOff);
    EXPECT_EQ(MyGlobal::Instance()->ActiveScene_Enum, SceneNameType::SelectRoom);
}

TEST(SceneSwitch, FirstInGameSkipsTheAdvertAndIsClearedWithAWriteAt2_5s) {
    ShellWorld w;
    w.settle();
    SaveReadInfo* save = SaveReadInfo::Instance();
    // Set in memory and written out by CreateJson, so that memory and store both hold true before
    // the switch and each can be seen to change.
    save->DataInfo().firstInGame = true;
    save->CreateJson();
    DontDestory* manager = DontDestory::Instance();
    manager->EnableScene(SceneNameType::Floor1);
    const std::uint64_t t0 = w.frame();
    manager->LoadSceneFakeAsync(SceneNameType::SelectRoom, false);
    EXPECT_EQ(w.framesOf("startLoadingScene"), std::vector<std::uint64_t>{t0}) << "no advert asked for";

    // Opens the settings file anew on every call, so it reports what has been written and not what
    // SaveReadInfo holds in memory.
    auto storedFlag = [] {
        MyDataInfo info;
        std::vector<std::string> problems;
        auto text = eng::SettingsStore(eng::DataPaths::dataDir() / eng::SettingsStore::kFileName).get("data");
        EXPECT_TRUE(text.has_value());
        // If the entry is missing, "{}" is parsed in its place; the expectation above has then
        // already failed, and the test goes on without reading an empty optional.
        MyDataInfo::FromJson(text.value_or("{}"), info, problems);
        return info.firstInGame;
    };
    // One frame before the scenes change, the flag must still be set in both places. A flag
    // cleared when the switch is requested would fail here.
    w.step(kSceneOn - 1);
    EXPECT_TRUE(save->DataInfo().firstInGame);
    EXPECT_TRUE(storedFlag());
    w.step();
    EXPECT_FALSE(save->DataInfo().firstInGame);
    EXPECT_FALSE(storedFlag()) << "cleared and written at 2.5 s";
}

TEST(Overlay, LooksAlternateAndTheFloorAnimationFollowsTheFloor) {
    ShellWorld w;
    w.settle();
    DontDestory* manager = DontDestory::Instance();
    // Collects the numbers of all the floor animations on show, so that a second one left on by
    // mistake is seen as well as a wrong one.
    auto shownAnims = [&] {
        std::vector<int> out;
        for (int i = 1; i <= 6; ++i)
            if (active(w, "Loading/Anim/F" + std::to_string(i))) out.push_back(i);
        return out;
    };
    struct Step {
        SceneNameType target;
        bool in;
        bool promotion;
        std::vector<int> anim;  // empty: any single one
    };
    // The steps share one world and their order matters. The looks take turns from one switch to
    // the next, starting with Cp, and each step leaves from the scene the previous one reached.
    // Going in uses the target's floor, going back the floor being left; the third step runs from
    // lobby to lobby and has neither.
    const Step steps[] = {
        {SceneNameType::Floor3, true, true, {3}},     // entering Floor3
        {SceneNameType::Nothing, false, false, {3}},  // leaving Floor3 for the lobby
        {SceneNameType::SelectRoom, true, true, {}},  // lobby-only: a random one
        {SceneNameType::Floor6, true, false, {6}},
    };
    for (const auto& s : steps) {
        manager->LoadSceneFakeAsync(s.target, s.in);
        EXPECT_EQ(active(w, "Loading/Cp"), s.promotion);
        EXPECT_EQ(active(w, "Loading/Normal"), !s.promotion);
        const auto anims = shownAnims();
        if (s.anim.empty())
            EXPECT_EQ(anims.size(), 1u);
        else
            EXPECT_EQ(anims, s.anim);
        // The whole timeline has to pass before the next step, as a request made during a switch
        // is refused.
        w.step(kOverlayOff);
        EXPECT_TRUE(shownAnims().empty()) << "hidden when the overlay closes";
    }
}

TEST(Overlay, EmptyOrShortListsAreSkippedWithALogLine) {
    ShellWorld w([](nlohmann::json& data) {
        for (auto& o : data["objects"])
            if (o["name"] == "Loading") {
                // Shortens the list to two entries, so that Floor5 asks for a fifth that is not
                // there.
                o["children"][2]["components"][0]["animObjs"] = {"Loading/Anim/F1", "Loading/Anim/F2"};
            }
    });
    w.settle();
    eng::LogCapture log;
    DontDestory::Instance()->LoadSceneFakeAsync(SceneNameType::Floor5, true);
    EXPECT_TRUE(log.contains("no floor animation 5"));
    EXPECT_TRUE(log.contains("hints; none shown"));
    // The missing animation must not stop the switch: the target scene still comes on.
    w.step(kOverlayOff);
    EXPECT_TRUE(active(w, "Floor5"));
}

// A component of a scene first enabled at 2.5 s starts on the next frame, so the LoadSceneDone
// raised right after enabling is not heard by it; the scene globals hear it.
class StartSubscriber : public eng::Behaviour {
public:
    int heard = 0;
    // Subscribes in start and not earlier, so that whatever is raised before the component's first
    // frame passes it by.
    void start() override {
        sub = MyEvent::Instance()->LoadSceneDone.subscribe(this, [this](SceneNameType) { ++heard; });
    }
    // Keeps what subscribe returned for as long as the component exists.
    eng::Subscription sub;
};

TEST(SceneSwitch, ComponentsStartedInANewSceneMissItsFirstLoadSceneDone) {
    ShellWorld w;
    w.settle();
    // Added while Floor2 is still off, so its start has to wait until the switch turns that scene
    // on.
    auto* late = w.find("Floor2")->addComponent<StartSubscriber>();
    DontDestory::Instance()->LoadSceneFakeAsync(SceneNameType::Floor2, true);
    w.step(kSceneOn);
    EXPECT_EQ(w.framesOf("LoadSceneDone").size(), 1u);
    // leftRange now points into Floor2, which it can do only if MyGlobal handled the event in this
    // same frame.
    EXPECT_EQ(MyGlobal::Instance()->leftRange.get(), w.find("Floor2/Left")->transform())
        << "MyGlobal heard it";
    EXPECT_FALSE(late->started());
    // One frame later start runs and subscribes, but the event is over and is not repeated for
    // late subscribers, so the count stays at 0.
    w.step();
    EXPECT_TRUE(late->started());
    EXPECT_EQ(late->heard, 0);
    w.step(kOverlayOff);
    DontDestory::Instance()->LoadSceneFakeAsync(SceneNameType::Nothing, false);
    w.step(kOverlayOff);
    // The return to the lobby raises the event once more. The component receives it although its
    // own scene is the one being left, since it subscribed during the first visit.
    EXPECT_EQ(late->heard, 1) << "it hears the next switch";
}

}  // namespace
