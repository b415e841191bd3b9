// The shipped "Main" scene file: it loads, starts in the lobby with every part found, and the tour
// lobby -> Floor1 -> back -> Floor3 reaches each scene, whose picture shows its own theme colour,
// with the four switch events at their frames.
#include <gtest/gtest.h>

#include <fstream>
#include <iostream>

#include "ShellWorld.h"
#include "engine/core/Log.h"
#include "engine/math/Color.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "game/framework/shell/DontDestory.h"
#include "game/framework/shell/MyGlobal.h"

using namespace tt;

namespace {

nlohmann::json readJson(const std::string& relative) {
    std::ifstream in(std::string(TOYTOWER_CONTENT_DIR) + "/" + relative);
    EXPECT_TRUE(in) << relative;
    return in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
}

// The fill colour of a scene's placeholder background.
eng::Color32 themeOf(const std::string& sprite) {
    const nlohmann::json d = readJson("Resources/Sprites/Shell/" + sprite + ".sprite.json");
    eng::Color c;
    EXPECT_TRUE(eng::Color::tryParseHex(d.value("fill", std::string()), c)) << sprite;
    return c.toColor32();
}

// A point of the screen as it is now, clear of the labels in the middle and the back button.
eng::Color32 backgroundPixel() {
    const eng::Image screen = eng::RenderSystem::get().captureScreen();
    EXPECT_FALSE(screen.empty());
    return screen.at(screen.width / 4, screen.height * 3 / 4);
}

TEST(MainScene, LoadsAndTheTourShowsEachSceneInItsTheme) {
    const nlohmann::json data = readJson("scenes/Main.scene.json");
    ASSERT_TRUE(data.is_object());
    eng::LogCapture log;
    shelltest::ShellWorld w([&](nlohmann::json& scene) { scene = data; });
    w.settle();
    ASSERT_FALSE(log.contains("failed to load")) << "the scene file loads";
    EXPECT_FALSE(log.contains("MyGlobal:")) << "every part of the scene is found";
    EXPECT_FALSE(log.contains("MyUI:"));
    EXPECT_FALSE(log.contains("MyGlobalLight:"));
    MyGlobal* global = MyGlobal::Instance();
    EXPECT_EQ(global->ActiveScene_Enum, SceneNameType::SelectRoom);
    EXPECT_EQ(global->allSceneObj.size(), 8u);
    EXPECT_TRUE(global->referenceCamera);
    for (auto effect : {global->Smoke_Food(), global->UISmoke_Effect(), global->ChangeClothes_Effect(),
                        global->ShowSpecial_Effect(), global->HotSmoke_Effect(), global->StarColor_Effect(),
                        global->SmokeChara_Effect(), global->Smoke_HuaZhuang()})
        EXPECT_NE(effect, nullptr);
    EXPECT_EQ(backgroundPixel(), themeOf("Lobby_Bg"));

    DontDestory* manager = DontDestory::Instance();
    const struct {
        SceneNameType target;
        bool in;
        SceneNameType reached;
        const char* theme;
    } tour[] = {
        {SceneNameType::Floor1, true, SceneNameType::Floor1, "Floor1_Bg"},
        {SceneNameType::Nothing, false, SceneNameType::SelectRoom, "Lobby_Bg"},
        {SceneNameType::Floor3, true, SceneNameType::Floor3, "Floor3_Bg"},
    };
    for (const auto& stop : tour) {
        SCOPED_TRACE(sceneName(stop.reached));
        const std::uint64_t t0 = w.frame();
        manager->LoadSceneFakeAsync(stop.target, stop.in);
        w.step(150);
        EXPECT_EQ(global->ActiveScene_Enum, stop.reached);
        EXPECT_EQ(w.framesOf("LoadSceneDone").back(), t0 + 125);
        EXPECT_EQ(w.framesOf("CloseLoading").back(), t0 + 150);
        EXPECT_EQ(backgroundPixel(), themeOf(stop.theme));
    }
    EXPECT_NE(themeOf("Floor1_Bg"), themeOf("Floor3_Bg"));
    for (const auto& h : w.heard)
        std::cout << "frame " << h.frame << " " << h.event << " " << sceneName(h.scene) << "\n";
    EXPECT_EQ(w.framesOf("startLoadingScene").size(), 3u);
    EXPECT_EQ(w.framesOf("GetMyData").size(), 3u);
    EXPECT_EQ(w.framesOf("LoadSceneDone").size(), 3u);
    EXPECT_EQ(w.framesOf("CloseLoading").size(), 3u);
}

}  // namespace
