#pragma once
// A pourer's listener: fills the empty cup whose collider it is given with `drink`, when the cup
// can show that drink. Scene data wires a pourer's `onHitIn` to `FillCup`.
#include <string>

#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/physics/Collider.h"

namespace tt {

class FillCupOnHit : public eng::Behaviour {
public:
    std::string drink = "water";

    void FillCup(eng::Handle<eng::Collider> coll);

    static void reflect(eng::FieldTable<FillCupOnHit>& t) { t.field("drink", &FillCupOnHit::drink); }
};

}  // namespace tt
