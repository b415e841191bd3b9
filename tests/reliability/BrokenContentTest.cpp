// One broken content file costs the objects made from it, never the scene: with a sprite
// descriptor whose size is out of range and a truncated character template, the shipped "Main"
// loads, names each broken file and object, and a child can still go to Floor1 and back. A scene
// that cannot be loaded at all ends the program with its reason and a non-zero exit.
#include <gtest/gtest.h>

#include <fstream>

#include "BrokenContent.h"
#include "DataFolder.h"
#include "ProgramRun.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/platform/AdTypes.h"
#include "engine/render/Screen.h"
#include "engine/services/DataPaths.h"
#include "engine/services/JsonReader.h"
#include "engine/services/PlatformInfo.h"
#include "engine/testing/TestWorld.h"
#include "game/framework/shell/DontDestory.h"
#include "game/framework/shell/MyGlobal.h"
#include "game/promo/ads/AdvertService.h"

using reltest::BrokenContent;
using reltest::DataFolder;
using tt::SceneNameType;

namespace {

// breakSprite adds the Resources folder and the .sprite.json ending itself, while truncate takes a
// path relative to the content root, hence the two different forms.
constexpr const char* kBrokenSprite = "Sprites/Lobby/Thumb_Floor3";
constexpr const char* kTruncatedTemplate = "Resources/Prefabs/Characters/lu.prefab.json";

void breakTwoFiles(BrokenContent& content) {
    content.breakSprite(kBrokenSprite);
    content.truncate(kTruncatedTemplate);
}

// Points the engine at a content folder for one test.
class ContentRoot {
public:
    // The previous root is saved before the new one is set, and the destructor puts it back even
    // when an ASSERT leaves the test early.
    explicit ContentRoot(const std::filesystem::path& root) : previous_(eng::Resources::contentRoot()) {
        eng::Resources::setContentRoot(root);
    }
    ~ContentRoot() { eng::Resources::setContentRoot(previous_); }

private:
    std::filesystem::path previous_;
};

TEST(BrokenContent, TheRestOfMainLoadsAndPlays) {
    BrokenContent content;
    breakTwoFiles(content);
    // Declared after the content copy, so it is destroyed first: the engine's root is restored
    // before the copied folder is deleted.
    ContentRoot root(content.root());
    DataFolder data;
    eng::DataPaths::setDataDir(data.path());
    eng::Screen::setSize(1280, 720);
    eng::PlatformInfo::setLanguageOverride(eng::SystemLanguage::English);
    tt::DontDestory::ForgetLanguage();

    // Capturing begins before the world exists, so the lines written while the scene loads are
    // caught too.
    eng::LogCapture log;
    {
        // One step is 1/50 s, so each step(150) below gives a scene change 3 seconds. The inner
        // block destroys the world before the data folder setting is cleared.
        eng::TestWorld world(1.0 / 50.0);
        eng::AdOutcome noFill;
        // Interstitials are set to have no fill, so the scene changes below run without an advert.
        noFill.fill = false;
        tt::AdvertService::Sdk().setDefaultOutcome(eng::AdFormat::Interstitial, noFill);
        nlohmann::json main;
        ASSERT_TRUE(eng::JsonReader::parseFile(content.root() / "scenes" / "Main.scene.json", main, "Main"));
        ASSERT_NE(world.loadScene("Main", main), nullptr);
        world.stepSeconds(1.0);

        for (const char* fragment : {"Thumb_Floor3", "lu.prefab.json", "left out"})
            EXPECT_TRUE(log.contains(fragment)) << fragment;
        bool namesTheObject = false;
        // Both fragments must stand on the same line; searching the whole log for each would also
        // pass if they came from unrelated messages.
        for (const auto& line : log.lines())
            namesTheObject = namesTheObject || (line.find("left out") != std::string::npos &&
                                                line.find("/lu") != std::string::npos);
        EXPECT_TRUE(namesTheObject) << "a line names the object made from the broken template";

        tt::MyGlobal* global = tt::MyGlobal::Instance();
        ASSERT_NE(global, nullptr);
        EXPECT_EQ(global->ActiveScene_Enum, SceneNameType::SelectRoom);

        tt::DontDestory* manager = tt::DontDestory::Instance();
        manager->LoadSceneFakeAsync(SceneNameType::Floor1, true);
        world.step(150);
        EXPECT_EQ(global->ActiveScene_Enum, SceneNameType::Floor1);
        // The absent lu together with the present mao shows that the loss is limited to the object
        // whose template was cut.
        EXPECT_EQ(world.engine().find("lu"), nullptr);
        EXPECT_NE(world.engine().find("mao"), nullptr) << "the other character of Floor1 is there";
        // Leaving the floor is asked for with Nothing as the target, and the check below expects
        // that to end in SelectRoom.
        manager->LoadSceneFakeAsync(SceneNameType::Nothing, false);
        world.step(150);
        EXPECT_EQ(global->ActiveScene_Enum, SceneNameType::SelectRoom);
    }
    eng::DataPaths::setDataDir({});
}

// The program runs as a process of its own and gets the broken copy as an argument, so
// ContentRoot, which changes only this process, is not needed here.
reltest::RunResult runOn(const BrokenContent& content, const DataFolder& data) {
    reltest::RunOptions run;
    run.args = reltest::headlessArgs(data.path());
    run.args.insert(run.args.end(), {"--content-dir", content.root().string(), "--script",
                                     (reltest::testData() / "to-lobby.json").string()});
    return reltest::runProgram(run);
}

TEST(BrokenContent, TheProgramReachesTheLobbyOrExitsWithTheReason) {
    if (!reltest::programTakes("--content-dir"))
        GTEST_SKIP() << "the program does not take --content-dir yet";
    {
        BrokenContent content;
        breakTwoFiles(content);
        DataFolder data;
        const auto run = runOn(content, data);
        // Whether the run exited is settled first, since an exit code means something only for a
        // process that ended by itself.
        ASSERT_TRUE(run.exited);
        EXPECT_EQ(run.exitCode, 0) << run.output.substr(0, 3000);
        EXPECT_NE(run.output.find("reliability: in the lobby"), std::string::npos);
        EXPECT_NE(run.output.find("lu.prefab.json"), std::string::npos);
        EXPECT_NE(run.output.find("Thumb_Floor3"), std::string::npos);
    }
    {
        BrokenContent content;
        // Here the scene file itself is cut, so there is no list of objects left to load in part.
        // The expected code 2 tells this refusal from the 0 of the run above.
        content.truncate("scenes/Main.scene.json");
        DataFolder data;
        const auto run = runOn(content, data);
        ASSERT_TRUE(run.exited) << "the run ends by itself";
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.output.find("toytower: the scene 'Main' cannot be loaded"), std::string::npos)
            << run.output.substr(0, 3000);
    }
}

}  // namespace
