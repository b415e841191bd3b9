#pragma once
// A machine's hum: while at least one active machine has a sound type, one loop of that type
// plays, shared by all of them; the last one to go off (disabled, or its room deactivated) stops
// it. Hums of different types keep their own loops.
#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"
#include "game/framework/core/SoundType.h"

namespace tt {

class MechineBgSound : public eng::Behaviour {
public:
    SoundType soundType = SoundType::none;

    void onEnable() override;
    void onDisable() override;

    static void reflect(eng::FieldTable<MechineBgSound>& t);
};

}  // namespace tt
