#pragma once
// The lobby's map sign: its UI button opens the map it holds (the map is inactive until it opens,
// so it cannot be looked up).
#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/promo/bigmap/BigMap.h"

namespace tt {

class BigMap_Btn final : public eng::Behaviour {
public:
    eng::Handle<BigMap> bigMap;

    void start() override;

    static void reflect(eng::FieldTable<BigMap_Btn>& t) { t.field("bigMap", &BigMap_Btn::bigMap); }

private:
    eng::SubscriptionBag subscriptions_;
};

}  // namespace tt
