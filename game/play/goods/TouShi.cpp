/*
 * Switches head wear between held and worn by enabling one of two colliders and one of two sprite
 * renderers. EnableColl records the state, and start and SetCanDrag follow that record. The
 * colliders are found in awake and the renderers in start, so the look is applied once more there.
 */
#include "game/play/goods/TouShi.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "game/framework/core/FindHelper.h"
#include "game/play/goods/IDropTarget.h"

namespace tt {
namespace {
eng::ComponentRegistration<TouShi> registration("TouShi");

// Whether the item sits on a head slot (a drop target of the head's title above it).
bool UnderHead(const eng::GameObject* item) {
    // The climb starts at the parent, so a drop target on the item itself does not count, and it
    // passes over targets with other titles.
    for (const eng::GameObject* up = item->parent(); up; up = up->parent())
        if (const IDropTarget* target = up->getComponent<IDropTarget>())
            if (target->TargetInfo().title == _MyTitleEnum::characters_Tou) return true;
    return false;
}
}  // namespace

bool TouShi::IsKind(TouShiType kind) const {
    return std::find(touShiTypes.begin(), touShiTypes.end(), kind) != touShiTypes.end();
}

void TouShi::awake() {
    Toys::awake();
    const std::vector<eng::Collider*> colls = gameObject()->getComponents<eng::Collider>();
    if (colls.size() > 1) tou_Coll = colls[1];
    EnableColl(UnderHead(gameObject()));
}

void TouShi::start() {
    Toys::start();
    if (eng::Transform* head = FindHelper::FindChild(transform(), kHeadSpriteName))
        head_SR = head->gameObject()->getComponent<eng::SpriteRenderer>();
    hold_SR = gameObject()->getComponent<eng::SpriteRenderer>();
    ChangeHatType(isInTou_ ? HatTypeEnum::InTou : HatTypeEnum::Hold);
}

void TouShi::EnableColl(bool isInTou) {
    isInTou_ = isInTou;
    // An item without a second collider keeps its own one untouched in both states.
    if (eng::Collider* worn = tou_Coll.get()) {
        if (eng::BoxCollider* own = this_Coll()) own->setEnabled(!isInTou);
        worn->setEnabled(isInTou);
    }
    ChangeHatType(isInTou ? HatTypeEnum::InTou : HatTypeEnum::Hold);
}

void TouShi::ChangeHatType(HatTypeEnum hatType) {
    eng::SpriteRenderer* head = head_SR.get();
    // Without a head sprite the held renderer is left alone, so a worn item does not vanish.
    if (!head || hatType == HatTypeEnum::Nothing) return;
    const bool worn = hatType == HatTypeEnum::InTou;
    head->setEnabled(worn);
    if (eng::SpriteRenderer* hold = hold_SR.get()) hold->setEnabled(!worn);
}

void TouShi::SetCanDrag(bool canDrag) {
    eng::BoxCollider* own = this_Coll();
    eng::Collider* worn = tou_Coll.get();
    if (!canDrag) {
        if (own) own->setEnabled(false);
        if (worn) worn->setEnabled(false);
        return;
    }
    if (worn && isInTou_)
        worn->setEnabled(true);
    else if (own)
        own->setEnabled(true);
}

void TouShi::Reset() {
    Toys::Reset();
    // These must follow Toys::Reset, which sets both canRebuild and canInTrash to true.
    canRebuild = false;
    canInTrash = false;
}

}  // namespace tt
