#pragma once
// Flowers that pop up whenever the flower bed comes into view: hidden at first, then one flower
// every 0.2 s in a new random order, each growing from nothing to full size in 0.5 s. When the bed
// goes out of view the popping stops and every flower is hidden again. The object needs a
// renderer of its own for the visibility callbacks.
#include <unordered_map>
#include <vector>

#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/ObjectId.h"
#include "engine/core/Task.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace tt {

class SR_ShowFlower : public eng::Behaviour {
public:
    static constexpr double kFlowerInterval = 0.2;
    static constexpr float kGrowSeconds = 0.5f;

    std::vector<eng::Handle<eng::Transform>> flowers;
    std::unordered_map<eng::ObjectId, eng::Tween> flowwerTweensDic;  // by flower

    void start() override;
    void onBecameVisible() override;
    void onBecameInvisible() override;

    static void reflect(eng::FieldTable<SR_ShowFlower>& t);

private:
    eng::Task ShowFlowers_IEnum();
    void hideAll();
};

}  // namespace tt
