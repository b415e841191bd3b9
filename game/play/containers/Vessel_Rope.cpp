/*
 * Hangs a dropped character beside a rope by tweening its tilt, its place and one arm together.
 * The side it was dropped on decides the sign of all three, and the two child points limit its
 * height. Goods that are not characters go to the base vessel's placement.
 */
#include "game/play/containers/Vessel_Rope.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "game/play/characters/Character.h"
#include "game/play/characters/CharacterHand.h"

namespace tt {
namespace {
eng::ComponentRegistration<Vessel_Rope> registration("Vessel_Rope");
}  // namespace

void Vessel_Rope::HowDoInVessel(Goods* inGoods, eng::Vector3 dropPos) {
    // Panel goods land like characters but have no arms to hang by: they rest on the outline.
    auto* chara = dynamic_cast<Character*>(inGoods);
    if (!chara) {
        Vessel::HowDoInVessel(inGoods, dropPos);
        return;
    }
    Hang(*chara);
}

void Vessel_Rope::Hang(Character& chara) {
    eng::Transform* self = transform();
    // This check comes before any tween is stopped, so a badly set up rope leaves the character's
    // motion as it was.
    if (self->childCount() < 2) {
        eng::Log::error("Vessel_Rope '" + gameObject()->name() +
                        "': needs its two rope points as children 0 and 1");
        return;
    }
    const float x0 = self->child(0)->localPosition().x;
    const float top = self->child(0)->localPosition().y;
    const float bottom = self->child(1)->localPosition().y;
    eng::Transform* tf = chara.transform();
    chara.rotateTween.kill();
    chara.move_Tween.kill();
    chara.moveX_Tween.kill();
    chara.moveY_Tween.kill();
    const eng::Vector3 local = tf->localPosition();
    // With child 0 at x 0, a drop at x 0.4 gives side 1: the character tilts to -22 degrees, moves
    // to x 0.15 and turns its left arm to -80. A drop exactly on the rope counts as from the
    // right.
    const bool fromRight = local.x >= x0;
    const float side = fromRight ? 1.0f : -1.0f;
    // std::clamp needs its lower bound first, so min and max let the two points stand in either
    // order. With points at 3 and -1, a drop at 4 hangs at 3.
    const float y = std::clamp(local.y, std::min(bottom, top), std::max(bottom, top));
    chara.rotateTween = eng::Tweens::rotateLocal(tf, {0, 0, -side * kTilt}, duration);
    chara.move_Tween = eng::Tweens::moveLocal(tf, {side * kSideOffset, y, local.z}, duration);
    // The arm on the rope's side holds on: the left one when it came from the right.
    CharacterHand* hand = fromRight ? chara.lArm_Hand.get() : chara.rArm_Hand.get();
    eng::Tween& armTween = fromRight ? chara.lArm_Tween : chara.rArm_Tween;
    armTween.kill();
    if (hand) armTween = eng::Tweens::rotateLocal(hand->transform(), {0, 0, -side * kArmAngle}, duration);
}

}  // namespace tt
