#pragma once
// The flying fish at the room's end: once a second it looks at where the main camera's view
// begins and ends; when its place scrolls into view it comes out and plays "hd" once, and once it
// has finished and its place is out of view it hides, ready for the next time. The check runs
// while the component is enabled, so it starts again each time the room is entered.
#include "engine/anim/Armature.h"
#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Task.h"

namespace tt {

class Main_YiLong : public eng::Behaviour {
public:
    static constexpr double kCheckSeconds = 1.0;

    eng::Handle<eng::Armature> UAC;
    bool canPlay = true;

    void onEnable() override;
    void onDisable() override;
    // One look at the view edges.
    void Check();

    static void reflect(eng::FieldTable<Main_YiLong>& t) {
        t.field("UAC", &Main_YiLong::UAC).field("canPlay", &Main_YiLong::canPlay);
    }

private:
    eng::Task checkLoop();

    eng::TaskHandle loop_;
    bool warned_ = false;
};

}  // namespace tt
