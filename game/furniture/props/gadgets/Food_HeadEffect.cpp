/*
 * Splits the effect into two stages. EatFoodCall runs while the food exists: it finds the eater,
 * checks the template and schedules the rest. PutOnHead runs after the delay, with nothing but a
 * handle to the eater and a shared template, so it never touches the food. It swaps any standing
 * effect of the same name for a fresh one from the pool.
 */
#include "game/furniture/props/gadgets/Food_HeadEffect.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/framework/core/CoroutineUtils.h"
#include "game/framework/core/DelayToInvoke.h"
#include "game/framework/core/GameObjectPool.h"
#include "game/play/characters/Character.h"
#include "game/play/vessels/Vessel.h"

namespace tt {

namespace {
eng::ComponentRegistration<Food_HeadEffect> registration("Food_HeadEffect");

void PutOnHead(const eng::Handle<Character>& eater, const std::shared_ptr<eng::Template>& effect) {
    Character* chara = eater.get();
    if (!chara) return;  // gone during the wait
    // Only a direct child named "Head" is accepted, not one deeper in the hierarchy.
    eng::Transform* head = chara->transform()->find("Head");
    if (!head || head->parent() != chara->transform()) {
        eng::Log::warning("Food_HeadEffect: '" + chara->gameObject()->name() +
                          "' has no \"Head\"; no effect");
        return;
    }
    // The template's name serves both as the pool key and as the mark by which a standing effect
    // is recognised.
    const std::string name = PoolTemplate(effect).name();
    // Two effects of one kind would stack on the same spot: the standing one makes room.
    if (eng::Transform* standing = head->find(name);
        standing && standing->parent() == head && standing->gameObject()->activeSelf())
        GameObjectPool::Instance()->MyDestory(standing->gameObject());
    eng::GameObject* shown = GameObjectPool::Instance()->CreateObject(
        name, PoolTemplate(effect), head->position() - eng::Vector3(0, Food_HeadEffect::kBelowHead, 0),
        eng::Quaternion(1, 0, 0, 0), head);
    // When the pool gives no object, the head stays without an effect.
    if (!shown) return;
    // The exact name is set because the next call searches the head for it; under another name the
    // effect would not be found and a second one would stack on it.
    shown->setName(name);
    shown->transform()->setSiblingIndex(Food_HeadEffect::kSiblingIndex);
}
}  // namespace

// The base handling comes first and runs even when no effect can follow. The eater is searched
// upward from the vessel, inactive objects included.
void Food_HeadEffect::EatFoodCall(Vessel* target) {
    Food_F::EatFoodCall(target);
    Character* chara = target ? target->gameObject()->getComponentInParent<Character>(true) : nullptr;
    if (!chara) {
        eng::Log::warning("Food_HeadEffect '" + gameObject()->name() + "': no character above the mouth");
        return;
    }
    if (!effect) {
        eng::Log::warning("Food_HeadEffect '" + gameObject()->name() + "': no effect template");
        return;
    }
    // On the shared host: the food itself is gone by then.
    CoroutineUtils::StartCoroutine_z(DelayToInvoke::DelayToInvokeDo(
        [eater = eng::Handle<Character>(chara), template_ = effect] { PutOnHead(eater, template_); },
        kDelaySeconds));
}

}  // namespace tt
