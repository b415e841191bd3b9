#pragma once
// A panel food that crowns its eater: half a second after it is eaten (when the food is gone), an
// effect from the object pool appears on the eater's "Head", a little below its origin, as its
// third child. The effect template decides how long it lasts. One such effect per head: eaten
// again, the standing effect goes back to the pool and a fresh one starts.
#include <memory>

#include "engine/assets/FieldTable.h"
#include "engine/assets/Template.h"
#include "game/furniture/panel/goods/Food_F.h"

namespace tt {

class Food_HeadEffect : public Food_F {
public:
    static constexpr double kDelaySeconds = 0.5;
    static constexpr float kBelowHead = 0.1f;
    static constexpr int kSiblingIndex = 2;

    std::shared_ptr<eng::Template> effect;

    void EatFoodCall(Vessel* target) override;

    static void reflect(eng::FieldTable<Food_HeadEffect>& t) {
        reflectFood(t);
        t.field("onDel", &Food_F::onDel).field("effect", &Food_HeadEffect::effect);
    }
};

}  // namespace tt
