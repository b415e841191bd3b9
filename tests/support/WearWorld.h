#pragma once
// A small floor for the hand and head-wear tests (header only: the play tests that include it
// link the app): the scene globals with Floor1 active, a floor line and a floor area, and builders
// for characters with both hands ("LArm", "RArm", hit points at the hand tips), a head slot on
// "Head" (with "GlassesPos" and "HitTouPoint") and a back slot "Back"; toys, head wear and wings.
// Runs at 50 frames a second; tween lengths of 0.2 s end within 11 frames.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/anim/Armature.h"
#include "engine/anim/ArmatureData.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/TestWorld.h"
#include "game/framework/shell/MyGlobal.h"
#include "game/play/characters/CharaBodyVessel.h"
#include "game/play/characters/CharaTouVessel.h"
#include "game/play/characters/CharaWingVessel.h"
#include "game/play/characters/Character.h"
#include "game/play/characters/CharacterHand.h"
#include "game/play/characters/SetClothes.h"
#include "game/play/goods/CharaWing.h"
#include "game/play/goods/HitSth.h"
#include "game/play/goods/TouShi.h"
#include "game/play/goods/TouShi_WithBackHair.h"
#include "game/play/goods/Toys.h"
#include "game/play/input/DragMoveCam.h"

namespace weartest {

struct CharacterOptions {
    bool head = true;
    bool back = true;
    bool glassesPos = true;
    bool hitTouPoint = true;
    bool canOverride = true;
};

class WearWorld {
public:
    static constexpr double kStep = 1.0 / 50.0;
    // Where the slots sit from the character's feet.
    static inline const eng::Vector3 kLeftArm{-0.5f, 1.3f, 0};
    static inline const eng::Vector3 kRightArm{0.5f, 1.3f, 0};
    static inline const eng::Vector3 kHandTip{0, -0.35f, 0};  // in the arm
    static inline const eng::Vector3 kHead{0, 1.8f, 0};
    static inline const eng::Vector3 kGlasses{0, 0.1f, 0};   // in the head
    static inline const eng::Vector3 kHatPoint{0, 0.4f, 0};  // in the head
    static inline const eng::Vector3 kBack{0, 1.0f, 0};

    WearWorld() : world_(kStep) {
        floor_ = world_.create("Floor1");
        eng::GameObject* left = world_.create("Left", floor_);
        left->transform()->setPosition({-20, -5, 0});
        eng::GameObject* right = world_.create("Right", floor_);
        right->transform()->setPosition({20, -5, 0});
        eng::GameObject* ground = world_.create("GroundLine", floor_);
        ground->transform()->setPosition({0, -3.1f, 0});
        ground->addComponent<eng::BoxCollider2D>()->setSize({60, 0.2f});
        eng::GameObject* area = world_.create("Ground", floor_);
        area->transform()->setPosition({0, -3, 0});
        for (float x : {-19.0f, 19.0f}) world_.create("p", area)->transform()->setLocalPosition({x, 0, 0});
        auto* areaColl = area->addComponent<eng::BoxCollider2D>();
        areaColl->setSize({40, 1});
        areaColl->setOffset({0, -0.5f});
        auto* areaVessel = area->addComponent<tt::Vessel>();
        areaVessel->Mytitle = tt::_MyTitleEnum::ground;
        areaVessel->pointCount = 2;
        areaVessel->putInEase = eng::Ease::Linear;
        tt::MyGlobal* global = tt::MyGlobal::Instance();
        global->setEnabled(false);
        global->sceneObj = {floor_};
        global->ActiveScene_Enum = tt::SceneNameType::Floor1;
        global->leftRange = left->transform();
        global->rightDownRange = right->transform();
        global->ondragParent = world_.create("DragParent")->transform();
    }

    eng::TestWorld& world() { return world_; }
    eng::GameObject* floor() const { return floor_; }
    void step(int frames = 1) { world_.step(frames); }
    void seconds(double s) { world_.stepSeconds(s); }

    // A character standing at `pos` (its feet); `build` may add to it before it starts.
    template <class Build>
    tt::Character* character(const std::string& name, eng::Vector3 pos, CharacterOptions o, Build build) {
        eng::GameObject* object = world_.create(name, floor_);
        object->transform()->setPosition(pos);
        object->addComponent<eng::SortingGroup>();
        object->addComponent<eng::BoxCollider>()->setSize({1, 2, 1});
        object->addComponent<tt::DragMoveCam>();
        object->addComponent<tt::SetClothes>();
        eng::GameObject* head = world_.create("Head", object);
        head->transform()->setLocalPosition(kHead);
        head->addComponent<eng::Armature>()->setData(faceData());
        if (o.head) {
            if (o.glassesPos) world_.create("GlassesPos", head)->transform()->setLocalPosition(kGlasses);
            if (o.hitTouPoint) world_.create("HitTouPoint", head)->transform()->setLocalPosition(kHatPoint);
            auto* slot = head->addComponent<tt::CharaTouVessel>();
            slot->Reset();
            slot->canOverride = o.canOverride;
        }
        eng::GameObject* body = world_.create("Body", object);
        body->transform()->setLocalPosition({0, 1, 0});
        world_.create("HitBodyPoint", body);
        body->addComponent<tt::CharaBodyVessel>()->Reset();
        for (const char* leg : {"LLeg", "RLeg"}) world_.create(leg, object);
        for (const char* arm : {"LArm", "RArm"}) {
            eng::GameObject* a = world_.create(arm, object);
            a->transform()->setLocalPosition(std::string(arm) == "LArm" ? kLeftArm : kRightArm);
            world_.create("HitArmPoint", a)->transform()->setLocalPosition(kHandTip);
            a->addComponent<eng::BoxCollider2D>()->setSize({0.3f, 0.7f});
            a->addComponent<tt::CharacterHand>()->Reset();
        }
        if (o.back) {
            eng::GameObject* back = world_.create("Back", object);
            back->transform()->setLocalPosition(kBack);
            back->addComponent<tt::CharaWingVessel>()->Reset();
        }
        build(object);
        auto* c = object->addComponent<tt::Character>();
        c->Reset();
        c->canMove = true;
        step();
        step();  // the slots' end-of-frame pass for authored items has run
        return c;
    }
    tt::Character* character(const std::string& name, eng::Vector3 pos, CharacterOptions o = {}) {
        return character(name, pos, o, [](eng::GameObject*) {});
    }

    static tt::CharacterHand* hand(tt::Character* c, const char* arm) {
        return c->transform()->find(arm)->gameObject()->getComponent<tt::CharacterHand>();
    }
    static tt::CharaTouVessel* head(tt::Character* c) {
        return c->transform()->find("Head")->gameObject()->getComponent<tt::CharaTouVessel>();
    }
    static tt::CharaWingVessel* back(tt::Character* c) {
        return c->transform()->find("Back")->gameObject()->getComponent<tt::CharaWingVessel>();
    }
    static eng::Vector3 tip(tt::Character* c, const char* arm) {
        return hand(c, arm)->HitPointTf()->position();
    }

    // An unstarted item object with a renderer, a collider of `size` and an edge scroll.
    eng::GameObject* itemObject(const std::string& name, eng::Vector3 pos, eng::Vector2 size,
                                eng::GameObject* parent = nullptr) {
        eng::GameObject* object = world_.create(name, parent ? parent : floor_);
        object->transform()->setPosition(pos);
        object->addComponent<eng::SpriteRenderer>();
        object->addComponent<eng::BoxCollider>()->setSize({size.x, size.y, 1});
        object->addComponent<tt::DragMoveCam>();
        return object;
    }
    template <class T>
    T* finish(eng::GameObject* object, eng::Vector2 size, bool start = true) {
        auto* t = object->addComponent<T>();
        t->Reset();
        t->this_Coll()->setSize({size.x, size.y, 1});
        if (start) step();
        return t;
    }

    tt::Toys* toy(const std::string& name, eng::Vector3 pos, eng::Vector2 size = {0.6f, 0.6f}) {
        return finish<tt::Toys>(itemObject(name, pos, size), size);
    }
    // A toy with a "HandPoint" at `point` (local), turned `angle` degrees, x scale `scaleX`.
    tt::Toys* gripToy(const std::string& name, eng::Vector3 pos, eng::Vector3 point, float angle,
                      float scaleX) {
        eng::GameObject* o = itemObject(name, pos, {0.6f, 0.6f});
        eng::Transform* p = world_.create("HandPoint", o)->transform();
        p->setLocalPosition(point);
        p->setLocalEulerAngles({0, 0, angle});
        p->setLocalScale({scaleX, 1, 1});
        return finish<tt::Toys>(o, {0.6f, 0.6f});
    }

    // Head wear of `kinds`, 0.8 x 0.8, with a "Point" at `point` (none when null), a worn-shape
    // collider and a "Head" sprite; head first in its titles, as the shipped ones.
    template <class T = tt::TouShi>
    T* wear(const std::string& name, eng::Vector3 pos, std::vector<tt::TouShiType> kinds,
            const eng::Vector3* point = &kDefaultPoint, eng::GameObject* parent = nullptr,
            bool start = true) {
        eng::GameObject* o = itemObject(name, pos, {0.8f, 0.8f}, parent);
        o->addComponent<eng::BoxCollider>()->setSize({0.5f, 0.3f, 1});
        world_.create("Head", o)->addComponent<eng::SpriteRenderer>();
        if (point) world_.create("Point", o)->transform()->setLocalPosition(*point);
        auto* t = o->addComponent<T>();
        t->Reset();
        t->this_Coll()->setSize({0.8f, 0.8f, 1});
        t->touShiTypes = std::move(kinds);
        t->hitCharaTitles = {tt::_MyTitleEnum::characters_Tou, tt::_MyTitleEnum::characters_hand};
        t->canHitCharacter = true;
        if (start) step();
        return t;
    }
    static inline const eng::Vector3 kDefaultPoint{0, -0.2f, 0};

    tt::CharaWing* wings(const std::string& name, eng::Vector3 pos, eng::GameObject* parent = nullptr,
                         bool start = true) {
        eng::GameObject* o = itemObject(name, pos, {1.6f, 0.8f}, parent);
        world_.create("Point", o)->transform()->setLocalPosition({0, -0.1f, 0});
        return finish<tt::CharaWing>(o, {1.6f, 0.8f}, start);
    }

    // As a finger would: down, to `to`, up.
    void carry(tt::Goods* item, eng::Vector3 to) {
        item->MyOnTouchDown.invoke();
        step();
        item->transform()->setPosition(to);
        item->MyOnTouchUp.invoke();
    }

    static std::string parentName(const tt::Goods* item) {
        const eng::Transform* p = item->transform()->parent();
        return p ? p->gameObject()->name() : "";
    }

private:
    static std::shared_ptr<eng::ArmatureData> faceData() {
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
        return eng::ArmatureData::parse(json, error);
    }

    eng::TestWorld world_;
    eng::GameObject* floor_ = nullptr;
};

}  // namespace weartest
