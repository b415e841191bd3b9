/*
 * Drags a hanging piece within a band of heights and switches it between two parents: the ceiling
 * while it hangs, the active scene while it is held near the delete tool. The marker children
 * found in start set the band. Each DragMove checks the tool first and moves the piece normally
 * only when the tool is out of reach. isReadyDel and underRoom_ carry the tool state from one step
 * to the next.
 */
#include "game/furniture/placement/Furniture_Ceiling.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "game/framework/core/Binding.h"
#include "game/framework/core/FindHelper.h"
#include "game/framework/core/MyConst.h"
#include "game/framework/shell/MyGlobal.h"
#include "game/furniture/placement/FurnitureDel.h"
#include "game/furniture/placement/FurnitureGlobal.h"
#include "game/furniture/placement/FurnitureSceneGlobal.h"
#include "game/furniture/placement/IFurniturePanel.h"
#include "game/play/goods/HitSth.h"
#include "game/play/input/DragMoveCam.h"

namespace tt {
namespace {
eng::ComponentRegistration<Furniture_Ceiling> registration("Furniture_Ceiling");
}  // namespace

void Furniture_Ceiling::start() {
    Furniture::start();
    upPoint = FindHelper::FindChild(transform(), "UpPoint");
    downPoint = FindHelper::FindChild(transform(), "DownPoint");
    if (!upPoint || !downPoint)
        eng::Log::error("Furniture_Ceiling '" + gameObject()->name() +
                        "': no \"UpPoint\" or \"DownPoint\"; it hangs at the ceiling line");
}

// At this height the up marker lies on the ceiling line: a marker at local y 2 gives 5.4 - 2 =
// 3.4. Without the marker the limit is 5.4 itself.
float Furniture_Ceiling::LowestY() const {
    return kCeilingY - (upPoint ? upPoint->localPosition().y : 0.0f);
}

float Furniture_Ceiling::HighestY() const {
    return kCeilingY - (downPoint ? downPoint->localPosition().y : 0.0f);
}

eng::Transform* Furniture_Ceiling::CeilingParent() const {
    FurnitureSceneGlobal* registry = Registry();
    if (registry && registry->ceiling_Par) return registry->ceiling_Par.get();
    return MyGlobal::Instance()->ActiveScene_Tf();
}

void Furniture_Ceiling::OnFurnitureOutBanshi() {
    transform()->setParent(CeilingParent(), true);
}

void Furniture_Ceiling::MouseDown() {
    PickUp(true);
    underRoom_ = false;
}

void Furniture_Ceiling::DragMove() {
    IFurniturePanel* panel = Binding<IFurniturePanel>::Get();
    FurnitureDel* tool = panel ? panel->DeleteTool() : nullptr;
    if (tool) {
        const eng::Vector3 at = tool->transform()->position();
        if (std::hypot(at.x - touchPos_W.x, at.y - touchPos_W.y) < kDeleteReach) {
            // Only the first step near the tool reparents the piece and starts the pull; later
            // steps let that tween run.
            if (!underRoom_) {
                transform()->setParent(MyGlobal::Instance()->ActiveScene_Tf(), true);
                SetThisSortingOrder(MyConst::DragAddSorting);
                underRoom_ = true;
                move_Tween.kill();
                move_Tween = eng::Tweens::move(transform(), {at.x, at.y, transform()->position().z},
                                               kPullToToolSeconds);
            }
            if (DragMoveCam* edge = dragMoveCam.get()) edge->canMove = false;
            isReadyDel = true;
            return;
        }
    }
    // First step away from the tool. The pull is stopped here because it would otherwise go on
    // moving the piece against the position set below.
    if (isReadyDel) {
        transform()->setParent(CeilingParent(), true);
        underRoom_ = false;
        if (DragMoveCam* edge = dragMoveCam.get()) edge->canMove = true;
        isReadyDel = false;
        move_Tween.kill();
    }
    // std::clamp needs its low bound no higher than its high one, so the upper limit is raised to
    // LowestY if the markers are the wrong way round.
    const float y = std::clamp(touchPos_W.y + offset.y, LowestY(), std::max(LowestY(), HighestY()));
    transform()->setPosition({touchPos_W.x + offset.x, y, std::clamp(y * kDepthPerY, -1.0f, 1.0f)});
    // Read after the move and any change of parent, since both affect the local height that gives
    // the order.
    SetThisSortingOrder(HitSth::SortingOrderAt(transform()->localPosition().y));
    if (DragMoveCam* edge = dragMoveCam.get()) edge->MouseDrag();
}

void Furniture_Ceiling::HitVessel() {
    if (FurnitureSceneGlobal* registry = Registry())
        registry->Furnitures_InScene()[FurnitureSiteType::Ceiling].emplace_back(this);
    SetOutline(OutLineMatType::white);
}

}  // namespace tt
