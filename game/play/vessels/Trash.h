#pragma once
// The bin: its lid (child "Gaizi") opens while something is carried over it, and an item dropped in
// slides to the bin's child 0, shrinks away and then hears OnInTrash, which sends it home or back to
// the object pool; the lid closes half a second later unless something hovers over the bin then. The bin
// neither parents nor counts what it swallows.
#include "engine/tween/Tween.h"
#include "game/play/vessels/Vessel.h"

namespace tt {

class Trash : public Vessel {
public:
    static constexpr const char* kLidName = "Gaizi";
    static constexpr float kLidOpenY = 0.3f;

    void InVessel(Goods* inGoods, eng::Vector3 dropPos) override;
    using Vessel::InVessel;
    void InHitSth_Drag() override;
    void RemoveHitSth_Drag() override;

    static void reflect(eng::FieldTable<Trash>& t) { reflectVessel(t); }

    // The running lid motion; every new one kills it first, so an opening and a closing never
    // pull the lid at once.
    eng::Tween lidTween;

private:
    eng::Transform* Lid() const;
    void MoveLid(float y, float delay);
};

}  // namespace tt
