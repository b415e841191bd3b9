/*
 * Sets up one running game world per test from scene data held in code, with a data directory of
 * its own that is removed afterwards. The constructor points the engine at that directory, lets
 * the test edit the scene data, and only then loads it, so components start with both in place.
 * The camera helpers look the main camera up through the scene's singleton on each call and
 * therefore need a loaded scene. Items and UI strips are added to the running world, and the items
 * need Floor1 to be there.
 */
#include "PlayWorld.h"

#include <unistd.h>

#include <filesystem>

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/services/DataPaths.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "game/framework/shell/DontDestory.h"
#include "game/framework/shell/SceneProperty.h"
#include "support/FreshDir.h"
#include "support/InputFixtures.h"

namespace playtest {

namespace {
std::filesystem::path freshDir() {
    return testsupport::freshDir("tt-play-input");
}

// Every test of this folder runs with SDL's dummy video driver and a 1280 x 720 screen.
[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new inputtest::InputEnvironment);
}  // namespace

// The order of the objects is part of the contract: tests edit the floor as objects[3], and its
// Left, Right and CamPath as children 0, 1 and 2. Add new entries at the end.
nlohmann::json PlayWorld::mainScene() {
    using nlohmann::json;
    json objects = json::array();
    objects.push_back({{"name", "Main Camera"},
                       {"tag", "MainCamera"},
                       {"position", {0, 0, -10}},
                       {"components", {{{"type", "Camera"}, {"orthographicSize", 5}}}}});
    objects.push_back(
        {{"name", "ReferenceCamera"},
         {"position", {0, 0, -10}},
         {"components", {{{"type", "Camera"}, {"orthographicSize", 5}, {"depth", -1}, {"cullingMask", 0}}}}});
    objects.push_back(
        {{"name", "Global"},
         {"components",
          {{{"type", "MyGlobal"}, {"sceneObj", {"Floor1"}}, {"referenceCamera", "ReferenceCamera"}},
           {{"type", "TouchFrame"}},
           {{"type", "MoveCam"}}}}});
    objects.push_back(
        {{"name", "Floor1"},
         {"children",
          {{{"name", "Left"}, {"position", {-20, 0, 0}}},
           {{"name", "Right"}, {"position", {20, -3, 0}}},
           {{"name", "CamPath"},
            {"children",
             {{{"name", "P0"}, {"position", {-20, 0, 0}}}, {{"name", "P1"}, {"position", {20, 0, 0}}}}}}}}});
    return {{"objects", objects}};
}

PlayWorld::PlayWorld(const std::function<void(nlohmann::json&)>& edit)
    : dir_(freshDir().string()), world_(kStep) {
    eng::DataPaths::setDataDir(dir_);
    input_ = &world_.engine().service<eng::Input>().scripted();
    // Nothing here looks at pictures; drawing every frame would only cost time.
    world_.engine().service<eng::RenderSystem>().setAutoRender(false);
    nlohmann::json data = mainScene();
    // An empty std::function throws when called, so the default argument has to be skipped here.
    // The data is a fresh copy, and an edit reaches this world only.
    if (edit) edit(data);
    world_.loadScene("Main", data);
}

// This body runs before world_ is destroyed, so the engine has already left the directory when the
// world shuts down. The error_code form of remove_all reports a failed removal in ec instead of
// throwing out of a destructor.
PlayWorld::~PlayWorld() {
    eng::DataPaths::setDataDir({});
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
}

eng::Camera* PlayWorld::cam() const {
    return tt::SceneProperty::Instance()->MainCam();
}

float PlayWorld::camX() const {
    return cam()->transform()->position().x;
}

void PlayWorld::setCamX(float x) {
    eng::Transform* t = cam()->transform();
    eng::Vector3 p = t->position();
    p.x = x;
    t->setPosition(p);
}

eng::Vector2 PlayWorld::screenOf(eng::Vector3 world) const {
    const eng::Vector3 s = cam()->worldToScreenPoint(world);
    return {s.x, s.y};
}

// The listeners copy the name but keep only the pointer to the log, so the log must stay alive as
// long as the item can raise events.
tt::TouchItem* PlayWorld::addItem(const std::string& name, eng::Vector3 position, EventLog* log) {
    eng::GameObject* o = world_.create(name, find("Floor1"));
    o->transform()->setPosition(position);
    o->addComponent<eng::BoxCollider>();
    auto* item = o->addComponent<tt::TouchItem>();
    if (log) {
        item->MyOnTouchDown.addListener([log, name] { log->order.push_back(name + ":down"); });
        item->MyOnTouchUp.addListener([log, name] { log->order.push_back(name + ":up"); });
        item->MyOnTouchClick.addListener([log, name] { log->order.push_back(name + ":click"); });
    }
    return item;
}

eng::GameObject* PlayWorld::addUiStrip(float x0, float x1) {
    eng::GameObject* canvas = world_.create("Canvas");
    canvas->addComponent<eng::RectTransform>();
    canvas->addComponent<eng::Canvas>()->refresh();
    eng::GameObject* strip = world_.create("Strip", canvas);
    auto* r = strip->addComponent<eng::RectTransform>();
    r->setSizeDelta({x1 - x0, 720});
    // The offset is measured from the middle of the 1280 pixel screen. For 660 to 900 the strip is
    // 240 wide and its centre is 780, which gives 780 - 640 = 140.
    r->setAnchoredPosition({0.5f * (x0 + x1) - 640.0f, 0});
    strip->addComponent<eng::UIImage>();
    return strip;
}

}  // namespace playtest
