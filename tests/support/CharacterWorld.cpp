#include "support/CharacterWorld.h"

#include <cmath>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/anim/Armature.h"
#include "engine/anim/ArmatureData.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "game/framework/shell/MyGlobal.h"
#include "game/play/characters/CharacterHand.h"
#include "game/play/characters/SetClothes.h"
#include "game/play/input/DragMoveCam.h"

namespace charactertest {
namespace {

std::shared_ptr<eng::ArmatureData> faceData() {
    const auto json = nlohmann::json::parse(R"({
      "name": "Face",
      "bones": [{"name": "root"}],
      "slots": [],
      "animations": [
        {"name": "moren", "duration": 1.0, "playTimes": 0},
        {"name": "xiao", "duration": 0.5, "playTimes": 1},
        {"name": "chi", "duration": 0.8, "playTimes": 1},
        {"name": "shuijiao", "duration": 1.0, "playTimes": 0},
        {"name": "huazhuang", "duration": 1.5, "playTimes": 1},
        {"name": "blink", "duration": 0.3, "playTimes": 1}
      ]})");
    std::string error;
    auto data = eng::ArmatureData::parse(json, error);
    EXPECT_TRUE(data) << error;
    return data;
}

}  // namespace

float localZ(const eng::Transform* tf) {
    float z = std::fmod(tf->localEulerAngles().z, 360.0f);
    if (z > 180.0f) z -= 360.0f;
    if (z <= -180.0f) z += 360.0f;
    return z;
}

CharacterWorld::CharacterWorld() : world_(kStep) {
    floor_ = world_.create("Floor1");
    eng::GameObject* left = world_.create("Left", floor_);
    left->transform()->setPosition({-20, -5, 0});
    eng::GameObject* right = world_.create("Right", floor_);
    right->transform()->setPosition({20, -5, 0});
    eng::GameObject* ground = world_.create("GroundLine", floor_);
    ground->transform()->setPosition({0, kGroundY - 0.1f, 0});
    ground->addComponent<eng::BoxCollider2D>()->setSize({60, 0.2f});
    dragParent_ = world_.create("DragParent");

    tt::MyGlobal* global = tt::MyGlobal::Instance();
    global->setEnabled(false);  // no scene-start sequence: the tests drive everything
    global->sceneObj = {floor_};
    global->ActiveScene_Enum = tt::SceneNameType::Floor1;
    global->leftRange = left->transform();
    global->rightDownRange = right->transform();
    global->ondragParent = dragParent_->transform();
}

tt::Vessel* CharacterWorld::vessel(const std::string& name, tt::_MyTitleEnum title, eng::Vector3 pos,
                                   float halfWidth, eng::Vector2 size, eng::Vector2 center,
                                   eng::GameObject* parent) {
    eng::GameObject* object = world_.create(name, parent ? parent : floor_);
    object->transform()->setPosition(pos);
    for (float x : {-halfWidth, halfWidth})
        world_.create("p", object)->transform()->setLocalPosition({x, 0, 0});
    auto* coll = object->addComponent<eng::BoxCollider2D>();
    coll->setSize(size);
    coll->setOffset(center);
    auto* v = object->addComponent<tt::Vessel>();
    v->Mytitle = title;
    v->pointCount = 2;
    v->putInEase = eng::Ease::Linear;  // a plain 0.2 s move onto the outline
    return v;
}

tt::Character* CharacterWorld::character(const std::string& name, eng::Vector3 pos, eng::GameObject* parent) {
    eng::GameObject* object = world_.create(name, parent ? parent : floor_);
    object->transform()->setPosition(pos);
    object->addComponent<eng::SortingGroup>();
    object->addComponent<eng::BoxCollider>()->setSize({1, 2, 1});
    object->addComponent<tt::DragMoveCam>();
    object->addComponent<tt::SetClothes>();

    eng::GameObject* head = world_.create("Head", object);
    head->addComponent<eng::Armature>()->setData(faceData());
    eng::GameObject* body = world_.create("Body", object);
    world_.create("HitBodyPoint", body);
    auto* cbody = world_.create("CBody", body)->addComponent<eng::SpriteRenderer>();
    auto sprite = eng::Sprite::create(eng::Texture::fromImage(eng::Image::filled(4, 4)),
                                      eng::Rect(0, 0, 4, 4), {0.5f, 0.5f});
    sprite->setResourcePath("Sprites/Characters/maoyi_body");
    cbody->setSprite(sprite);
    for (const char* arm : {"LArm", "RArm"}) {
        eng::GameObject* a = world_.create(arm, object);
        auto* hand = a->addComponent<tt::CharacterHand>();
        hand->Mytitle = tt::_MyTitleEnum::characters_hand;
    }
    world_.create("LLeg", object);
    world_.create("RLeg", object);
    world_.create("Sit_Banshi", object);

    auto* c = object->addComponent<tt::Character>();
    c->Reset();
    c->canMove = true;
    step();
    return c;
}

void CharacterWorld::carry(tt::Character* c, eng::Vector3 to) {
    c->MyOnTouchDown.invoke();
    step();
    c->transform()->setPosition(to);
    c->MyOnTouchUp.invoke();
}

}  // namespace charactertest
