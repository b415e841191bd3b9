#pragma once
// Head wear (a hat, glasses, an eye mask, a face mask; an item may be several kinds): a toy with
// a held look (its own sprite, its own collider) and a worn look (its "Head" sprite, its second
// collider). The head slot switches the look as it puts the item on and takes it off.
#include <vector>

#include "engine/assets/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/framework/core/MyEnum.h"
#include "game/play/goods/Toys.h"

namespace tt {

class TouShi : public Toys {
public:
    static constexpr const char* kHeadSpriteName = "Head";
    static constexpr const char* kPointName = "Point";

    std::vector<TouShiType> touShiTypes;
    // The worn-shape collider: the item's second collider, when it has one.
    eng::Handle<eng::Collider> tou_Coll;
    eng::Handle<eng::SpriteRenderer> head_SR;
    eng::Handle<eng::SpriteRenderer> hold_SR;

    bool IsKind(TouShiType kind) const;
    bool IsWorn() const { return isInTou_; }
    // Worn: the worn collider and look; else the held ones.
    virtual void EnableColl(bool isInTou);
    void ChangeHatType(HatTypeEnum hatType);
    // Touchable again uses the collider of the state it is in (a worn item keeps its worn shape).
    void SetCanDrag(bool canDrag) override;

    void awake() override;
    void start() override;
    // Editor defaults: a toy that neither respawns nor goes into the bin.
    void Reset() override;

    static void reflect(eng::FieldTable<TouShi>& t) { reflectTouShi(t); }

protected:
    template <class T>
    static void reflectTouShi(eng::FieldTable<T>& t) {
        reflectGoods(t);
        t.field("DragRotateZ", &Toys::DragRotateZ).field("touShiTypes", &TouShi::touShiTypes);
    }

private:
    bool isInTou_ = false;
};

}  // namespace tt
