#pragma once
// Marquee lights: while shown, the lights come on one by one (0.3 s apart), then go off one by
// one, with a 0.5 s pause after each pass, for as long as the object is active. Hiding it turns
// every light off.
#include <vector>

#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Task.h"

namespace tt {

class SR_LightScroll : public eng::Behaviour {
public:
    static constexpr double kStepSeconds = 0.3;
    static constexpr double kPassPauseSeconds = 0.5;

    std::vector<eng::Handle<eng::GameObject>> lights;
    int nowIndex = 0;

    void onEnable() override;
    void onDisable() override;

    static void reflect(eng::FieldTable<SR_LightScroll>& t);

private:
    eng::Task scroll();

    eng::TaskHandle task_;
};

}  // namespace tt
