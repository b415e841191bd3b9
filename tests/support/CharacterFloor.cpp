/*
 * Sets up the scene that the character tests share and supplies the parts their worlds assemble.
 * The constructor builds the floor and points the global scene object at it; after that, callers
 * create an unstarted object, add parts to it and finally start it. That global is shared by the
 * whole process, so the floor built last is the one it refers to. Builders given no parent place
 * their object under the floor.
 */
#include "support/CharacterFloor.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/anim/Armature.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "game/framework/shell/MyGlobal.h"
#include "game/play/characters/CharaBodyVessel.h"
#include "game/play/characters/SetClothes.h"
#include "game/play/input/DragMoveCam.h"
#include "game/play/vessels/Vessel.h"

namespace testsupport {

CharacterFloor::CharacterFloor(double step, bool groundArea) : world_(step) {
    floor_ = world_.create("Floor1");
    eng::GameObject* left = world_.create("Left", floor_);
    left->transform()->setPosition({-20, -5, 0});
    eng::GameObject* right = world_.create("Right", floor_);
    right->transform()->setPosition({20, -5, 0});
    addGround(world_, floor_, groundArea);
    dragParent_ = world_.create("DragParent");

    tt::MyGlobal* global = tt::MyGlobal::Instance();
    // Switched off before any frame is stepped; the constructor itself never steps the world.
    global->setEnabled(false);  // no scene-start sequence: the tests drive everything
    global->sceneObj = {floor_};
    global->ActiveScene_Enum = tt::SceneNameType::Floor1;
    global->leftRange = left->transform();
    global->rightDownRange = right->transform();
    global->ondragParent = dragParent_->transform();
}

void CharacterFloor::addGround(eng::TestWorld& w, eng::GameObject* floor, bool area) {
    eng::GameObject* ground = w.create("GroundLine", floor);
    // The line is 0.2 thick, so its centre lies 0.1 below kGroundY and its top edge is at -3.1 +
    // 0.1 = -3.
    ground->transform()->setPosition({0, kGroundY - 0.1f, 0});
    ground->addComponent<eng::BoxCollider2D>()->setSize({60, 0.2f});
    if (!area) return;
    eng::GameObject* areaObject = w.create("Ground", floor);
    areaObject->transform()->setPosition({0, kGroundY, 0});
    // These two children are the ends of the outline, and `pointCount` below has to match their
    // number.
    for (float x : {-19.0f, 19.0f}) w.create("p", areaObject)->transform()->setLocalPosition({x, 0, 0});
    auto* coll = areaObject->addComponent<eng::BoxCollider2D>();
    coll->setSize({40, 1});
    // With a height of 1 and this offset the collider spans y -4 to -3, so its top coincides with
    // the outline and the ground line.
    coll->setOffset({0, -0.5f});
    auto* vessel = areaObject->addComponent<tt::Vessel>();
    vessel->Mytitle = tt::_MyTitleEnum::ground;
    vessel->pointCount = 2;
    vessel->putInEase = eng::Ease::Linear;
}

// One bone and no slots are enough here, since only the animation names and timings matter. A
// parse error is reported as a test failure but does not stop the test, so the caller then
// receives empty data.
std::shared_ptr<eng::ArmatureData> CharacterFloor::faceData(bool stray) {
    auto json = nlohmann::json::parse(R"({
      "name": "Face", "bones": [{"name": "root"}], "slots": [],
      "animations": [
        {"name": "moren", "duration": 1.0, "playTimes": 0},
        {"name": "xiao", "duration": 0.5, "playTimes": 1},
        {"name": "chi", "duration": 0.8, "playTimes": 1},
        {"name": "shuijiao", "duration": 1.0, "playTimes": 0},
        {"name": "huazhuang", "duration": 1.5, "playTimes": 1}
      ]})");
    // Appended after the five faces, so their order and positions stay the same.
    if (stray) json["animations"].push_back({{"name", "blink"}, {"duration", 0.3}, {"playTimes", 1}});
    std::string error;
    auto data = eng::ArmatureData::parse(json, error);
    EXPECT_TRUE(data) << error;
    return data;
}

eng::GameObject* CharacterFloor::characterObject(const std::string& name, eng::Vector3 pos,
                                                 eng::GameObject* parent) {
    eng::GameObject* object = world_.create(name, parent ? parent : floor_);
    // A world position, so a parent that is away from the origin does not shift the character.
    object->transform()->setPosition(pos);
    object->addComponent<eng::SortingGroup>();
    object->addComponent<eng::BoxCollider>()->setSize({1, 2, 1});
    object->addComponent<tt::DragMoveCam>();
    object->addComponent<tt::SetClothes>();
    return object;
}

eng::GameObject* CharacterFloor::head(eng::GameObject* owner, eng::Vector3 at, bool strayFace) {
    eng::GameObject* head = world_.create("Head", owner);
    head->transform()->setLocalPosition(at);
    // Each head parses its own copy of the face data, so no two characters share it.
    head->addComponent<eng::Armature>()->setData(faceData(strayFace));
    return head;
}

void CharacterFloor::bodyAndLegs(eng::GameObject* owner) {
    eng::GameObject* body = world_.create("Body", owner);
    body->transform()->setLocalPosition({0, 1, 0});
    world_.create("HitBodyPoint", body);
    body->addComponent<tt::CharaBodyVessel>()->Reset();
    // The legs are bare objects without components, present only to be found by name.
    for (const char* leg : {"LLeg", "RLeg"}) world_.create(leg, owner);
}

tt::Character* CharacterFloor::start(eng::GameObject* object) {
    auto* c = object->addComponent<tt::Character>();
    // Reset() comes first so that it cannot undo `canMove`, and both are done before the first
    // frame runs.
    c->Reset();
    c->canMove = true;
    step();
    return c;
}

eng::GameObject* CharacterFloor::itemObject(const std::string& name, eng::Vector3 pos, eng::Vector2 size,
                                            eng::GameObject* parent, bool inactive) {
    eng::GameObject* object = world_.create(name, parent ? parent : floor_);
    // Switched off before any component is added, so the caller can finish setting values and then
    // enable the object with setActive(true).
    if (inactive) object->setActive(false);
    object->transform()->setPosition(pos);
    object->addComponent<eng::SpriteRenderer>();
    object->addComponent<eng::BoxCollider>()->setSize({size.x, size.y, 1});
    object->addComponent<tt::DragMoveCam>();
    return object;
}

void CharacterFloor::carry(tt::Goods* item, eng::Vector3 to) {
    item->MyOnTouchDown.invoke();
    // One frame passes between touching down and moving, so the pick-up is processed at the old
    // place. Nothing is stepped after the release: the caller must step the world to let the item
    // land.
    step();
    item->transform()->setPosition(to);
    item->MyOnTouchUp.invoke();
}

}  // namespace testsupport
