#pragma once
// Plays an armature's actions on each click of the object's collider button: in order (the first
// tap plays the second name, as the first is taken to be showing) or at random without repeating
// the one just played, with a random sound from `soundType` after `delayAudio` seconds.
#include <string>
#include <vector>

#include "engine/anim/Armature.h"
#include "engine/assets/FieldTable.h"
#include "engine/assets/SerialEvent.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/framework/core/SoundType.h"

namespace tt {

class PlayAnimRandom_Click : public eng::Behaviour {
public:
    std::vector<std::string> animNames;
    bool isPlayInOrder = true;
    int nowPlayIndex = 0;
    std::vector<SoundType> soundType;
    float delayAudio = 0;
    eng::Handle<eng::Armature> UAC;
    eng::SerialEvent<> onTargetAnimPlay;

    void PlayDBAmin();

    void start() override;

    static void reflect(eng::FieldTable<PlayAnimRandom_Click>& t);

private:
    int nextIndex() const;

    eng::SubscriptionBag subscriptions_;
};

}  // namespace tt
