#pragma once
// A touchable item that goes in to `targetSceneName` on every click from the touch router.
#include "engine/assets/FieldTable.h"
#include "engine/core/Event.h"
#include "game/framework/core/SceneNameType.h"
#include "game/play/input/TouchItem.h"

namespace tt {

class Main_LoadScene final : public TouchItem {
public:
    SceneNameType targetSceneName = SceneNameType::Nothing;

    // Replaces the touchable item's start: it never follows the finger.
    void start() override;

    static void reflect(eng::FieldTable<Main_LoadScene>& t);

private:
    eng::SubscriptionBag subscriptions_;
};

}  // namespace tt
