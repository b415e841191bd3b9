/*
 * Builds a scene with one main camera and drives it by scripted pointer input. The finger helpers
 * turn an object's world position into screen pixels through that camera, set the pointer, then
 * step the world so that the game sees each state in a frame of its own. Other helpers make
 * touchable objects, armatures and sprites, and count playing sounds.
 */
#include "support/PropsWorld.h"

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/shell/SceneProperty.h"

namespace propstest {

PropsWorld::PropsWorld() {
    eng::Screen::setSize(1280, 720);
    eng::GameObject* cam = world.create("Main Camera");
    cam->setTag("MainCamera");
    cam->transform()->setPosition({0, 0, -10});
    camera = cam->addComponent<eng::Camera>();
    // The view is 2 x 3.6 = 7.2 units high on 720 pixels, hence 100 pixels a unit; tap() relies on
    // this figure.
    camera->setOrthographicSize(3.6f);
    tt::SceneProperty::Instance()->SetMainCam(camera);
    input_ = &world.engine().service<eng::Input>().scripted();
    world.step();
}

eng::Vector2 PropsWorld::screenOf(eng::Vector3 at) const {
    const eng::Vector3 s = camera->worldToScreenPoint(at);
    return {s.x, s.y};
}

// Leaves the finger down; release() is what lifts it.
void PropsWorld::press(eng::GameObject* object) {
    input_->pointer(screenOf(object->transform()->position()), true);
    world.step();
}

void PropsWorld::release(eng::GameObject* object) {
    const eng::Vector2 at = screenOf(object->transform()->position());
    // The finger is first put down at the object's present position, so it lifts there even if the
    // object has moved since press().
    input_->pointer(at, true);
    world.step();
    input_->pointer(at, false);
    world.step();
}

void PropsWorld::tap(eng::GameObject* object, float dx) {
    // Taken once before the first step, so an object that moves during the tap doesn't drag the
    // finger along.
    const eng::Vector2 down = screenOf(object->transform()->position());
    input_->pointer(down, true);
    world.step();
    // `dx` is in world units: 0.5 lifts the finger 50 pixels to the right.
    const eng::Vector2 up{down.x + dx * 100.0f, down.y};
    input_->pointer(up, true);
    world.step();
    input_->pointer(up, false);
    world.step();
}

eng::GameObject* PropsWorld::touchable(const std::string& name, eng::Vector3 at, eng::GameObject* parent) {
    eng::GameObject* o = world.create(name, parent);
    o->transform()->setPosition(at);
    o->addComponent<eng::BoxCollider>()->setSize({1.0f, 1.0f, 1.0f});
    return o;
}

std::shared_ptr<eng::ArmatureData> PropsWorld::armatureData(const std::vector<std::string>& names,
                                                            float seconds) {
    nlohmann::json anims = nlohmann::json::array();
    for (const std::string& n : names)
        anims.push_back({{"name", n}, {"duration", seconds}, {"playTimes", 1}});
    // Added whatever the names are, even for an empty list; playTimes 0 makes it loop.
    anims.push_back({{"name", "hd"}, {"duration", 1.0}, {"playTimes", 0}});
    const nlohmann::json json = {{"name", "Prop"},
                                 {"bones", nlohmann::json::array({{{"name", "root"}}})},
                                 {"slots", nlohmann::json::array()},
                                 {"animations", anims}};
    std::string error;
    auto data = eng::ArmatureData::parse(json, error);
    // A parse error fails the test but doesn't stop it, so the caller then gets a null pointer.
    EXPECT_TRUE(data) << error;
    return data;
}

eng::Armature* PropsWorld::armature(const std::string& name, eng::GameObject* parent,
                                    const std::vector<std::string>& names) {
    auto* a = world.create(name, parent)->addComponent<eng::Armature>();
    a->setData(armatureData(names));
    return a;
}

std::shared_ptr<eng::Sprite> PropsWorld::sprite(const std::string&) {
    auto tex = eng::Texture::create(4, 4, eng::Color::white);
    auto s = eng::Sprite::create(tex, eng::Rect(0, 0, 4, 4), {0.5f, 0.5f}, 4.0f);
    return s;
}

int PropsWorld::playing(const std::string& clip) {
    int n = 0;
    for (const auto& h : tt::AudioManager::Instance()->SourceItems) {
        const tt::AudioSourceItem* item = h.get();
        // Items stay in the list when idle, so the free ones are passed over.
        if (item && !item->IsFree() && item->audioname == clip) ++n;
    }
    return n;
}

}  // namespace propstest
