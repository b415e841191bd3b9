#include "support/BodyWorld.h"

#include "game/framework/audio/AudioManager.h"
#include "game/play/characters/CantEatTitle.h"
#include "game/play/characters/FoodTitle.h"

namespace bodytest {
namespace {

tt::CharaMouthVessel* addMouth(eng::TestWorld& w, eng::GameObject* owner, eng::Vector3 at,
                               std::vector<tt::FoodEnum> cantEat) {
    eng::GameObject* mouth = w.create("Mouth", owner);
    mouth->transform()->setLocalPosition(at);
    mouth->addComponent<tt::CantEatTitle>()->CantEat = std::move(cantEat);
    // The refusals are filled in before the mouth slot joins the same object.
    auto* slot = mouth->addComponent<tt::CharaMouthVessel>();
    slot->Reset();
    return slot;
}

StandInSlot* addSlot(eng::TestWorld& w, eng::GameObject* owner, const std::string& name,
                     tt::_MyTitleEnum title, eng::Vector3 at) {
    eng::GameObject* o = w.create(name, owner);
    o->transform()->setLocalPosition(at);
    auto* slot = o->addComponent<StandInSlot>();
    slot->Mytitle = title;
    // The slot is its own hit point, so the hit position is exactly the local `at` passed in.
    slot->hitPointTf = o->transform();
    slot->putInEase = eng::Ease::Unset;
    return slot;
}

}  // namespace

BodyWorld::BodyWorld() : CharacterFloor(kStep, true) {}

tt::Character* BodyWorld::character(const std::string& name, eng::Vector3 pos,
                                    std::vector<tt::FoodEnum> cantEat) {
    eng::GameObject* object = characterObject(name, pos);
    head(object);
    bodyAndLegs(object);
    // The mouth and slots are attached before start(), which adds the character component and
    // steps, so its first frame finds them in place.
    addMouth(world(), object, {0, 1.8f, 0}, std::move(cantEat));
    addSlot(world(), object, "LArm", tt::_MyTitleEnum::characters_hand, {0.5f, 1.0f, 0});
    addSlot(world(), object, "Hat", tt::_MyTitleEnum::characters_Tou, {0, 2.3f, 0});
    return start(object);
}

tt::RenModel* BodyWorld::figure(const std::string& name, eng::Vector3 pos,
                                std::vector<tt::FoodEnum> cantEat) {
    eng::GameObject* object = world().create(name, floor());
    object->transform()->setPosition(pos);
    addMouth(world(), object, {0, 1, 0}, std::move(cantEat));
    auto* model = object->addComponent<tt::RenModel>();
    step();
    return model;
}

CountingFood* BodyWorld::food(const std::string& name, eng::Vector3 pos, tt::FoodEnum kind) {
    // Built switched off: the title lists the collider under its kind when it is enabled.
    eng::GameObject* object = itemObject(name, pos, {0.6f, 0.6f}, nullptr, true);
    object->addComponent<tt::FoodTitle>()->foodType = kind;
    // Passing false skips the step in finish(), because the object is still inactive. The offset
    // is cleared afterwards so that the Reset() in there cannot overwrite it.
    auto* f = finish<CountingFood>(object, {0.6f, 0.6f}, false);
    f->offset = {0, 0, 0};
    object->setActive(true);
    step();
    return f;
}

tt::CharaMouthVessel* BodyWorld::mouthOf(eng::GameObject* owner) {
    // Relies on the child name given by addMouth(); an owner without such a child yields null.
    eng::Transform* m = owner->transform()->find("Mouth");
    return m ? m->gameObject()->getComponent<tt::CharaMouthVessel>() : nullptr;
}

StandInSlot* BodyWorld::slotOf(eng::GameObject* owner, const std::string& name) {
    eng::Transform* m = owner->transform()->find(name);
    return m ? m->gameObject()->getComponent<StandInSlot>() : nullptr;
}

std::vector<std::string> BodyWorld::playing() {
    std::vector<std::string> names;
    for (const auto& h : tt::AudioManager::Instance()->SourceItems)
        if (const tt::AudioSourceItem* item = h.get(); item && !item->IsFree())
            names.push_back(item->audioname);
    return names;
}

}  // namespace bodytest
