/*
 * Drops an item onto the room's floor line. DropDown moves it under the active scene, stops its
 * running tweens, turns it upright and slides it to the drop x while a separate tween handles the
 * height. A long fall bounces straight to the floor; a short one hops up, and the Settle coroutine
 * then brings it down. Goods keep these tweens in their own fields, so a later drop can stop them.
 */
#include "game/play/vessels/MyGroundLine.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/assets/ComponentRegistry.h"
#include "engine/physics/Physics2D.h"
#include "engine/tween/Tweens.h"
#include "game/framework/core/Binding.h"
#include "game/framework/core/CoroutineUtils.h"
#include "game/framework/core/MyUtil.h"
#include "game/framework/shell/MyGlobal.h"
#include "game/play/goods/Goods.h"

namespace tt {
namespace {
eng::ComponentRegistration<MyGroundLine> registration("MyGroundLine");
Binding<IFloorLine> floorLine([]() -> IFloorLine* { return MyGroundLine::Instance(); });
}  // namespace

float MyGroundLine::PointFromGround(eng::Vector3 worldPos) const {
    for (const auto& hit : eng::Physics2D::raycastAll({worldPos.x, worldPos.y}, {0, -1}))
        if (eng::GameObject* object = hit.gameObject(); object && object->name() == kGroundLineName)
            return hit.point.y;
    return worldPos.y;
}

void MyGroundLine::DropDown(eng::Transform* this_Tf) {
    if (this_Tf) DropDown(this_Tf, this_Tf->position());
}

void MyGroundLine::DropDown(eng::Transform* this_Tf, eng::Vector3 dropPos) {
    if (!this_Tf) return;
    MyGlobal* global = MyGlobal::Instance();
    this_Tf->setParent(global->ActiveScene_Tf());
    Goods* goods = this_Tf->gameObject()->getComponent<Goods>();
    // Tweens of a bare transform are not kept anywhere: they run to their end.
    eng::Tween rotateScratch, moveXScratch, moveYScratch;
    eng::Tween& rotateTween = goods ? goods->rotateTween : rotateScratch;
    eng::Tween& moveX_Tween = goods ? goods->moveX_Tween : moveXScratch;
    eng::Tween& moveY_Tween = goods ? goods->moveY_Tween : moveYScratch;
    if (goods) goods->SetThisSortingOrder(0);

    rotateTween.kill();
    rotateTween = eng::Tweens::rotate(this_Tf, {0, 0, 0}, 0.5f);
    // The old motion must stop first, or two tweens would drive the same axis.
    moveY_Tween.kill();
    moveX_Tween.kill();

    float groundY = PointFromGround(dropPos);
    // The marker's y is a lower limit: ground at -4 with the marker at -3 lands the item at -3.
    if (global->rightDownRange) groundY = std::max(groundY, global->rightDownRange->position().y);

    moveX_Tween = eng::Tweens::moveX(this_Tf, dropPos.x, 0.2f);
    const float y = this_Tf->position().y;
    // The height is taken from where the item is now, while the floor was looked up under the drop
    // point.
    if (y - groundY > 0.5f) {
        MyUtil::SetZ(this_Tf, groundY);
        // Time grows with the square root of the height: a fall of 1 unit takes 0.5 s, one of 4
        // units 1 s.
        const float duration = std::sqrt(y - groundY) * 0.5f;
        moveY_Tween = eng::Tweens::moveY(this_Tf, groundY, duration).setEase(eng::Ease::OutBounce);
        if (goods) goods->FallDown(Goods::kFallDownShare * duration);
        return;
    }
    // A short drop hops up and settles; below the floor line the item stays at its drop height.
    const float restY = std::min(dropPos.y, groundY);
    MyUtil::SetZ(this_Tf, restY);
    // With the floor at 1, a drop at 1.3 hops to 1.8 and rests at 1; a drop at 0.4 hops to 0.9 and
    // returns to 0.4.
    moveY_Tween = eng::Tweens::moveY(this_Tf, dropPos.y + 0.5f, 0.2f).setEase(eng::Ease::InOutSine);
    // On the shared host: the hop runs on whatever the item's object does meanwhile, as its tweens do.
    CoroutineUtils::StartCoroutine_z(Settle(moveY_Tween, this_Tf, goods, restY));
}

eng::Task MyGroundLine::Settle(eng::Tween hop, eng::Handle<eng::Transform> tf, eng::Handle<Goods> owner,
                               float restY) {
    // The settling step is skipped when the hop's wait yields false or the transform has gone
    // meanwhile.
    if (!co_await hop || !tf) co_return;
    eng::Tween settle = eng::Tweens::moveY(tf.get(), restY, 0.15f).setEase(eng::Ease::InCubic);
    // Handing the tween to the goods lets the next DropDown kill it.
    if (owner) owner->moveY_Tween = settle;
}

}  // namespace tt
