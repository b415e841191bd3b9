/*
 * Builds and drives a small playable "Main" for tests. The constructor prepares the app on a data
 * folder, lets the caller edit the scene data, loads it and keeps the scripted input that tap()
 * presses through. No time passes by itself: tap(), settle(), visit() and goBack() step the world,
 * so a caller sees the result of an action as soon as the call returns. The lookups read the live
 * scene by path, and those paths rely on the object names that mainScene() builds. Settings that
 * outlive a world are cleared by the destructor.
 */
#include "LobbyWorld.h"

#include <unistd.h>

#include <fstream>

#include "AppSetup.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/services/DataPaths.h"
#include "engine/services/PlatformInfo.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/shell/DontDestory.h"
#include "game/promo/ads/AdvertService.h"
#include "support/FreshDir.h"

namespace lobbytest {

namespace {

// The Left and Right markers share their x with the two ends of CamPath, so a room's bounds and
// its camera path stay in step. Right also carries the floor line in its y of -3.2. Callers append
// their own objects to "children".
nlohmann::json room(const std::string& name, bool active, float left, float right) {
    using nlohmann::json;
    json path = {{"name", "CamPath"},
                 {"children", json::array({{{"name", "P0"}, {"position", {left, 0, 0}}},
                                           {{"name", "P1"}, {"position", {right, 0, 0}}}})}};
    json children = json::array({{{"name", "Left"}, {"position", {left, 0, 0}}},
                                 {{"name", "Right"}, {"position", {right, -3.2, 0}}},
                                 path});
    return {{"name", name}, {"active", active}, {"children", children}};
}

std::filesystem::path freshDir() {
    return testsupport::freshDir("tt-lobby");
}

}  // namespace

nlohmann::json LobbyWorld::mainScene() {
    using nlohmann::json;
    json objects = json::array();
    // An orthographic size of 5.4 shows world y from -5.4 to 5.4. DarkMask is active but has alpha
    // 0, so the scene starts undarkened, while the other two masks start switched off.
    objects.push_back(
        {{"name", "Main Camera"},
         {"tag", "MainCamera"},
         {"position", {0, 0, -20}},
         {"components", {{{"type", "Camera"}, {"orthographicSize", 5.4}}, {{"type", "MoveCam"}}}},
         {"children",
          {{{"name", "LoadingMask"}, {"active", false}, {"components", {{{"type", "BoxCollider"}}}}},
           {{"name", "ColliderMask"}, {"active", false}, {"components", {{{"type", "BoxCollider"}}}}},
           {{"name", "DarkMask"},
            {"components", {{{"type", "Image"}, {"color", {0, 0, 0, 0}}}, {{"type", "MyGlobalLight"}}}}}}}});
    // As the app's scene has it: disabled, drawn on demand, seeing the whole room behind the
    // overlay and the camera's own children.
    objects.push_back({{"name", "FloorPicCamera"},
                       {"position", {0, 0, -20}},
                       {"components",
                        {{{"type", "Camera"},
                          {"orthographicSize", 5.4},
                          {"nearClipPlane", 15.5},
                          {"farClipPlane", 40},
                          {"backgroundColor", {1, 1, 1, 1}},
                          {"targetTexture", "Lobby/FloorPicture"},
                          {"enabled", false}},
                         {{"type", "PicSaveRead"},
                          {"renderTexture", "Lobby/FloorPicture"},
                          {"renderCamera", "FloorPicCamera"}}}}});
    // The names in sceneObj must match the root objects pushed below: the overlay, the lobby and
    // the six floors. Renaming a root means changing this list too.
    objects.push_back(
        {{"name", "Global"},
         {"components",
          {{{"type", "MyGlobal"},
            {"sceneObj",
             {"Loading", "SelectRoom", "Floor1", "Floor2", "Floor3", "Floor4", "Floor5", "Floor6"}},
            {"hideBackBtnScenes", {"SelectRoom"}},
            {"unUseDayLightScenes", {"SelectRoom"}}}}}});
    // At z -5 the overlay is 15 units from the picture camera at z -20, just short of its near
    // plane at 15.5, so pictures leave it out. Rooms at z 0 are 20 units away and are seen.
    objects.push_back(
        {{"name", "Loading"},
         {"active", false},
         {"position", {0, 0, -5}},
         {"components",
          {{{"type", "Loading"}, {"cpObj", "Loading/Cp"}, {"normalLoadObj", "Loading/Normal"}}}},
         {"children",
          {{{"name", "Cp"}},
           {{"name", "Normal"}},
           {{"name", "Bg"},
            {"components", {{{"type", "SpriteRenderer"}, {"sprite", "Sprites/Shell/Loading_Bg"}}}}},
           {{"name", "Hint"}, {"components", {{{"type", "SpriteRenderer"}}, {{"type", "LoadingZi"}}}}}}}});
    // The lobby is the one room that starts active. Its template instance must be called "Lobby",
    // as the lookups below search under "SelectRoom/Lobby".
    json lobby = room("SelectRoom", true, -9.6f, 9.6f);
    lobby["children"].push_back({{"template", "Prefabs/Lobby/Lobby"}, {"name", "Lobby"}});
    objects.push_back(lobby);
    // A floor's background at z 5 is 25 units from the picture camera, inside its range of 15.5 to
    // 40, and sorting order -100 keeps it behind the room's other sprites.
    for (int i = 1; i <= 6; ++i) {
        json floor = room("Floor" + std::to_string(i), false, -18, 18);
        floor["children"].push_back({{"name", "Bg"},
                                     {"position", {0, 0, 5}},
                                     {"components",
                                      {{{"type", "SpriteRenderer"},
                                        {"sprite", "Sprites/Shell/Floor" + std::to_string(i) + "_Bg"},
                                        {"sortingOrder", -100}}}}});
        objects.push_back(floor);
    }
    objects.push_back({{"name", "DontDestory"}, {"components", {{{"type", "DontDestory"}}}}});
    return {{"objects", objects}};
}

// Members are initialised in the order the class declares them, so ownsDir_ must stay declared
// before dir_: it tests dataDir before the path is moved away.
LobbyWorld::LobbyWorld(const std::function<void(nlohmann::json&)>& edit, std::filesystem::path dataDir)
    : ownsDir_(dataDir.empty()), dir_(ownsDir_ ? freshDir() : std::move(dataDir)), world_(kStep) {
    lobbytest::prepareApp(dir_);
    nlohmann::json data = mainScene();
    if (edit) edit(data);
    world_.loadScene("Main", data);
    // The pointer is borrowed from the engine inside world_ and is valid no longer than that
    // world.
    input_ = &world_.engine().service<eng::Input>().scripted();
}

// The language and data folder settings are static, so without this reset they would carry over
// into the next world of the same process. A folder handed in by the caller is kept for a later
// launch.
LobbyWorld::~LobbyWorld() {
    eng::PlatformInfo::setLanguageOverride(std::nullopt);
    tt::DontDestory::ForgetLanguage();
    eng::DataPaths::setDataDir({});
    if (ownsDir_) {
        // With an error code a failed removal is ignored; an exception leaving a destructor would
        // end the test program.
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
}

void LobbyWorld::settle() {
    world_.stepSeconds(1.0);
}

// Press and lift need a frame each, or both would fall into the same input update. The second step
// lets the lift take effect before the call returns.
void LobbyWorld::tap(eng::Vector2 screen) {
    input_->touchDown(0, screen);
    world_.step();
    input_->touchUp(0, screen);
    world_.step();
}

// The point holds for the main camera's present position only, so take it again after a switch or
// a camera move.
eng::Vector2 LobbyWorld::screenOf(const eng::GameObject* object) const {
    const eng::Vector3 p = eng::Camera::main()->worldToScreenPoint(object->transform()->position());
    return {p.x, p.y};
}

std::string LobbyWorld::floorPath(int floor) {
    return "SelectRoom/Lobby/FloorList_IgnoreUI/Content/Floor" + std::to_string(floor);
}

tt::SR_FloorItem* LobbyWorld::floor(int floor) const {
    eng::GameObject* o = find(floorPath(floor));
    return o ? o->getComponent<tt::SR_FloorItem>() : nullptr;
}

tt::SR_Elevator* LobbyWorld::elevator() const {
    eng::GameObject* o = find("SelectRoom/Lobby/FloorList_IgnoreUI/Content/Elevator");
    return o ? o->getComponent<tt::SR_Elevator>() : nullptr;
}

tt::SelectRoomGlobal* LobbyWorld::lobby() const {
    eng::GameObject* o = find("SelectRoom/Lobby");
    return o ? o->getComponent<tt::SelectRoomGlobal>() : nullptr;
}

// The handle may be empty, and an item counts only while it is in use and carries the elevator's
// name.
bool LobbyWorld::elevatorSoundPlaying() const {
    for (const auto& h : tt::AudioManager::Instance()->SourceItems)
        if (const tt::AudioSourceItem* item = h.get();
            item && !item->IsFree() && item->audioname == "elevator")
            return true;
    return false;
}

void LobbyWorld::visit(tt::SceneNameType floor) {
    tt::DontDestory::Instance()->LoadSceneFakeAsync(floor, true);
    step(kSwitchFrames);
}

// Going back names no target: Nothing with false leads to the lobby.
void LobbyWorld::goBack() {
    tt::DontDestory::Instance()->LoadSceneFakeAsync(tt::SceneNameType::Nothing, false);
    step(kSwitchFrames);
}

// World x maps from the left edge and y is turned over, as row 0 is the top. In a 600 x 180
// picture the point (-10, 0) gives x = 8 / 36 * 600 = 133 and row 90. Points must lie short of x
// 18 and above y -5.4, since those edges map to one past the last column and row.
eng::Color32 pictureAt(const eng::Image& picture, float worldX, float worldY) {
    const int x = static_cast<int>((worldX + 18.0f) / 36.0f * static_cast<float>(picture.width));
    const int row = static_cast<int>((5.4f - worldY) / 10.8f * static_cast<float>(picture.height));
    return picture.at(x, row);
}

// Parsing runs without exceptions, so a missing or malformed file yields a default colour here
// rather than a throw.
eng::Color32 fillOf(const std::string& spritePath) {
    std::ifstream in(std::string(TOYTOWER_CONTENT_DIR) + "/Resources/" + spritePath + ".sprite.json");
    const nlohmann::json d = nlohmann::json::parse(in, nullptr, false);
    eng::Color c;
    if (!d.is_object() || !eng::Color::tryParseHex(d.value("fill", std::string()), c)) return {};
    return c.toColor32();
}

}  // namespace lobbytest
