/*
 * Ends an effect after a delay. onEnable starts the wait and keeps its handle in hide_Coro,
 * StopTimer cancels it, and finish() acts on destroyType once the wait is over.
 */
#include "game/framework/shell/Effect.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "game/framework/core/CoroutineUtils.h"
#include "game/framework/core/DelayToInvoke.h"
#include "game/framework/core/GameObjectPool.h"

namespace tt {

namespace {
eng::ComponentRegistration<Effect> registration("Effect");
}

void Effect::reflect(eng::FieldTable<Effect>& t) {
    t.field("destroyType", &Effect::destroyType).field("delayTime", &Effect::delayTime);
}

void Effect::onEnable() {
    // The old wait is stopped first; otherwise an effect enabled again early would be finished by
    // the earlier timer.
    CoroutineUtils::StopCorounine_z(hide_Coro);
    hide_Coro = CoroutineUtils::StartCoroutine_z(DelayToInvoke::DelayToInvokeDo(
        this, [this] { finish(); }, delayTime));
}

void Effect::StopTimer() {
    CoroutineUtils::StopCorounine_z(hide_Coro);
    hide_Coro = {};
}

void Effect::finish() {
    switch (destroyType) {
        case DestroyType::gameobjectPoolCollect:
            // The pool takes the object back here, whereas the next case destroys it for good.
            GameObjectPool::Instance()->MyDestory(gameObject());
            break;
        case DestroyType::destroy:
            eng::destroy(gameObject());
            break;
        case DestroyType::justHide:
            gameObject()->setActive(false);
            break;
    }
}

}  // namespace tt
