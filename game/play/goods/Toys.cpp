/*
 * Carries a toy through one drag: MouseDown lifts it out of its parent and starts the carried
 * look, dragging reports what lies under it, and MouseUp undoes the look and looks for a place to
 * land. The rotate and scale tweens are shared between press and release, so each side kills the
 * earlier ones before starting its own.
 */
#include "game/play/goods/Toys.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "game/framework/core/MyConst.h"
#include "game/framework/core/MyUtil.h"
#include "game/framework/shell/MyGlobal.h"
#include "game/play/goods/HitSth.h"
#include "game/play/input/DragMoveCam.h"

namespace tt {
namespace {
eng::ComponentRegistration<Toys> registration("Toys");
}  // namespace

void Toys::SetEdgeScroll(bool on) {
    DragMoveCam* edge = dragMoveCam.get();
    if (!edge) edge = gameObject()->getComponent<DragMoveCam>();
    if (!edge) {
        eng::Log::error("Toys '" + gameObject()->name() + "': no DragMoveCam for the edge scroll");
        return;
    }
    edge->canMove = on;
}

void Toys::MouseDown() {
    canMove = true;
    KillTweens();
    MyGlobal* global = MyGlobal::Instance();
    eng::Transform* tf = transform();
    // The toy hangs under the scene root while carried, so it does not move with the container it
    // came from.
    tf->setParent(global->ActiveScene_Tf());
    rotateTween = eng::Tweens::rotate(tf, {0, 0, DragRotateZ}, 0.2f);
    SetThisSortingOrder(MyConst::DragAddSorting);
    scaleTween = eng::Tweens::scale(tf, MyConst::dragScale, 0.1f);
    MyUtil::SetZ(tf, static_cast<float>(global->ondragZPos));
    SetEdgeScroll(true);
}

void Toys::ToHitVesselOnDrag() {
    HitSth* hit = HitSth::Instance();
    if (canHitCharacter) hit->_HitHand_OnDrag(this_Coll(), hand_Tf);
    // A hand under the toy takes precedence: bins are not told of the hover while hand_Tf is set.
    if (!hand_Tf && canInTrash) hit->_HitVessel_OnDrag(this_Coll(), _MyTitleEnum::trash);
}

void Toys::MouseUp() {
    canMove = false;
    eng::Transform* tf = transform();
    // A release within 0.1 s finds the pick-up tween still running; left alive, it would pull
    // towards dragScale against this one.
    scaleTween.kill();
    scaleTween = eng::Tweens::scale(tf, 1.0f, 0.1f);
    rotateTween.kill();
    rotateTween = eng::Tweens::rotate(tf, {0, 0, 0}, 0.2f);
    SetThisSortingOrder(0);
    SetEdgeScroll(false);
    ToHitAllVessel();
}

void Toys::ToHitAllVessel() {
    // The handle is tested after the characters had their turn, so an item destroyed during that
    // call does not go on to the drop rule.
    eng::Handle<Toys> self(this);
    if (HitSth::Instance()->HitCharaVessel(this)) return;
    if (self) HitVessel();
}

void Toys::RebuildThis() {
    eng::Transform* tf = transform();
    // The parent comes first because the recorded position and scale are local to it.
    tf->setParent(startParent.get(), false);
    tf->setLocalPosition(startPos);
    tf->setLocalScale(startScale);
    SetThisSortingOrder(startSortingOrder);
}

void Toys::RebuildAndInVessel() {
    RebuildThis();
    Goods::RebuildAndInVessel();
}

void Toys::Reset() {
    hitTitles = {_MyTitleEnum::ground, _MyTitleEnum::groundVessel, _MyTitleEnum::rock, _MyTitleEnum::chair,
                 _MyTitleEnum::shelf};
    canHitCharacter = true;
    canRebuild = true;
    canInTrash = true;
    Goods::Reset();
}

}  // namespace tt
