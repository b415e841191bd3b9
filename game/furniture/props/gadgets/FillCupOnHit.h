#pragma once
// A pourer's listener: fills the empty cup whose collider it is given with `drink`, when the cup
// can show that drink. It listens to the pourer (`Topple`) on its own object from its start.
#include <string>

#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/physics/Collider.h"

namespace tt {

class FillCupOnHit : public eng::Behaviour {
public:
    std::string drink = "water";

    void start() override;
    void FillCup(eng::Handle<eng::Collider> coll);

    static void reflect(eng::FieldTable<FillCupOnHit>& t) { t.field("drink", &FillCupOnHit::drink); }

private:
    eng::SubscriptionBag subscriptions_;
};

}  // namespace tt
