/*
 * Moves the object a bounded step toward its target each update, then raises the arrival event and
 * switches itself off once it is close enough.
 */
#include "game/framework/shell/Move_Star.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/math/VectorMath.h"

namespace tt {

namespace {
eng::ComponentRegistration<Move_Star> registration("Move_Star");
}

void Move_Star::reflect(eng::FieldTable<Move_Star>& t) {
    t.field("speed", &Move_Star::speed)
        .field("target_Tf", &Move_Star::target_Tf)
        .field("finishedDis", &Move_Star::finishedDis)
        .field("onMoveFinished", &Move_Star::onMoveFinished)
        .field("canMove", &Move_Star::canMove);
}

void Move_Star::update() {
    if (!canMove || !target_Tf) return;
    const eng::Vector3 target = target_Tf->position();
    const eng::Vector3 from = transform()->position();
    const float maxStep = speed * eng::Engine::current().time().deltaTime();
    const eng::Vector3 delta = target - from;
    const float distance = glm::length(delta);
    // At speed 20 and a frame of 0.016 s the step is 0.32: a star 5 units away covers 0.064 of the
    // way, one 0.2 away lands exactly on the target instead of overshooting.
    transform()->setPosition(distance <= maxStep || distance == 0 ? target
                                                                  : from + delta * (maxStep / distance));
    // The comparison is strict, so finishedDis must be above zero for an arrival to be reported.
    if (glm::length(target - transform()->position()) < finishedDis) {
        eng::Handle<Move_Star> self(this);
        onMoveFinished.invoke();
        if (!self) return;  // a listener destroyed the star
        // This comes after the listeners, so a listener that sets canMove to true has it undone
        // here; a new flight must be started later.
        canMove = false;
        onMoveFinished.removeAllListeners();
    }
}

}  // namespace tt
