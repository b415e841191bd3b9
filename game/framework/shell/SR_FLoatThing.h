#pragma once
// A lobby decoration that floats up and down without end: a random height between 1 and 2 world
// units, 1.5 s per unit of height, eased in and out. The motion starts again from the bottom each
// time the object is shown and holds still while it is hidden.
#include "engine/core/Behaviour.h"
#include "engine/tween/Tween.h"

namespace tt {

class SR_FLoatThing : public eng::Behaviour {
public:
    eng::Tween moveTween;
    bool isInit = false;

    void onEnable() override;
    void onDisable() override;
};

}  // namespace tt
