#pragma once
// Keeps an armature's idle animation going and now and then plays one of several actions once,
// then returns to the idle: by a random timer (`randomPlay`) or on each click of the object's
// collider button. The timer survives its floor being left: it starts again, with the count of
// timed actions kept, each time the component is enabled again.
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

class PlayAnimRandomTime : public eng::Behaviour {
public:
    std::string startAnimName;  // the idle; empty: the armature's last animation when this starts
    std::string lastAnimName;   // the action now playing
    std::vector<std::string> animNames;
    bool randomPlay = false;  // true: actions come by timer; false: by tap
    float delayTime1 = 4;
    float delayTime2 = 7;
    int loopsTimes = -1;  // number of timed actions; -1 without end
    eng::Handle<eng::Armature> UAC;
    eng::SerialEvent<> onTargetAnimPlay;
    eng::SerialEvent<> onAnimBackPlay;
    SoundType playSoundType = SoundType::none;
    float soundDely = 0;

    // An action from the idle: nothing unless the idle is showing.
    void PlayDBAmin();
    // Plays `animName` once at once, whatever is showing; no sound and no event.
    void PlayDBAmin(const std::string& animName);

    // Timed actions started so far (kept across leaving and entering the floor).
    int timedActions() const { return timedActions_; }

    void start() override;
    void onEnable() override;

    static void reflect(eng::FieldTable<PlayAnimRandomTime>& t);

private:
    static eng::Task actionTimer(eng::Handle<PlayAnimRandomTime> self);
    void startTimer();
    void onComplete(const std::string& name);

    int timedActions_ = 0;
    bool set_ = false;  // the start-up step has run
    bool warnedEmpty_ = false;
    eng::TaskHandle timer_;
    eng::SubscriptionBag subscriptions_;
};

}  // namespace tt
