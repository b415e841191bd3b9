/*
 * Builds a small room in which the tests create swim ranges and fish and move a scripted finger.
 * The constructor sets up the camera, the floor and the active scene first, since the builders
 * hang their objects under that floor. Both kinds of range go through one template, and a fish is
 * wired to its range while inactive and then switched on. The finger calls turn a world point into
 * a screen point, set the pointer there and run one frame, so a test can check the result straight
 * after the call.
 */
#include "FishWorld.h"

#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/framework/shell/MyGlobal.h"
#include "game/play/input/DragMoveCam.h"

namespace fishtest {

FishWorld::FishWorld() {
    // As in the rooms: held goods come to z -10, in front of everything but behind the camera.
    props.camera->transform()->setPosition({0, 0, -20});
    floor = props.world.create("Floor3");
    tt::MyGlobal* global = tt::MyGlobal::Instance();
    global->setEnabled(false);  // the tests drive the room
    // The single entry is the scene named on the next line, so the active scene's transform is
    // this floor.
    global->sceneObj = {floor};
    global->ActiveScene_Enum = tt::SceneNameType::Floor3;
    // The scripted input is owned by the engine's input service; the pointer is borrowed and lasts
    // as long as props.
    input_ = &props.world.engine().service<eng::Input>().scripted();
}

namespace {
// Works for both range types because they share the names range_Tfs, lRangePoint and rRangePoint.
template <class R>
R* makeRange(eng::TestWorld& world, eng::GameObject* parent, const std::vector<eng::Vector2>& corners,
             eng::Vector2 box1, eng::Vector2 box2) {
    eng::GameObject* object = world.create("Range", parent);
    R* r = object->addComponent<R>();
    // The corners are added in the order given, which is the order in which they outline the
    // polygon.
    for (std::size_t i = 0; i < corners.size(); ++i) {
        eng::GameObject* c = world.create("c" + std::to_string(i), object);
        c->transform()->setLocalPosition({corners[i].x, corners[i].y, 0});
        r->range_Tfs.emplace_back(c->transform());
    }
    eng::GameObject* l = world.create("L", object);
    l->transform()->setLocalPosition({box1.x, box1.y, 0});
    eng::GameObject* rr = world.create("R", object);
    rr->transform()->setLocalPosition({box2.x, box2.y, 0});
    r->lRangePoint = l->transform();
    r->rRangePoint = rr->transform();
    return r;
}
}  // namespace

tt::FishMoveRange* FishWorld::range(const std::vector<eng::Vector2>& corners, eng::Vector2 box1,
                                    eng::Vector2 box2, eng::GameObject* parent) {
    return makeRange<tt::FishMoveRange>(props.world, parent ? parent : floor, corners, box1, box2);
}

tt::Port_FishMoveRange* FishWorld::portRange(const std::vector<eng::Vector2>& corners, eng::Vector2 box1,
                                             eng::Vector2 box2, eng::GameObject* parent) {
    return makeRange<tt::Port_FishMoveRange>(props.world, parent, corners, box1, box2);
}

tt::FishMove* FishWorld::fish(const std::string& name, eng::Vector3 at, tt::FishMoveRange* range) {
    eng::GameObject* object = props.world.create(name, floor);
    // Enabled once wired, as a loaded scene object is.
    object->setActive(false);
    object->transform()->setPosition(at);
    object->addComponent<eng::SpriteRenderer>();
    object->addComponent<eng::BoxCollider>()->setSize({0.8f, 0.5f, 1});
    object->addComponent<tt::DragMoveCam>();
    auto* fish = object->addComponent<tt::FishMove>();
    fish->fishMoveRange = range;
    object->setActive(true);
    // One frame lets the new components start. The fish may already have begun to glide, so its
    // position need not be `at` any more.
    step();
    return fish;
}

void FishWorld::press(eng::Vector3 at) {
    input_->pointer(props.screenOf(at), true);
    step();
}

void FishWorld::moveTo(eng::Vector3 at) {
    // The same pointer state as a press; it counts as a move because the finger is already down.
    input_->pointer(props.screenOf(at), true);
    step();
}

void FishWorld::lift(eng::Vector3 at) {
    input_->pointer(props.screenOf(at), false);
    step();
}

}  // namespace fishtest
