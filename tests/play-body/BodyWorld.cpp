/*
 * Builds a small room in code, without scene data, and fills it with characters, figures, food and
 * toys for the tests. The constructor lays out Floor1 and points MyGlobal at its parts; the makers
 * then hang each new object under that floor and end with one step, so the object has lived
 * through a frame when the test gets it. Child objects and helper components are put in place
 * before Reset is called on the main component. mouthOf and slotOf find the parts again by child
 * name, and carry plays a drag through the item's touch events.
 */
#include "BodyWorld.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/anim/Armature.h"
#include "engine/anim/ArmatureData.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/core/MyUtil.h"
#include "game/framework/shell/MyGlobal.h"
#include "game/play/characters/CantEatTitle.h"
#include "game/play/characters/CharaBodyVessel.h"
#include "game/play/characters/CharacterHand.h"
#include "game/play/characters/FoodTitle.h"
#include "game/play/characters/SetClothes.h"
#include "game/play/goods/HitSth.h"
#include "game/play/input/DragMoveCam.h"

namespace bodytest {
namespace {

// The armature has one bone and no slots, so it offers the faces' animation names and lengths but
// nothing to draw. A parse error fails the test with the parser's message, yet the empty pointer
// is still returned. Each character parses its own copy.
std::shared_ptr<eng::ArmatureData> faceData() {
    const auto json = nlohmann::json::parse(R"({
      "name": "Face", "bones": [{"name": "root"}], "slots": [],
      "animations": [
        {"name": "moren", "duration": 1.0, "playTimes": 0},
        {"name": "xiao", "duration": 0.5, "playTimes": 1},
        {"name": "chi", "duration": 0.8, "playTimes": 1},
        {"name": "shuijiao", "duration": 1.0, "playTimes": 0},
        {"name": "huazhuang", "duration": 1.5, "playTimes": 1}
      ]})");
    std::string error;
    auto data = eng::ArmatureData::parse(json, error);
    EXPECT_TRUE(data) << error;
    return data;
}

// The list of refused kinds is in place before the vessel is added and Reset, so Reset runs on a
// complete mouth. The child's name is the one mouthOf looks for.
tt::CharaMouthVessel* addMouth(eng::TestWorld& w, eng::GameObject* owner, eng::Vector3 at,
                               std::vector<tt::FoodEnum> cantEat) {
    eng::GameObject* mouth = w.create("Mouth", owner);
    mouth->transform()->setLocalPosition(at);
    mouth->addComponent<tt::CantEatTitle>()->CantEat = std::move(cantEat);
    auto* slot = mouth->addComponent<tt::CharaMouthVessel>();
    slot->Reset();
    return slot;
}

// The hit point is the slot's own transform, so an item must cover the very spot given as the
// local position.
StandInSlot* addSlot(eng::TestWorld& w, eng::GameObject* owner, const std::string& name,
                     tt::_MyTitleEnum title, eng::Vector3 at) {
    eng::GameObject* o = w.create(name, owner);
    o->transform()->setLocalPosition(at);
    auto* slot = o->addComponent<StandInSlot>();
    slot->Mytitle = title;
    slot->hitPointTf = o->transform();
    slot->putInEase = eng::Ease::Unset;
    return slot;
}

}  // namespace

// The item's box must contain the slot's hit point, not the other way round, and depth is ignored,
// so an item held nearer to the camera still fits. A null item becomes a null collider, so the
// IsLive test has to stay ahead of the call to bounds().
bool StandInSlot::CanInVessel(tt::Goods* item) {
    const eng::BoxCollider* coll = item ? item->this_Coll() : nullptr;
    return gameObject()->activeInHierarchy() && canHitVessel && tt::HitSth::IsLive(coll) &&
           tt::MyUtil::Contains_IgnoreZ(coll->bounds(), HitPointTf()->position());
}

BodyWorld::BodyWorld() : world_(kStep) {
    floor_ = world_.create("Floor1");
    eng::GameObject* left = world_.create("Left", floor_);
    left->transform()->setPosition({-20, -5, 0});
    eng::GameObject* right = world_.create("Right", floor_);
    right->transform()->setPosition({20, -5, 0});
    eng::GameObject* ground = world_.create("GroundLine", floor_);
    ground->transform()->setPosition({0, -3.1f, 0});
    // The line is 0.2 high round y -3.1, so its top edge lies at y -3, level with the top of the
    // ground area.
    ground->addComponent<eng::BoxCollider2D>()->setSize({60, 0.2f});
    eng::GameObject* area = world_.create("Ground", floor_);
    area->transform()->setPosition({0, -3, 0});
    // The two points match the vessel's pointCount of 2 and stand 1 unit inside the side limits at
    // -20 and 20.
    for (float x : {-19.0f, 19.0f}) world_.create("p", area)->transform()->setLocalPosition({x, 0, 0});
    auto* areaColl = area->addComponent<eng::BoxCollider2D>();
    areaColl->setSize({40, 1});
    // Moves the box of height 1 down by half, so it spans y -4 to -3 and its top is the object's
    // own height.
    areaColl->setOffset({0, -0.5f});
    auto* areaVessel = area->addComponent<tt::Vessel>();
    areaVessel->Mytitle = tt::_MyTitleEnum::ground;
    areaVessel->pointCount = 2;
    areaVessel->putInEase = eng::Ease::Linear;

    tt::MyGlobal* global = tt::MyGlobal::Instance();
    global->setEnabled(false);  // no scene-start sequence: the tests drive everything
    // With the component switched off, the room, the active scene, the drag limits and the drag
    // parent are set by hand.
    global->sceneObj = {floor_};
    global->ActiveScene_Enum = tt::SceneNameType::Floor1;
    global->leftRange = left->transform();
    global->rightDownRange = right->transform();
    global->ondragParent = world_.create("DragParent")->transform();
}

// Heights are local to the character: one placed at y -3 has its mouth at -1.2 and its hat slot at
// -0.7. The head, body, legs, mouth and slots are made before Character is added, so its Reset
// runs with all of them there. canMove is set after Reset, so Reset can't change it again.
tt::Character* BodyWorld::character(const std::string& name, eng::Vector3 pos,
                                    std::vector<tt::FoodEnum> cantEat) {
    eng::GameObject* object = world_.create(name, floor_);
    object->transform()->setPosition(pos);
    object->addComponent<eng::SortingGroup>();
    object->addComponent<eng::BoxCollider>()->setSize({1, 2, 1});
    object->addComponent<tt::DragMoveCam>();
    object->addComponent<tt::SetClothes>();
    world_.create("Head", object)->addComponent<eng::Armature>()->setData(faceData());
    eng::GameObject* body = world_.create("Body", object);
    body->transform()->setLocalPosition({0, 1, 0});
    world_.create("HitBodyPoint", body);
    body->addComponent<tt::CharaBodyVessel>()->Reset();
    for (const char* leg : {"LLeg", "RLeg"}) world_.create(leg, object);
    addMouth(world_, object, {0, 1.8f, 0}, std::move(cantEat));
    addSlot(world_, object, "LArm", tt::_MyTitleEnum::characters_hand, {0.5f, 1.0f, 0});
    addSlot(world_, object, "Hat", tt::_MyTitleEnum::characters_Tou, {0, 2.3f, 0});
    auto* c = object->addComponent<tt::Character>();
    c->Reset();
    c->canMove = true;
    step();
    return c;
}

// Has a mouth but neither a head armature nor a Character, which gives the tests a mouth whose
// owner has no face. At y -3 its mouth is at y -2.
tt::RenModel* BodyWorld::figure(const std::string& name, eng::Vector3 pos,
                                std::vector<tt::FoodEnum> cantEat) {
    eng::GameObject* object = world_.create(name, floor_);
    object->transform()->setPosition(pos);
    addMouth(world_, object, {0, 1, 0}, std::move(cantEat));
    auto* model = object->addComponent<tt::RenModel>();
    step();
    return model;
}

CountingFood* BodyWorld::food(const std::string& name, eng::Vector3 pos, tt::FoodEnum kind) {
    eng::GameObject* object = world_.create(name, floor_);
    object->transform()->setPosition(pos);
    object->addComponent<eng::SpriteRenderer>();
    object->addComponent<eng::BoxCollider>()->setSize({0.6f, 0.6f, 1});
    object->addComponent<tt::DragMoveCam>();
    object->addComponent<tt::FoodTitle>()->foodType = kind;
    auto* f = object->addComponent<CountingFood>();
    f->Reset();
    // Size and offset are set after Reset, so the tests can count on a box that reaches 0.3 to
    // each side of the item, whatever Reset leaves behind.
    f->this_Coll()->setSize({0.6f, 0.6f, 1});
    f->offset = {0, 0, 0};
    step();
    return f;
}

// Built like food() but without a FoodTitle and with Toys as its item class, for tests that need
// something a mouth can't eat.
tt::Toys* BodyWorld::toy(const std::string& name, eng::Vector3 pos) {
    eng::GameObject* object = world_.create(name, floor_);
    object->transform()->setPosition(pos);
    object->addComponent<eng::SpriteRenderer>();
    object->addComponent<eng::BoxCollider>()->setSize({0.6f, 0.6f, 1});
    object->addComponent<tt::DragMoveCam>();
    auto* t = object->addComponent<tt::Toys>();
    t->Reset();
    t->this_Coll()->setSize({0.6f, 0.6f, 1});
    step();
    return t;
}

// Gives null both when the child is absent and when it has no mouth component.
tt::CharaMouthVessel* BodyWorld::mouthOf(eng::GameObject* owner) {
    eng::Transform* m = owner->transform()->find("Mouth");
    return m ? m->gameObject()->getComponent<tt::CharaMouthVessel>() : nullptr;
}

// Finds only slots made by addSlot, "LArm" and "Hat"; for "Mouth" or "Body" the result is null, as
// those carry other vessel classes.
StandInSlot* BodyWorld::slotOf(eng::GameObject* owner, const std::string& name) {
    eng::Transform* m = owner->transform()->find(name);
    return m ? m->gameObject()->getComponent<StandInSlot>() : nullptr;
}

// Lists the names of the sources in use at this moment. A sound that plays on two sources appears
// twice.
std::vector<std::string> BodyWorld::playing() {
    std::vector<std::string> names;
    for (const auto& h : tt::AudioManager::Instance()->SourceItems)
        if (const tt::AudioSourceItem* item = h.get(); item && !item->IsFree())
            names.push_back(item->audioname);
    return names;
}

// The item jumps to the world position in one go, after a frame of being held. No step follows the
// release, so the caller sees the state before any time has passed.
void BodyWorld::carry(tt::Goods* item, eng::Vector3 to) {
    item->MyOnTouchDown.invoke();
    step();
    item->transform()->setPosition(to);
    item->MyOnTouchUp.invoke();
}

}  // namespace bodytest
