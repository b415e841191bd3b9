#pragma once
// The back button in the small form the scene switch needs until doors and back navigation land:
// a tap (collider message) plays the click and back sounds and goes back a scene. `canUse` is
// off from the tap until that switch's overlay shows (after the advert, when one plays); a
// refused request leaves it on.
#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "game/framework/core/SceneNameType.h"

namespace tt {

class Back_Btn : public eng::Behaviour {
public:
    SceneNameType backSceneName = SceneNameType::Nothing;
    bool canUse = true;

    void GoBack();

    void start() override;
    void onMouseUpAsButton() override;

private:
    // Serialised fields (public: the registry detects them through a concept).
public:
    static void reflect(eng::FieldTable<Back_Btn>& t);

private:
    eng::SubscriptionBag subscriptions_;
};

}  // namespace tt
