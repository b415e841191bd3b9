/*
 * Builds a small scene as JSON, loads it into a test world and drives it with a scripted finger.
 * The constructor sets process-wide state first (screen size, data directory, platform overrides,
 * link backend, advert outcome), because the scene may read it while it loads, and the destructor
 * puts the overrides back. The pointer helpers turn a place into screen pixels, hand it to the
 * scripted input and step a frame, so a press, a move and a release reach the game in separate
 * frames. Helpers that aim through the map's camera need the map in the scene, and a test normally
 * calls open() before using them.
 */
#include "MapWorld.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/standins/PlayerStandIn.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/services/DataPaths.h"
#include "engine/services/UrlOpener.h"
#include "game/framework/native/NativeBridge.h"
#include "game/framework/shell/DontDestory.h"
#include "game/promo/ads/AdvertService.h"
#include "support/FreshDir.h"

namespace maptest {

using nlohmann::json;

// Only returns the data, so the constructor can pass it through options.edit before anything is
// loaded.
json MapWorld::scene(int tiles) {
    json objects = json::array();
    objects.push_back({{"name", "Main Camera"},
                       {"tag", "MainCamera"},
                       {"position", {0, 0, -20}},
                       {"components", {{{"type", "Camera"}, {"orthographicSize", 5.4}}}}});
    // Culling mask 0 makes this camera draw nothing; it serves as a measure. Its half height of
    // 5.4 gives the 10.8 units that kUnitsPerPixel divides by 720.
    objects.push_back(
        {{"name", "ReferenceCamera"},
         {"position", {0, 0, -20}},
         {"components",
          {{{"type", "Camera"}, {"orthographicSize", 5.4}, {"depth", -10}, {"cullingMask", 0}}}}});
    objects.push_back({{"name", "Global"},
                       {"components", {{{"type", "MyGlobal"}, {"referenceCamera", "ReferenceCamera"}}}}});
    objects.push_back({{"name", "DontDestory"}, {"components", {{{"type", "DontDestory"}}}}});
    // A room with pan markers, inactive until a test makes it the active scene.
    objects.push_back({{"name", "SelectRoom"},
                       {"active", false},
                       {"children",
                        {{{"name", "Left"}, {"position", {-9.6, 0, 0}}},
                         {{"name", "Right"}, {"position", {9.6, -3.2, 0}}}}}});

    // The z of -0.5 puts an icon nearer to the map's camera than its tile, so its collider lies in
    // front of the tile's.
    auto icon = [](const std::string& name, float x, const std::string& key, bool available) {
        return json{
            {"name", name},
            {"position", {x, 0, -0.5}},
            {"components",
             {{{"type", "SpriteRenderer"}, {"sprite", "Sprites/BigMap/Icon_bee"}, {"sortingOrder", 10}},
              {{"type", "BoxCollider"}, {"size", {1.8, 1.8, 0.2}}},
              {{"type", "MapItem"}, {"itemName", key}, {"isDownload", available}}}}};
    };
    json tileObjects = json::array();
    json ring = json::array();
    // These names bound the ring: tiles must not exceed six.
    const char* names[] = {"A", "B", "C", "D", "E", "F"};
    for (int i = 0; i < tiles; ++i) {
        // Spacing and collider width are both kTile, so neighbours meet without a gap: four tiles
        // have their centres at 0, 28, 56 and 84.
        json tile = {{"name", names[i]},
                     {"position", {i * kTile, 0, 1}},
                     {"components",
                      {{{"type", "SpriteRenderer"}, {"sprite", "Sprites/BigMap/Sky_Meadow"}},
                       {{"type", "BoxCollider"}, {"size", {kTile, 10.8, 0.2}}},
                       {{"type", "BM_Bg"}}}}};
        if (i == 0)
            tile["children"] = {icon("Bee", -3, "蜜蜂", true), icon("Dolphin", 3, "海豚", true),
                                icon("Soon", 6, "医院", false)};
        tileObjects.push_back(tile);
        // The ring lists scene paths in the same left-to-right order as the tiles, so both must be
        // filled in this one loop.
        ring.push_back(std::string("BigMap/Tiles/") + names[i]);
    }
    // The name doubles as the component type. As children of BMCam the boards travel with the
    // view: x of 8 lies inside its half width of 9.6 (5.4 * 1280 / 720), and 9 units ahead of the
    // camera is still in front of the tiles.
    auto board = [](const std::string& name, float x) {
        return json{{"name", name},
                    {"position", {x, 4, 9}},
                    {"components", {{{"type", "BoxCollider"}, {"size", {1.6, 1, 0.2}}}, {{"type", name}}}}};
    };
    objects.push_back(
        {{"name", "BigMap"},
         {"active", false},
         {"position", {0, 1000, 0}},
         {"components",
          {{{"type", "BigMap"},
            {"back_Btn", "BigMap/Canvas/back_Btn"},
            {"BMCam", "BigMap/BMCam"},
            {"mapeItems", ring}}}},
         {"children",
          {{{"name", "BMCam"},
            {"position", {0, 0, -10}},
            {"components", {{{"type", "Camera"}, {"orthographicSize", 5.4}, {"depth", 5}}}},
            {"children", {board("BM_Back", -8), board("BM_HaoPing", 8)}}},
           {{"name", "Tiles"}, {"children", tileObjects}},
           {{"name", "Canvas"},
            {"components",
             {{{"type", "RectTransform"}}, {{"type", "Canvas"}, {"renderMode", "ScreenSpaceOverlay"}}}},
            {"children",
             {{{"name", "back_Btn"},
               {"components",
                {{{"type", "RectTransform"}, {"anchoredPosition", {-560, -280}}, {"sizeDelta", {80, 80}}},
                 {{"type", "Image"}},
                 {{"type", "Button"}}}}}}}}}}});
    return {{"objects", objects}};
}

MapWorld::MapWorld(MapOptions options) : dir_(testsupport::freshDir("tt-map")), world_(kStep) {
    eng::Screen::setSize(1280, 720);
    eng::DataPaths::setDataDir(dir_);
    eng::PlatformInfo::setLanguageOverride(eng::SystemLanguage::English);
    eng::PlatformInfo::setActAsPhone(options.phone);
    eng::PlatformInfo::setPackageId(options.packageId);
    tt::DontDestory::ForgetLanguage();
    // The backend captures this object, so it must be replaced before the object goes. Returning
    // true reports the link as opened.
    eng::UrlOpener::setBackend([this](const std::string& url) {
        links.push_back(url);
        return true;
    });
    // No advert loads, so the map opens at once unless a test loads one.
    eng::AdOutcome noFill;
    noFill.fill = false;
    tt::AdvertService::Sdk().setDefaultOutcome(eng::AdFormat::Interstitial, noFill);
    tt::NativeBridge::Get();
    world_.engine().service<eng::RenderSystem>();
    json data = scene(options.tiles);
    if (options.edit) options.edit(data);
    world_.loadScene("Main", data);
    world_.stepSeconds(1.0);  // through the start of "Main"
    // Placed after the start second, so nothing done during the start can overwrite it. The step
    // that follows draws a frame from there.
    if (eng::Camera* cam = eng::Camera::main()) cam->transform()->setPosition(kRoomView);
    step();
}

// The body runs before world_ is destroyed, so the world's teardown already sees the defaults. The
// package id must match the default in MapOptions. The error code keeps a failed removal from
// throwing out of a destructor.
MapWorld::~MapWorld() {
    eng::UrlOpener::setBackend({});
    eng::PlatformInfo::setActAsPhone(false);
    eng::PlatformInfo::setLanguageOverride(std::nullopt);
    eng::PlatformInfo::setPackageId("com.toytower.app");
    tt::DontDestory::ForgetLanguage();
    eng::DataPaths::setDataDir({});
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
}

// Bounded by three seconds of real time, not by frames, because another thread's progress doesn't
// follow the stepped clock. At least one frame runs even if the condition already holds, and it is
// tested before the clock, so success on the last frame counts.
bool MapWorld::stepUntil(const std::function<bool()>& condition) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (true) {
        step();
        if (condition()) return true;
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

tt::BigMap* MapWorld::map() {
    eng::GameObject* o = find("BigMap");
    return o ? o->getComponent<tt::BigMap>() : nullptr;
}

// Without a main camera the result is -999 on each axis, which makes a position check fail instead
// of crashing the test.
eng::Vector3 MapWorld::mainCamera() const {
    const eng::Camera* cam = eng::Camera::main();
    return cam ? cam->transform()->position() : eng::Vector3(-999.0f);
}

float MapWorld::mapCameraX() {
    return find("BigMap/BMCam")->transform()->position().x;
}

void MapWorld::open() {
    map()->ShowBigMap();
    step();
}

// Reference x 0 is the middle of the 1280 by 720 screen. For example, 1.5 units / 0.015 units per
// pixel is 100 pixels, giving x 740.
eng::Vector2 MapWorld::screenOfRef(float refX) {
    return {640.0f + refX / kUnitsPerPixel, 360.0f};
}

void MapWorld::press(float refX) {
    pressAt(screenOfRef(refX));
}

// The point is remembered so that release() lifts the finger where it last was, after a press or a
// move.
void MapWorld::pressAt(eng::Vector2 screen) {
    finger_ = screen;
    world_.engine().service<eng::Input>().scripted().touchDown(0, screen);
    step();
}

void MapWorld::moveTo(float refX) {
    finger_ = screenOfRef(refX);
    world_.engine().service<eng::Input>().scripted().touchMove(0, finger_);
    step();
}

void MapWorld::release() {
    releaseAt(finger_);
}

void MapWorld::releaseAt(eng::Vector2 screen) {
    world_.engine().service<eng::Input>().scripted().touchUp(0, screen);
    step();
}

// The result holds for the camera's present place only; after the map scrolls it must be asked
// again.
eng::Vector2 MapWorld::onScreen(const std::string& path) {
    const eng::Camera* cam = find("BigMap/BMCam")->getComponent<eng::Camera>();
    const eng::Vector3 s = cam->worldToScreenPoint(find(path)->transform()->position());
    return {s.x, s.y};
}

// The point is taken once and used for both down and up, so the finger has no travel that could
// read as a drag.
void MapWorld::tap(const std::string& path) {
    const eng::Vector2 at = onScreen(path);
    pressAt(at);
    releaseAt(at);
}

std::vector<std::string> MapWorld::intents() const {
    std::vector<std::string> out;
    for (const auto& i :
         tt::NativeBridge::Get().standIn<eng::PlayerStandIn>(eng::JavaBridge::kPlayerClass)->startedIntents())
        out.push_back(i.package + " " + i.data);
    return out;
}

}  // namespace maptest
