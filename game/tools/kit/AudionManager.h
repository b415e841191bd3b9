#pragma once
// Holds audio sources made on its own object, one per added clip. `GetInstance` finds the one in
// the loaded scenes or makes the object "AudionManager" with it.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"

namespace tt::kit {

class AudionManager : public eng::Behaviour {
public:
    std::vector<eng::Handle<eng::AudioSource>> SoundPoolList;

    static AudionManager* GetInstance();

    std::vector<eng::Handle<eng::AudioSource>>& GetSoundPoolList() { return SoundPoolList; }
    eng::AudioSource* AddSound(std::shared_ptr<eng::AudioClip> clip);
    // Out of the list only; the source stays on the object.
    void RemoveScound(eng::AudioSource* source);
    static void ChangeClip(eng::AudioSource* source, std::shared_ptr<eng::AudioClip> clip);
};

}  // namespace tt::kit
