/*
 * Builds the scene the button and player tests share and drives it with a scripted pointer. The
 * constructor fixes the screen size and the language, sets up the main camera and takes one step;
 * a test then adds its objects and steps again to start them. Pointer calls run the world
 * themselves, one frame for each change, so the input code sees each state. The screen size, the
 * language and the camera given to SceneProperty are global state, of which the destructor resets
 * only the language.
 */
#include "ButtonsWorld.h"

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/services/PlatformInfo.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/shell/DontDestory.h"
#include "game/framework/shell/SceneProperty.h"

namespace buttonstest {

ButtonsWorld::ButtonsWorld(bool chinese) {
    eng::Screen::setSize(1280, 720);
    eng::PlatformInfo::setLanguageOverride(chinese ? eng::SystemLanguage::ChineseSimplified
                                                   : eng::SystemLanguage::English);
    // The language must be forgotten after the override is set, so that an answer kept from an
    // earlier test is not used again.
    tt::DontDestory::ForgetLanguage();
    eng::GameObject* cam = world.create("Main Camera");
    cam->setTag("MainCamera");
    cam->transform()->setPosition({0, 0, -10});
    camera = cam->addComponent<eng::Camera>();
    // The orthographic size is half the view height: 720 px over 2 * 3.6 = 7.2 units gives 100 px
    // a unit, the value kPixelsPerUnit relies on.
    camera->setOrthographicSize(3.6f);
    tt::SceneProperty::Instance()->SetMainCam(camera);
    input_ = &world.engine().service<eng::Input>().scripted();
    world.step();
}

ButtonsWorld::~ButtonsWorld() {
    eng::PlatformInfo::setLanguageOverride(std::nullopt);
    tt::DontDestory::ForgetLanguage();
}

void ButtonsWorld::press(eng::Vector2 at) {
    input_->pointer(at, true);
    world.step();
}

void ButtonsWorld::release(eng::Vector2 at) {
    // The pointer first moves while held, then lifts at the same point in the next frame, so the
    // move and the release are never seen together.
    input_->pointer(at, true);
    world.step();
    input_->pointer(at, false);
    world.step();
}

void ButtonsWorld::gesture(eng::Vector2 down, eng::Vector2 up) {
    press(down);
    release(up);
}

int ButtonsWorld::clickSoundsPlaying() const {
    int n = 0;
    for (const auto& h : tt::AudioManager::Instance()->SourceItems) {
        const tt::AudioSourceItem* item = h.get();
        // Takes names of exactly six letters that begin with "click": click1 counts, while click
        // and click10 don't.
        if (item && !item->IsFree() && item->audioname.rfind("click", 0) == 0 && item->audioname.size() == 6)
            ++n;
    }
    return n;
}

eng::GameObject* ButtonsWorld::uiPanel(eng::Vector2 centre, eng::Vector2 size) {
    eng::GameObject* canvasObject = world.create("Canvas");
    canvasObject->addComponent<eng::RectTransform>();
    auto* canvas = canvasObject->addComponent<eng::Canvas>();
    canvas->setRenderMode(eng::Canvas::RenderMode::ScreenSpaceOverlay);
    canvas->refresh();
    eng::GameObject* panel = world.create("Panel", canvasObject);
    auto* rect = panel->addComponent<eng::RectTransform>();
    rect->setSizeDelta(size);
    // The anchored position is measured from the canvas centre, so a panel centred on pixel (740,
    // 360) gets (100, 0).
    rect->setAnchoredPosition(centre - kCentre);
    panel->addComponent<eng::UIImage>();
    return panel;
}

std::shared_ptr<eng::ArmatureData> ButtonsWorld::actorData() {
    const auto json = nlohmann::json::parse(R"({
      "name": "Actor",
      "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "y": 0.5}],
      "slots": [{"name": "label", "bone": "root", "displays": []}],
      "animations": [
        {"name": "idle", "duration": 1.0, "playTimes": 3,
         "bones": [{"bone": "arm", "rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 10}]}]},
        {"name": "a1", "duration": 0.5, "playTimes": 1,
         "bones": [{"bone": "arm", "rotate": [{"time": 0, "angle": 0}, {"time": 0.5, "angle": 90}]}]},
        {"name": "a2", "duration": 0.5, "playTimes": 1},
        {"name": "a3", "duration": 0.5, "playTimes": 1}
      ]})");
    std::string error;
    auto data = eng::ArmatureData::parse(json, error);
    // This check doesn't stop the test: after a failed parse the caller still gets the null data.
    EXPECT_TRUE(data) << error;
    return data;
}

eng::Armature* ButtonsWorld::actor(const std::string& name, eng::GameObject* parent) {
    auto* armature = world.create(name, parent)->addComponent<eng::Armature>();
    // Each actor parses its own copy of the data, so no two of them share it.
    armature->setData(actorData());
    return armature;
}

}  // namespace buttonstest
