#pragma once
// What the core's pop-up helpers need from the audio folder above them: one sound played once.
// Audio binds its implementation (Binding<ISoundPlayer>); unbound, the helpers stay silent.
#include "game/framework/core/SoundType.h"

namespace tt {

class ISoundPlayer {
public:
    virtual ~ISoundPlayer() = default;
    virtual void PlayOnce(SoundType id) = 0;
};

}  // namespace tt
