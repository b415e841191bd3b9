/*
 * Builds a scene as JSON, loads it into a test world with its own data folder, and records four
 * scene-switch events with the frame in which each was heard. Construction runs in a fixed order:
 * folder and advert settings, the caller's edit, the load, and last the subscriptions. Whatever is
 * heard goes into one list, which settling empties and the frame lookup searches. Destruction
 * drops the handlers before it resets the folder setting and deletes the folder.
 */
#include "ShellWorld.h"

#include <unistd.h>

#include "engine/services/DataPaths.h"
#include "game/framework/core/MyEvent.h"
#include "game/framework/shell/DontDestory.h"
#include "game/promo/ads/AdvertService.h"
#include "support/FreshDir.h"

namespace shelltest {

namespace {
// In these nested lists, a list made up of pairs that start with a string becomes a JSON object,
// and other lists become arrays. That is why an array holding a single object needs one more pair
// of braces.
nlohmann::json room(const std::string& name, bool active, float left, float right) {
    return {{"name", name},
            {"active", active},
            {"children",
             {{{"name", "Left"}, {"position", {left, 0, 0}}},
              {{"name", "Right"}, {"position", {right, -3, 0}}},
              {{"name", "CamPath"},
               {"children",
                {{{"name", "P0"}, {"position", {left, 0, 0}}},
                 {{"name", "P1"}, {"position", {right, 0, 0}}}}}}}}};
}

std::filesystem::path freshDir() {
    return testsupport::freshDir("tt-shell");
}
}  // namespace

nlohmann::json ShellWorld::mainScene() {
    using nlohmann::json;
    json anims = json::array();
    json animRefs = json::array();
    for (int i = 1; i <= 6; ++i) {
        anims.push_back({{"name", "F" + std::to_string(i)}, {"active", false}});
        // The path must match the nesting built below, Loading, then Anim, then F1 to F6; renaming
        // one of those objects means changing this string too.
        animRefs.push_back("Loading/Anim/F" + std::to_string(i));
    }
    json objects = json::array();
    objects.push_back(
        {{"name", "Main Camera"},
         {"tag", "MainCamera"},
         {"position", {0, 0, -10}},
         {"components", {{{"type", "Camera"}, {"orthographicSize", 5}}, {{"type", "MoveCam"}}}},
         {"children",
          {{{"name", "LoadingMask"}, {"active", false}, {"components", {{{"type", "BoxCollider"}}}}},
           {{"name", "ColliderMask"}, {"components", {{{"type", "BoxCollider"}}}}},
           {{"name", "DarkMask"},
            {"components", {{{"type", "Image"}, {"color", {0, 0, 0, 0}}}, {{"type", "MyGlobalLight"}}}}}}}});
    // The names in sceneObj are those of root objects pushed below: the overlay, the lobby and the
    // six floors.
    objects.push_back(
        {{"name", "Global"},
         {"components",
          {{{"type", "MyGlobal"},
            {"sceneObj",
             {"Loading", "SelectRoom", "Floor1", "Floor2", "Floor3", "Floor4", "Floor5", "Floor6"}},
            {"hideBackBtnScenes", {"SelectRoom"}},
            {"unUseDayLightScenes", {"SelectRoom"}}}}}});
    objects.push_back({{"name", "MyUI"},
                       {"components", {{{"type", "MyUI"}}}},
                       {"children", {{{"name", "Back_Btn"}, {"components", {{{"type", "Back_Btn"}}}}}}}});
    objects.push_back(
        {{"name", "Loading"},
         {"active", false},
         {"components",
          {{{"type", "Loading"}, {"cpObj", "Loading/Cp"}, {"normalLoadObj", "Loading/Normal"}}}},
         {"children",
          {{{"name", "Cp"}},
           {{"name", "Normal"}},
           {{"name", "Anim"},
            {"components", {{{"type", "Load_ShowAnim"}, {"animObjs", animRefs}}}},
            {"children", anims}},
           {{"name", "Hint"}, {"components", {{{"type", "SpriteRenderer"}}, {{"type", "LoadingZi"}}}}}}}});
    objects.push_back(room("SelectRoom", true, -9, 9));
    // The markers move outwards floor by floor, from -11 and 11 on Floor1 to -16 and 16 on Floor6,
    // so no two rooms share an x position.
    for (int i = 1; i <= 6; ++i)
        objects.push_back(room("Floor" + std::to_string(i), false, -10.0f - i, 10.0f + i));
    return {{"objects", objects}};
}

ShellWorld::ShellWorld(const std::function<void(nlohmann::json&)>& edit) : dir_(freshDir()), world_(kStep) {
    eng::DataPaths::setDataDir(dir_);
    tt::DontDestory::ForgetLanguage();
    // No interstitial ever loads, so going back shows the overlay at once, frame-exactly.
    eng::AdOutcome noFill;
    noFill.fill = false;
    tt::AdvertService::Sdk().setDefaultOutcome(eng::AdFormat::Interstitial, noFill);
    nlohmann::json data = mainScene();
    // The default argument is an empty function, and calling one would throw.
    if (edit) edit(data);
    world_.loadScene("Main", data);
    tt::MyEvent* hub = tt::MyEvent::Instance();
    // The handlers capture this object, so they must not outlive it. The first two events carry no
    // scene, so their records hold a value-initialised one.
    subscriptions_ += hub->startLoadingScene.subscribe([this] {
        heard.push_back({"startLoadingScene", {}, frame()});
    });
    subscriptions_ += hub->GetMyData.subscribe([this] { heard.push_back({"GetMyData", {}, frame()}); });
    subscriptions_ += hub->LoadSceneDone.subscribe([this](tt::SceneNameType s) {
        heard.push_back({"LoadSceneDone", s, frame()});
    });
    subscriptions_ += hub->CloseLoading.subscribe([this](tt::SceneNameType s) {
        heard.push_back({"CloseLoading", s, frame()});
    });
}

ShellWorld::~ShellWorld() {
    subscriptions_.clear();
    eng::DataPaths::setDataDir({});
    // The overload with an error code reports a failed delete instead of throwing, and an
    // exception leaving a destructor would end the test run.
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
}

void ShellWorld::settle() {
    // One second is 50 frames at this step. The frame counter runs on afterwards, so later
    // expectations must be relative to frame() and not to zero.
    world_.stepSeconds(1.0);
    heard.clear();
}

// Gives one entry per matching record, in the order heard, so an event raised twice in a frame
// appears twice. The result is empty if the event was not heard.
std::vector<std::uint64_t> ShellWorld::framesOf(const std::string& event) const {
    std::vector<std::uint64_t> out;
    for (const auto& h : heard)
        if (h.event == event) out.push_back(h.frame);
    return out;
}

}  // namespace shelltest
