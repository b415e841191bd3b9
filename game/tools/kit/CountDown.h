#pragma once
// A countdown in days, hours, minutes and seconds on its own object: `GetCountTime` sets the time
// left and (re)starts the once-a-second task "StartCountDown", which raises `onSetTextValue` at
// each step (labels read the parts) and `onCountDownFinished` at zero.
#include "engine/assets/SerialEvent.h"
#include "engine/core/Behaviour.h"
#include "game/framework/core/TimeSpan.h"

namespace tt::kit {

class CountDown : public eng::Behaviour {
public:
    double leftTotalSeconds = 0;
    int leftDays = 0;
    int leftHours = 0;
    int leftMinutes = 0;
    int leftSeconds = 0;
    eng::SerialEvent<> onSetTextValue;
    eng::SerialEvent<> onCountDownFinished;

    // A span at or below zero finishes at once and again at the task's first step.
    void GetCountTime(TimeSpan leftTime);
    // Seconds, for scene events.
    void StartSeconds(double seconds) { GetCountTime(TimeSpan(seconds)); }

    static void reflect(eng::FieldTable<CountDown>& t) {
        t.field("onSetTextValue", &CountDown::onSetTextValue)
            .field("onCountDownFinished", &CountDown::onCountDownFinished);
    }

private:
    eng::Task StartCountDown();
    // One second off, borrowing from the larger units.
    void stepDown();
};

}  // namespace tt::kit
