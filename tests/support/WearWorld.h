#pragma once
// A small floor for the hand and head-wear tests: Floor1 with a floor line and a floor area, and
// builders for characters with both hands ("LArm", "RArm", hit points at the hand tips), a head
// slot on "Head" (with "GlassesPos" and "HitTouPoint") and a back slot "Back"; toys, head wear and
// wings. Runs at 50 frames a second; tween lengths of 0.2 s end within 11 frames.
#include <string>
#include <vector>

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
#include "support/CharacterFloor.h"

namespace weartest {

struct CharacterOptions {
    bool head = true;
    bool back = true;
    bool glassesPos = true;
    bool hitTouPoint = true;
    bool canOverride = true;
};

class WearWorld : public testsupport::CharacterFloor {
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

    WearWorld() : CharacterFloor(kStep, true) {}

    // A character standing at `pos` (its feet); `build` may add to it before it starts.
    template <class Build>
    tt::Character* character(const std::string& name, eng::Vector3 pos, CharacterOptions o, Build build) {
        eng::GameObject* object = characterObject(name, pos);
        eng::GameObject* head = CharacterFloor::head(object, kHead);
        if (o.head) {
            if (o.glassesPos) world().create("GlassesPos", head)->transform()->setLocalPosition(kGlasses);
            if (o.hitTouPoint) world().create("HitTouPoint", head)->transform()->setLocalPosition(kHatPoint);
            auto* slot = head->addComponent<tt::CharaTouVessel>();
            slot->Reset();
            slot->canOverride = o.canOverride;
        }
        bodyAndLegs(object);
        for (const char* arm : {"LArm", "RArm"}) {
            eng::GameObject* a = world().create(arm, object);
            a->transform()->setLocalPosition(std::string(arm) == "LArm" ? kLeftArm : kRightArm);
            world().create("HitArmPoint", a)->transform()->setLocalPosition(kHandTip);
            a->addComponent<eng::BoxCollider2D>()->setSize({0.3f, 0.7f});
            a->addComponent<tt::CharacterHand>()->Reset();
        }
        if (o.back) {
            eng::GameObject* back = world().create("Back", object);
            back->transform()->setLocalPosition(kBack);
            back->addComponent<tt::CharaWingVessel>()->Reset();
        }
        build(object);
        tt::Character* c = start(object);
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

    // A toy with a "HandPoint" at `point` (local), turned `angle` degrees, x scale `scaleX`.
    tt::Toys* gripToy(const std::string& name, eng::Vector3 pos, eng::Vector3 point, float angle,
                      float scaleX) {
        eng::GameObject* o = itemObject(name, pos, {0.6f, 0.6f});
        eng::Transform* p = world().create("HandPoint", o)->transform();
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
        world().create("Head", o)->addComponent<eng::SpriteRenderer>();
        if (point) world().create("Point", o)->transform()->setLocalPosition(*point);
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
        world().create("Point", o)->transform()->setLocalPosition({0, -0.1f, 0});
        return finish<tt::CharaWing>(o, {1.6f, 0.8f}, start);
    }

    static std::string parentName(const tt::Goods* item) {
        const eng::Transform* p = item->transform()->parent();
        return p ? p->gameObject()->name() : "";
    }
};

}  // namespace weartest
