#pragma once
// The audio folder's side of ISoundPlayer for the core's pop-up helpers: sounds through the
// AudioManager. One per engine, made when a helper first asks.
#include "engine/core/Engine.h"
#include "game/framework/core/ISoundPlayer.h"

namespace tt {

class AudioSoundPlayer final : public eng::EngineService, public ISoundPlayer {
public:
    explicit AudioSoundPlayer(eng::Engine&) {}
    void PlayOnce(SoundType id) override;
};

}  // namespace tt
