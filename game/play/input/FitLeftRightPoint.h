#pragma once
// On a room root with "Left" and "Right" markers: a room narrower than the screen gets its
// markers moved to the screen's edges around x 0 and a small rubber band, so the pan holds the
// camera still there. Tells the pan its rubber band while enabled, the default 1 while not.
#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"

namespace tt {

class FitLeftRightPoint final : public eng::Behaviour {
public:
    static constexpr float kNarrowSmothDis = 0.1f;

    float camSmothDis = 1;
    bool isInit = false;

    void start() override;
    void onEnable() override;
    void onDisable() override;

    static void reflect(eng::FieldTable<FitLeftRightPoint>& t) {
        t.field("camSmothDis", &FitLeftRightPoint::camSmothDis);
    }
};

}  // namespace tt
