#pragma once
// The ghost: a tap sends it to `endLocalPos` at half size in 0.3 s; 2 s after the tap it drifts
// home and grows back over 1 s, and only then can it be tapped again. The return runs on the shared
// frame-task host, so it survives the room being left; it is skipped once the ghost is gone.
#include "engine/assets/FieldTable.h"
#include "engine/math/Vector.h"
#include "game/framework/core/MyCollButton.h"

namespace tt {

class Floor_YouLing : public MyCollButton {
public:
    static constexpr float kLeaveSeconds = 0.3f;
    static constexpr double kReturnAfterSeconds = 2.0;
    static constexpr float kReturnSeconds = 1.0f;

    eng::Vector3 endLocalPos{0.0f};
    eng::Vector3 startLocalPos{0.0f};

    void start() override;

    static void reflect(eng::FieldTable<Floor_YouLing>& t) {
        reflectCollButton(t);
        t.field("endLocalPos", &Floor_YouLing::endLocalPos);
    }

private:
    void OnTap();
    void GoHome();

    eng::SubscriptionBag subscriptions_;
};

}  // namespace tt
