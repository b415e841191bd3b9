#pragma once
// The looping sounds that switch props share, one set per engine: the fire loop of every
// fireplace of the room and one hum per machine sound type. Kept in an engine service so that a
// second engine (a test, a restart) starts with none.
#include <map>

#include "engine/core/Engine.h"
#include "game/framework/audio/AudioSourceItem.h"
#include "game/framework/audio/PlayingSound.h"
#include "game/framework/core/SoundType.h"

namespace tt {

class SwitchLoops final : public eng::EngineService {
public:
    explicit SwitchLoops(eng::Engine&) {}
    static SwitchLoops& get() { return eng::Engine::current().service<SwitchLoops>(); }

    PlayingSound fire;
    std::map<SoundType, PlayingSound> hums;
};

}  // namespace tt
