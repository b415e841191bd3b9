// The lobby as the app's "Main" scene file builds it: every floor button finds its parts, the
// picture camera is wired to the pictures, and a tap on Floor2 goes there; leaving Floor2 writes
// its picture, which the next lobby shows on Floor2's button. The scripted headless run of the
// same way (content/scripts/lobby-pictures.json) ends on a lobby screenshot whose Floor2
// thumbnail shows that picture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "LobbyWorld.h"
#include "engine/core/Log.h"
#include "engine/render/Png.h"
#include "game/framework/shell/DontDestory.h"
#include "game/framework/shell/MyGlobal.h"
#include "game/framework/shell/PicSaveRead.h"

using namespace tt;
using lobbytest::LobbyWorld;

namespace {

nlohmann::json shippedMain() {
    std::ifstream in(std::string(TOYTOWER_CONTENT_DIR) + "/scenes/Main.scene.json");
    return nlohmann::json::parse(in, nullptr, false);
}

TEST(LobbyScene, TheAppsLobbyIsWiredAndLeadsToFloor2AndBackWithItsPicture) {
    const nlohmann::json scene = shippedMain();
    ASSERT_TRUE(scene.is_object());
    eng::LogCapture log;
    LobbyWorld w([&](nlohmann::json& data) { data = scene; });
    w.settle();
    for (const char* who : {"SR_FloorItem", "SelectRoomGlobal", "SR_Elevator", "SR_StarFloat", "PicSaveRead"})
        EXPECT_FALSE(log.contains(who)) << who;

    int locked = 0;
    for (int k = 1; k <= 6; ++k) {
        SCOPED_TRACE(k);
        SR_FloorItem* item = w.floor(k);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->floorLevel, k);
        EXPECT_EQ(item->sceneType, static_cast<SceneNameType>(2 + k));
        EXPECT_TRUE(item->floorThumbSR && item->elePoint);
        if (item->lockType == SelectRoomGlobal::FloorLockType::lockByAds) {
            ++locked;
            EXPECT_TRUE(item->lockObj && item->glassObj);
        }
    }
    EXPECT_GE(locked, 1);
    EXPECT_NE(w.lobby()->unlockStarObj, nullptr);
    PicSaveRead* pictures = PicSaveRead::Instance();
    ASSERT_NE(pictures->renderTexture, nullptr);
    ASSERT_TRUE(pictures->renderCamera);
    EXPECT_EQ(pictures->renderCamera->targetTexture(), pictures->renderTexture);

    w.tap(w.find(LobbyWorld::floorPath(2)));
    w.stepSeconds(5.0);
    ASSERT_EQ(MyGlobal::Instance()->ActiveScene_Enum, SceneNameType::Floor2);
    const std::shared_ptr<eng::Sprite> sceneSprite =
        w.find(LobbyWorld::floorPath(2) + "/thumb")->getComponent<eng::SpriteRenderer>()->sprite();
    w.goBack();
    ASSERT_EQ(MyGlobal::Instance()->ActiveScene_Enum, SceneNameType::SelectRoom);
    const auto picture = eng::Png::load(w.picturePath(2));
    ASSERT_TRUE(picture);
    EXPECT_EQ(pictures->renderTexture->width(), picture->width);
    EXPECT_EQ(pictures->renderTexture->height(), picture->height);
    const auto& shown =
        w.find(LobbyWorld::floorPath(2) + "/thumb")->getComponent<eng::SpriteRenderer>()->sprite();
    EXPECT_NE(shown, sceneSprite);
    ASSERT_NE(shown->texture(), nullptr);
    EXPECT_EQ(shown->texture()->image().pixels, picture->pixels);
}

int run(const std::string& command) {
    return std::system(command.c_str());
}

// Pixels of `a` that differ clearly from `b` inside a screen rectangle (rows from the top).
int differing(const eng::Image& a, const eng::Image& b, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; y += 2)
        for (int x = x0; x < x1; x += 2) {
            const eng::Color32 p = a.at(x, y), q = b.at(x, y);
            if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 30) ++n;
        }
    return n;
}

TEST(LobbyScene, TheScriptedRunEndsOnTheLobbyShowingFloor2sNewPicture) {
    const auto dir = std::filesystem::temp_directory_path() / ("tt-lobby-run-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    const std::string cmd = std::string(TOYTOWER_BINARY) + " --headless --scene Start --seed 1 --script " +
                            std::string(TOYTOWER_CONTENT_DIR) +
                            "/scripts/lobby-pictures.json --screenshots " + (dir / "shots").string() +
                            " --data-dir " + (dir / "data").string() + " >/dev/null";
    ASSERT_EQ(run(cmd), 0) << cmd;
    ASSERT_TRUE(std::filesystem::exists(dir / "data" / "2.mpng"));
    const auto before = eng::Png::load(dir / "shots" / "lobby-first.png");
    const auto after = eng::Png::load(dir / "shots" / "lobby-picture.png");
    ASSERT_TRUE(before && after);
    ASSERT_EQ(before->width, after->width);
    // Floor2's thumbnail sits in the upper right of the screen, Floor1's below it; the picture
    // changes Floor2's only.
    const int w = after->width, h = after->height;
    EXPECT_GT(differing(*after, *before, w * 45 / 100, h * 8 / 100, w * 93 / 100, h * 32 / 100), 500);
    EXPECT_LT(differing(*after, *before, w * 45 / 100, h * 58 / 100, w * 93 / 100, h * 80 / 100), 10);
    std::filesystem::remove_all(dir);
}

}  // namespace
