/*
 * Holds the pick-up steps shared by Food and Cup, and the edge-scroll switch that both also use on
 * release.
 */
#include "game/play/food/FoodHandling.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "game/framework/core/MyConst.h"
#include "game/framework/core/MyUtil.h"
#include "game/framework/shell/MyGlobal.h"
#include "game/play/input/DragMoveCam.h"

namespace tt {

// The item's own dragMoveCam handle wins; a component on its object is the fallback. With neither,
// the error is logged and the drag goes on without edge scroll.
void FoodHandling::SetEdgeScroll(Goods& item, bool on) {
    DragMoveCam* edge = item.dragMoveCam.get();
    if (!edge) edge = item.gameObject()->getComponent<DragMoveCam>();
    if (!edge) {
        eng::Log::error("'" + item.gameObject()->name() + "': no DragMoveCam for the edge scroll");
        return;
    }
    edge->canMove = on;
}

void FoodHandling::PickUp(Goods& item) {
    item.canMove = true;
    SetEdgeScroll(item, true);
    // Tweens left from an earlier release would pull against the ones started below.
    item.KillTweens();
    MyGlobal* global = MyGlobal::Instance();
    eng::Transform* tf = item.transform();
    // From here the item no longer moves with the container or hand it was taken from.
    tf->setParent(global->ActiveScene_Tf());
    item.rotateTween = eng::Tweens::rotate(tf, {0, 0, 0}, 0.2f);
    item.SetThisSortingOrder(MyConst::DragAddSorting);
    item.scaleTween = eng::Tweens::scale(tf, MyConst::dragScale, 0.1f);
    MyUtil::SetZ(tf, static_cast<float>(global->ondragZPos));
}

}  // namespace tt
