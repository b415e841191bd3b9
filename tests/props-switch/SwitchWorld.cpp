/*
 * Builds a small scene as JSON around the props a test hands in, loads it into a stepped world and
 * offers ways to act on the props and read them. The constructor fixes the order: data folder,
 * scene load with the room off, a few frames for the globals, then the room on, so a test begins
 * after its props have had their first frames. Paths given to the helpers are relative to the
 * room. The destructor undoes the data folder setting.
 */
#include "SwitchWorld.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/services/DataPaths.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/audio/AudioSourceItem.h"
#include "game/framework/core/MyCollButton.h"
#include "support/FreshDir.h"
#include "support/InputFixtures.h"

namespace switchtest {

namespace {
// Registered during static initialisation, so it is in place before gtest runs the first test.
// gtest takes ownership of the environment, hence no delete.
[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new inputtest::InputEnvironment);

using nlohmann::json;
}  // namespace

SwitchWorld::SwitchWorld(const json& props)
    : dir_(testsupport::freshDir("tt-props-switch").string()), world_(kStep) {
    // Set before the scene loads, so that anything read from or written to the data folder by the
    // scene goes to this fixture's own folder.
    eng::DataPaths::setDataDir(dir_);
    world_.engine().service<eng::RenderSystem>().setAutoRender(false);
    json objects = json::array();
    objects.push_back({{"name", "Main Camera"},
                       {"tag", "MainCamera"},
                       {"position", {0, 0, -10}},
                       {"components", {{{"type", "Camera"}, {"orthographicSize", 5}}}}});
    objects.push_back(
        {{"name", "Global"},
         {"components", {{{"type", "MyGlobal"}, {"sceneObj", {"Floor2"}}}, {{"type", "MoveCam"}}}}});
    objects.push_back({{"name", "Canvas"},
                       {"components", {{{"type", "RectTransform"}}, {{"type", "Canvas"}}}},
                       {"children",
                        {{{"name", "DarkMask"},
                          {"components",
                           {{{"type", "RectTransform"}, {"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}},
                            {{"type", "Image"}, {"color", {0, 0, 0, 0}}, {"raycastTarget", false}},
                            {{"type", "MyGlobalLight"}, {"stepA", 0.05}}}}}}}});
    // The room starts off and is switched on once the globals have settled, as a floor is
    // entered after the lobby: its props start after the scene's first LoadSceneDone.
    json floor = {{"name", "Floor2"},
                  {"active", false},
                  {"children", json::array({{{"name", "Left"}, {"position", {-20, 0, 0}}}})}};
    for (const auto& p : props) floor["children"].push_back(p);
    objects.push_back(floor);
    world_.loadScene("Main", {{"objects", objects}});
    world_.step(3);
    world_.find("Floor2")->setActive(true);
    world_.step(2);
}

SwitchWorld::~SwitchWorld() {
    // The folder is set by a static call and outlives this object, so it is cleared before the
    // directory goes. The error_code overload below keeps a failed removal from throwing out of
    // the destructor.
    eng::DataPaths::setDataDir({});
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
}

void SwitchWorld::tap(const std::string& path) {
    eng::GameObject* o = find(path);
    // A failed ASSERT returns from this helper only; the calling test goes on.
    ASSERT_TRUE(o) << path;
    auto* button = o->getComponent<tt::MyCollButton>();
    ASSERT_TRUE(button) << path;
    button->OnMouseClick.invoke();
}

int SwitchWorld::playing(const std::string& name) const {
    int n = 0;
    // An item counts only when it is in use, carries the name and its source is really sounding; a
    // claimed but silent item does not.
    for (const auto& h : tt::AudioManager::Instance()->SourceItems)
        if (tt::AudioSourceItem* item = h.get(); item && !item->IsFree() && item->audioname == name &&
                                                 item->audioSource && item->audioSource->isPlaying())
            ++n;
    return n;
}

std::shared_ptr<eng::ArmatureData> SwitchWorld::lampData() {
    const auto j = json::parse(R"({
      "name": "Lamp",
      "bones": [{"name": "root"}],
      "slots": [],
      "animations": [
        {"name": "toOpen", "duration": 0.5, "playTimes": 1},
        {"name": "opened", "duration": 0.5, "playTimes": 1},
        {"name": "toClose", "duration": 0.5, "playTimes": 1},
        {"name": "closed", "duration": 0.5, "playTimes": 1},
        {"name": "idle", "duration": 0.5, "playTimes": 1}
      ]})");
    std::string error;
    auto data = eng::ArmatureData::parse(j, error);
    EXPECT_TRUE(data) << error;
    return data;
}

}  // namespace switchtest
