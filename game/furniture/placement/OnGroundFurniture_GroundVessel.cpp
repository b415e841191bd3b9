/*
 * Passes goods dropped on a standing piece to the vessel above it in the hierarchy, or to the
 * ground line when there is none. InVessel and InVesselEndPos both use HandOnPoint, so the real
 * drop and the computed resting point start from the same place.
 */
#include "game/furniture/placement/OnGroundFurniture_GroundVessel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "game/framework/core/MyUtil.h"
#include "game/play/goods/Goods.h"
#include "game/play/goods/HitSth.h"
#include "game/play/vessels/MyGroundLine.h"

namespace tt {
namespace {
eng::ComponentRegistration<OnGroundFurniture_GroundVessel> registration("OnGroundFurniture_GroundVessel");
}  // namespace

void OnGroundFurniture_GroundVessel::start() {
    Vessel::start();
    coll2D = gameObject()->getComponent<eng::Collider2D>();
    if (const eng::Collider2D* coll = coll2D.get())
        MyUtil::SetLocalZ(transform(), coll->bounds().size().y * 0.5f);
}

void OnGroundFurniture_GroundVessel::Reset() {
    Mytitle = _MyTitleEnum::groundVessel;
}

Vessel* OnGroundFurniture_GroundVessel::Area() const {
    // The search starts at the parent because this object is itself a Vessel and would be found
    // first.
    const eng::GameObject* parent = gameObject()->parent();
    Vessel* area = parent ? parent->getComponentInParent<Vessel>(true) : nullptr;
    return area == this ? nullptr : area;
}

eng::Vector3 OnGroundFurniture_GroundVessel::HandOnPoint(eng::Vector3 dropPos) {
    const eng::Collider2D* coll = coll2D ? coll2D.get() : this_Coll();
    // A bottom edge at y -2 hands goods on at -2.1; with no collider the object's own height
    // stands in for the edge.
    const float bottom = coll ? coll->bounds().min().y : transform()->position().y;
    return {dropPos.x, bottom - kBelowEdge, dropPos.z};
}

void OnGroundFurniture_GroundVessel::InVessel(Goods* inGoods, eng::Vector3 dropPos) {
    HowDoInVessel(inGoods, dropPos);
}

void OnGroundFurniture_GroundVessel::HowDoInVessel(Goods* inGoods, eng::Vector3 dropPos) {
    if (!inGoods) return;
    const eng::Vector3 point = HandOnPoint(dropPos);
    if (Vessel* area = Area()) {
        area->InVessel(inGoods, point);
        return;
    }
    MyGroundLine::Instance()->DropDown(inGoods->transform(), point);
}

eng::Vector3 OnGroundFurniture_GroundVessel::InVesselEndPos(Goods* inGoods, eng::Vector3 dropPos) {
    Vessel* area = Area();
    if (!area || !inGoods) return eng::Vector3(0.0f);
    // The resting point is worked out on the area, so it is the area's motion that is held back
    // for the call: nothing moves, only the order and depth are set.
    const eng::Ease kept = area->putInEase;
    // The area's own setting is changed, so it must be put back on every path after the call, or
    // later drops there would lose their motion.
    area->putInEase = eng::Ease::Unset;
    eng::Vector3 endLocalPos{0.0f};
    HitSth::Instance()->_HitRock(inGoods->this_Coll(), HandOnPoint(dropPos), area, endLocalPos);
    area->putInEase = kept;
    // Converts from the area's origin to this one's: area at x 1, this at x 3 and a result of 5
    // give 5 + (1 - 3) = 3, both meaning world x 6.
    return endLocalPos + (area->transform()->position() - transform()->position());
}

}  // namespace tt
