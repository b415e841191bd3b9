/*
 * Builds the characters and the tool that the make-up tests use, and plays the part of the finger.
 * Both builders assemble an object with its children, run Reset(), set what the tests rely on and
 * then step the world once, so callers get started objects. A test takes the tool first, which
 * sets the finger state and fires the touch-down event, and then holds it, which moves time on.
 * Since the router is switched off, taking also raises the shared finger count, which the tool's
 * release must bring down again. Smokes are counted in the shared object pool.
 */
#include "MakeUpWorld.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/anim/Armature.h"
#include "engine/anim/ArmatureData.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "game/framework/core/GameObjectPool.h"
#include "game/play/characters/CharaBodyVessel.h"
#include "game/play/characters/SetClothes.h"
#include "game/play/input/DragMoveCam.h"
#include "game/play/input/TouchFrame.h"

namespace makeuptest {
namespace {

// Face data with one bone and no slots, because the tests need animation names and lengths but no
// pictures. A parse failure is reported as a test failure and the empty pointer is still returned.
std::shared_ptr<eng::ArmatureData> faces(bool makeUpFace) {
    nlohmann::json json = nlohmann::json::parse(R"({
      "name": "Face", "bones": [{"name": "root"}], "slots": [],
      "animations": [
        {"name": "moren", "duration": 1.0, "playTimes": 0},
        {"name": "xiao", "duration": 0.5, "playTimes": 1},
        {"name": "shuijiao", "duration": 1.0, "playTimes": 0}
      ]})");
    // Leaving the entry out gives the armature without a make-up face that the face-lock test
    // needs.
    if (makeUpFace)
        json["animations"].push_back(
            {{"name", "huazhuang"}, {"duration", MakeUpWorld::kFaceSeconds}, {"playTimes", 1}});
    std::string error;
    auto data = eng::ArmatureData::parse(json, error);
    EXPECT_TRUE(data) << error;
    return data;
}

}  // namespace

MakeUpWorld::MakeUpWorld() {
    tt::TouchFrame::Instance()->setEnabled(false);  // the tests hand the finger over themselves
}

tt::Character* MakeUpWorld::character(const std::string& name, eng::Vector3 pos, bool hands,
                                      bool makeUpFace) {
    eng::GameObject* object = world().create(name, floor());
    object->transform()->setPosition(pos);
    object->addComponent<eng::SortingGroup>();
    object->addComponent<eng::BoxCollider>()->setSize({1, 2, 1});
    object->addComponent<tt::DragMoveCam>();
    object->addComponent<tt::SetClothes>();
    eng::GameObject* body = world().create("Body", object);
    body->transform()->setLocalPosition({0, 1, 0});
    world().create("HitBodyPoint", body);
    body->addComponent<tt::CharaBodyVessel>()->Reset();
    for (const char* leg : {"LLeg", "RLeg"}) world().create(leg, object);
    if (hands)
        for (const auto& [arm, x] : {std::pair{"LArm", -0.5f}, std::pair{"RArm", 0.5f}}) {
            // The hands are children of the character, one unit above its feet and half a unit to
            // either side, so a tip's x decides which is nearer.
            eng::GameObject* o = world().create(arm, object);
            o->transform()->setLocalPosition({x, 1, 0});
            auto* slot = o->addComponent<StandInHand>();
            slot->Mytitle = tt::_MyTitleEnum::characters_hand;
            slot->putInEase = eng::Ease::Unset;
        }
    eng::GameObject* head = world().create("Head", object);
    head->addComponent<eng::Armature>()->setData(faces(makeUpFace));
    // The head sits 0.3 below kHeadY and its point 0.3 above the head: 2.0 + 0.3 = 2.3, the height
    // headOf() adds. Change one and the other must follow.
    head->transform()->setLocalPosition({0, kHeadY - 0.3f, 0});
    world().create("HitTouPoint", head)->transform()->setLocalPosition({0, 0.3f, 0});
    head->addComponent<tt::CharaVessel>()->Mytitle = tt::_MyTitleEnum::characters_Tou;
    // Added after the body, legs, hands and head, so that these exist when Reset() runs.
    auto* c = object->addComponent<tt::Character>();
    c->Reset();
    c->canMove = true;
    step();
    c->ChangeFace(tt::CharacterFace::moren);
    return c;
}

tt::HuaZhuang* MakeUpWorld::tool(eng::Vector3 pos) {
    eng::GameObject* object = world().create("MakeUpTool", floor());
    object->transform()->setPosition(pos);
    object->addComponent<eng::SpriteRenderer>();
    object->addComponent<eng::BoxCollider>()->setSize({0.4f, 0.6f, 1});
    object->addComponent<tt::DragMoveCam>();
    // The tip gets no offset, so a position given to the tool is also the tip's position, and the
    // distances in the tests can be read directly.
    world().create(tt::HuaZhuang::kTipName, object);
    world().create("Sparkle", object)->addComponent<eng::ParticleSystem>();
    auto* t = object->addComponent<tt::HuaZhuang>();
    t->Reset();
    // Set again after Reset() so that the size is the tests' own whatever Reset() leaves; the
    // offset and drag sound below follow it for the same reason.
    t->this_Coll()->setSize({0.4f, 0.6f, 1});
    t->offset = {0, 0, 0};
    t->dragPlaySound = tt::SoundType::click1;
    step();
    return t;
}

// Null when the character was built without hands or the named child has no StandInHand.
StandInHand* MakeUpWorld::hand(tt::Character* c, const std::string& name) {
    eng::Transform* t = c->transform()->find(name);
    return t ? t->gameObject()->getComponent<StandInHand>() : nullptr;
}

// The finger state is set before the touch-down event, so its listeners see a held tool. The
// position is set again afterwards in case a listener moved it.
void MakeUpWorld::take(tt::HuaZhuang* tool, eng::Vector3 at) {
    tool->FingerID = 0;
    tool->touchOn = true;
    ++tt::TouchFrame::Instance()->fingerCount;
    tool->transform()->setPosition(at);  // the first look is at the touch
    tool->MyOnTouchDown.invoke();
    tool->transform()->setPosition(at);
}

void MakeUpWorld::hold(tt::HuaZhuang* tool, eng::Vector3 at, double seconds) {
    // The small margin keeps rounding in the summed time from adding a step: holding for exactly
    // kStep runs one step.
    for (double t = 0; t < seconds - 1e-9; t += kStep) {
        // Asked at every step, because the tool may leave the finger midway. From then on just
        // time passes, and a tool in a hand or falling is not pulled back.
        if (tool->touchOn) tool->transform()->setPosition(at);
        step();
    }
}

void MakeUpWorld::lift(tt::HuaZhuang* tool) {
    tool->ReleaseFinger();
}

int MakeUpWorld::smokes() const {
    // Smokes stay listed in the pool after they end, so only active ones count. Until the first
    // one is made the name is missing, which reads as 0.
    const auto& cache = tt::GameObjectPool::Instance()->Cache();
    auto it = cache.find("Smoke_HuaZhuang");
    if (it == cache.end()) return 0;
    int n = 0;
    for (const auto& o : it->second)
        if (o && o->activeSelf()) ++n;
    return n;
}

}  // namespace makeuptest
