/*
 * Moves a head-wear item into its worn place when it starts. Act first collects the objects the
 * pose needs and refuses if one is missing, so a refused item has not been touched. An item with
 * back hair takes a short path of its own; the others go through rows chosen by kind, which set
 * parent, sorting order and a local position worked out from the item's "Point".
 */
#include "game/play/clothes/authoring/ChangeTouShi_Edit.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SortingGroup.h"
#include "game/play/characters/CharaTouVessel.h"
#include "game/play/goods/TouShi.h"
#include "game/play/goods/TouShi_WithBackHair.h"

namespace tt {
namespace {

eng::ComponentRegistration<ChangeTouShi_Edit> registration("ChangeTouShi_Edit");

// The head's placement constants: order and depth by kind.
constexpr int kHatOrder = 30;
constexpr int kGlassesOrder = 40;
constexpr int kEyeMaskOrder = 29;
constexpr int kFaceMaskOrder = 28;
// The depths rank as the orders do: glasses have the highest order, 40, and the lowest z, -0.04,
// while face masks have 28 and -0.01.
constexpr float kHatZ = -0.03f;
constexpr float kGlassesZ = -0.04f;
constexpr float kEyeMaskZ = -0.02f;
constexpr float kFaceMaskZ = -0.01f;

// This title moves an item of kind hat from the hat row to the glasses row, and gives an item with
// back hair the glasses' place as its base.
bool listsGlasses(const TouShi& wear) {
    return std::find(wear.hitTitles.begin(), wear.hitTitles.end(), _MyTitleEnum::Glasses) !=
           wear.hitTitles.end();
}

}  // namespace

void ChangeTouShi_Edit::start() {
    Act();
    eng::destroy(this);
}

bool ChangeTouShi_Edit::Act() {
    auto refuse = [this](const std::string& why) {
        eng::Log::error("ChangeTouShi_Edit on '" + gameObject()->path() + "': " + why +
                        "; the item is left as it is");
        return false;
    };
    TouShi* wear = gameObject()->getComponent<TouShi>();
    if (!wear) return refuse("no TouShi");
    eng::Transform* head = transform()->parent();
    if (!head || !head->gameObject()->getComponent<CharaTouVessel>())
        return refuse("it is not under a head slot");
    eng::Transform* point = transform()->find(TouShi::kPointName);
    const bool glassesTitle = listsGlasses(*wear);
    eng::Transform* tf = transform();

    if (auto* withHair = dynamic_cast<TouShi_WithBackHair*>(wear)) {
        if (!point) return refuse("no \"Point\"");
        eng::Transform* glasses = glassesTitle ? head->find(CharaTouVessel::kGlassesName) : nullptr;
        if (glassesTitle && !glasses) return refuse("its head has no \"GlassesPos\"");
        if (auto* group = withHair->gameObject()->getComponent<eng::SortingGroup>()) group->setEnabled(false);
        // Without the Glasses title the base is the head's origin. With a base of (0, 0.5, 0) and
        // "Point" at (0.1, 0.2, 0) the item goes to (-0.1, 0.3, 0), which brings "Point" onto the
        // base if the item is neither turned nor scaled.
        const eng::Vector3 base = glasses ? glasses->localPosition() : eng::Vector3(0.0f);
        tf->setLocalPosition(base - point->localPosition());
        return true;
    }

    const bool glassesLike =
        wear->IsKind(TouShiType::glasses) || (wear->IsKind(TouShiType::hat) && glassesTitle);
    // A plain hat without a "Point" is not refused; it takes no hat row and stays where it is
    // unless another kind applies.
    const bool hatRow = wear->IsKind(TouShiType::hat) && !glassesTitle && point;
    const bool anchored =
        glassesLike || wear->IsKind(TouShiType::eyeMask) || wear->IsKind(TouShiType::faceMask);
    eng::Transform* hitPoint = head->find(CharaTouVessel::kHitPointName);
    eng::Transform* owner = head->parent();
    // Null when the head has no parent, which matters only to the anchored rows.
    eng::Transform* glassesPos = owner ? owner->find("Head/GlassesPos") : nullptr;
    if (hatRow && !hitPoint) return refuse("its head has no \"HitTouPoint\"");
    if (anchored && !point) return refuse("no \"Point\"");
    if (anchored && !glassesPos) return refuse("no \"Head/GlassesPos\" below its head's parent");

    // The rows in the head's order; the last that applies wins.
    auto anchor = [&](int order, float z) {
        // The parent is set before the position, since a local position is measured from the
        // parent.
        tf->setParent(head, true);
        wear->SetThisSortingOrder(order);
        tf->setLocalPosition(glassesPos->localPosition() - point->localPosition() + eng::Vector3(0, 0, z));
    };
    if (glassesLike) anchor(kGlassesOrder, kGlassesZ);
    if (hatRow && !glassesLike) {
        wear->SetThisSortingOrder(kHatOrder);
        tf->setParent(hitPoint, true);
        // Both offsets are taken off: with "HitTouPoint" at y 1 and "Point" at y 0.2, each at
        // depth 0, the hat gets y -1.2 and z -0.03.
        tf->setLocalPosition(eng::Vector3(0.0f) - point->localPosition() - hitPoint->localPosition() +
                             eng::Vector3(0, 0, kHatZ));
    }
    // The mask rows run last and overwrite what came before: an item that is both glasses and face
    // mask ends with order 28 and depth -0.01. A hat already moved under the hit point is brought
    // back under the head.
    if (wear->IsKind(TouShiType::eyeMask)) anchor(kEyeMaskOrder, kEyeMaskZ);
    if (wear->IsKind(TouShiType::faceMask)) anchor(kFaceMaskOrder, kFaceMaskZ);
    return true;
}

}  // namespace tt
