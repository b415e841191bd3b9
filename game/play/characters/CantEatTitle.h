#pragma once
// The food kinds a mouth refuses (a pig that will not drink water, say); it sits beside the mouth.
#include <vector>

#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"
#include "game/framework/core/MyEnum.h"

namespace tt {

class CantEatTitle final : public eng::Behaviour {
public:
    std::vector<FoodEnum> CantEat;

    bool Refuses(FoodEnum kind) const;

    static void reflect(eng::FieldTable<CantEatTitle>& t) { t.field("CantEat", &CantEatTitle::CantEat); }
};

}  // namespace tt
