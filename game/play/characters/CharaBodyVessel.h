#pragma once
// The body slot on a character's "Body", where clothes go; its hit point is the descendant
// "HitBodyPoint".
#include "engine/assets/FieldTable.h"
#include "engine/core/Handle.h"
#include "game/play/characters/CharaVessel.h"

namespace tt {

class CharaBodyVessel final : public CharaVessel {
public:
    static constexpr const char* kHitPointName = "HitBodyPoint";

    eng::Transform* HitPointTf() override;
    // Editor defaults: the body title, one item, a displaced one falls to the floor line, only what
    // covers it.
    void Reset();

    static void reflect(eng::FieldTable<CharaBodyVessel>& t) { reflectCharaVessel(t); }

private:
    eng::Handle<eng::Transform> _hitBodyPoint;
};

}  // namespace tt
