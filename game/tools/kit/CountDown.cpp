#include "game/tools/kit/CountDown.h"

#include <cmath>

#include "engine/assets/ComponentRegistry.h"

namespace tt::kit {

namespace {
eng::ComponentRegistration<CountDown> registration =
    eng::ComponentRegistration<CountDown>("CountDown").method("StartSeconds", &CountDown::StartSeconds);
}

void CountDown::GetCountTime(TimeSpan leftTime) {
    // The parts of a span, each truncated toward zero as a span's parts are.
    const double total = leftTime.count();
    const double whole = std::trunc(total);
    leftDays = static_cast<int>(whole / 86400.0);
    leftHours = static_cast<int>(std::fmod(whole, 86400.0) / 3600.0);
    leftMinutes = static_cast<int>(std::fmod(whole, 3600.0) / 60.0);
    leftSeconds = static_cast<int>(std::fmod(whole, 60.0));
    leftTotalSeconds = total;
    if (leftTotalSeconds <= 0) onCountDownFinished.invoke();
    stopTask("StartCountDown");
    startTask("StartCountDown", StartCountDown());
}

void CountDown::stepDown() {
    leftTotalSeconds -= 1;
    leftSeconds -= 1;
    if (leftSeconds < 0) {
        leftSeconds = 59;
        leftMinutes -= 1;
    }
    if (leftMinutes < 0) {
        leftMinutes = 59;
        leftHours -= 1;
    }
    if (leftHours < 0) {
        leftHours = 23;
        leftDays -= 1;
    }
}

eng::Task CountDown::StartCountDown() {
    // Hosted on this behaviour: the task dies with the object, so `this` stays valid in it.
    for (;;) {
        onSetTextValue.invoke();
        if (leftTotalSeconds <= 0) {
            onCountDownFinished.invoke();
            co_return;
        }
        stepDown();
        co_await eng::waitForSeconds(1.0);
    }
}

}  // namespace tt::kit
