#pragma once
// Plays one armature animation forward and backward in turn on each touch click of the object's
// touch item: forward once, then on the next tap backward from its end, and so on. Taps during a
// play are ignored; the end of each play is reported with the direction of the next one.
#include <string>

#include "engine/anim/Armature.h"
#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/framework/anim/OnAnimFinished.h"

namespace tt {

class PlayDBAnimFB : public eng::Behaviour {
public:
    std::string startAnimName;  // empty: the armature's last animation when this starts
    std::string animName;       // played forward and backward
    bool isForword = true;      // the next play runs forward
    bool isPlayDone = true;     // no play is running
    OnAnimFinished onAnimFinished;
    eng::Handle<eng::Armature> UAC;

    void PlayDBAmin();

    void start() override;

    static void reflect(eng::FieldTable<PlayDBAnimFB>& t);

private:
    void onComplete();

    eng::SubscriptionBag subscriptions_;
};

}  // namespace tt
