/*
 * Starts an endless up-and-down tween on an item's local y once the item has landed. The
 * child-added event launches a coroutine that waits for the put-in tween, checks that the item
 * still belongs here and hands it to StartBob, which FloatObjs also uses for items already held.
 * The item's moveY_Tween is the shared state through which a running bob is found and stopped.
 */
#include "game/furniture/props/vessels/floatVessel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/play/goods/Goods.h"

namespace tt {

namespace {
eng::ComponentRegistration<floatVessel> registration = [] {
    eng::ComponentRegistration<floatVessel> r("floatVessel");
    r.method("FloatObjs", &floatVessel::FloatObjs);
    return r;
}();
}  // namespace

void floatVessel::reflect(eng::FieldTable<floatVessel>& t) {
    reflectVessel(t);
    t.field("isFloat", &floatVessel::isFloat)
        .field("FloatY", &floatVessel::FloatY)
        .field("floatDuration", &floatVessel::floatDuration);
}

void floatVessel::start() {
    added_ = onChildAddedTween.subscribe([this](const eng::Handle<Goods>& item) {
        if (isFloat && item) startTask(BobAfterPutIn(item));
    });
}

void floatVessel::onDestroy() {
    added_ = {};
}

eng::Task floatVessel::BobAfterPutIn(eng::Handle<Goods> item) {
    // The put-in move is the goods' move_Tween; a pick-up kills it, and then nothing bobs.
    if (item->move_Tween.isActive()) {
        // The local keeps the wait on this tween even if move_Tween is given another one
        // meanwhile.
        const eng::Tween putIn = item->move_Tween;
        const bool ended = co_await putIn;
        if (!ended) co_return;
    }
    // The wait can span many frames, in which the item may be destroyed or moved or the switch
    // turned off.
    if (!item || item->parentVessel.get() != this || !isFloat) co_return;
    StartBob(item.get());
}

void floatVessel::StartBob(Goods* item) {
    if (!item) return;
    if (item->moveY_Tween.isActive()) {
        // Back to the bob's base first, so a new bob does not start from a raised point.
        item->moveY_Tween.rewind();
        item->moveY_Tween.kill();
    }
    eng::Transform* tf = item->transform();
    item->moveY_Tween = eng::Tweens::moveLocalY(tf, tf->localPosition().y + FloatY, floatDuration)
                            .setEase(eng::Ease::InOutSine)
                            .setLoops(-1, eng::LoopType::Yoyo);
}

void floatVessel::FloatObjs(bool floatOn) {
    isFloat = floatOn;
    if (itemCount <= 0) return;
    eng::Transform* self = transform();
    const int last = self->childCount() - 1;
    // The last itemCount children count as the items held: with 5 children and itemCount 2,
    // indices 4 and 3 are visited.
    for (int i = last; i >= 0 && i > last - itemCount; --i) {
        Goods* item = self->child(i)->gameObject()->getComponent<Goods>();
        if (!item) continue;
        if (floatOn)
            StartBob(item);
        else if (item->moveY_Tween.isActive())
            item->moveY_Tween.smoothRewind();
    }
}

}  // namespace tt
