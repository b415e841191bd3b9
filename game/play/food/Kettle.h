#pragma once
// A kettle the child tips over cups: while a finger holds it, its water collider ("WaterColl", the
// area under the spout) is live, its drops ("Waterdrops") show and it tilts (a tween of the scene,
// played backwards when let go). Every half second it compares two looks under the spout; an empty
// cup found in both that can show this kettle's drink ("water_" + `waterName`) is filled.
#include <string>
#include <vector>

#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Task.h"
#include "engine/physics/Collider.h"
#include "engine/tween/TweenAnimation.h"
#include "game/framework/core/MyEnum.h"

namespace tt {

class Kettle final : public eng::Behaviour {
public:
    static constexpr double kSampleSeconds = 0.5;
    static constexpr const char* kTaskName = "AddWater";

    std::string waterName = "water";
    std::vector<FoodEnum> foodEnums{FoodEnum::water};
    eng::Handle<eng::GameObject> effect;
    eng::Handle<eng::Collider> water_Coll;
    bool canAddWater = false;

    void start() override;

    static void reflect(eng::FieldTable<Kettle>& t) {
        t.field("waterName", &Kettle::waterName).field("foodEnums", &Kettle::foodEnums);
    }

private:
    void OnTouchDown();
    void OnTouchUp();
    eng::Task AddWater();
    void SetWaterColl(bool on) const;

    eng::Handle<eng::TweenAnimation> tilt_;
    eng::SubscriptionBag subscriptions_;
};

}  // namespace tt
