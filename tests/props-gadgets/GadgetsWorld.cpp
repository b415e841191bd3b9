/*
 * Sets up the room on top of the props room and drives one scripted finger through it. The
 * constructor places the camera, makes Floor4 the active scene and fetches the scripted input that
 * the finger methods write to. press, moveTo and lift each set one pointer state and then step one
 * frame, so a gesture plays out frame by frame. The finger's last world point is kept between
 * calls: slide starts from it and lift releases there.
 */
#include "GadgetsWorld.h"

#include "engine/input/Input.h"
#include "game/framework/shell/MyGlobal.h"

namespace gadgetstest {

GadgetsWorld::GadgetsWorld() {
    // As in the rooms: held goods come to z -10, in front of everything but behind the camera.
    props.camera->transform()->setPosition({0, 0, -20});
    floor = props.world.create("Floor4");
    props.world.create("Left", floor)->transform()->setPosition({-18, 0, 0});
    tt::MyGlobal* global = tt::MyGlobal::Instance();
    global->setEnabled(false);  // the tests drive the room
    global->sceneObj = {floor};
    global->ActiveScene_Enum = tt::SceneNameType::Floor4;
    input_ = &props.world.engine().service<eng::Input>().scripted();
}

eng::GameObject* GadgetsWorld::create(const std::string& name, eng::Vector3 at, eng::GameObject* parent) {
    eng::GameObject* o = props.world.create(name, parent ? parent : floor);
    o->transform()->setPosition(at);
    return o;
}

void GadgetsWorld::press(eng::Vector3 at) {
    finger_ = at;
    input_->pointer(props.screenOf(at), true);
    step();
}

void GadgetsWorld::moveTo(eng::Vector3 at) {
    finger_ = at;
    input_->pointer(props.screenOf(at), true);
    step();
}

void GadgetsWorld::slide(eng::Vector3 to, int frames) {
    const eng::Vector3 from = finger_;
    // moveTo overwrites finger_ on each pass, hence the copy in `from`. A slide from x 0 to 1 in
    // 10 frames stops at 0.1, 0.2 and so on, the last stop being `to` itself.
    for (int i = 1; i <= frames; ++i) moveTo(from + (to - from) * (static_cast<float>(i) / frames));
}

void GadgetsWorld::lift() {
    input_->pointer(props.screenOf(finger_), false);
    step();
}

}  // namespace gadgetstest
