/*
 * Counts time down in a frame task and reports through callbacks. The exact remainder is in
 * timeCount, while leftTime moves in whole seconds behind it.
 */
#include "game/tools/kit/MyCountDown.h"

#include "engine/core/Engine.h"
#include "game/framework/core/CoroutineUtils.h"

namespace tt::kit {

MyCountDown::~MyCountDown() {
    // The task reaches into this object; it may not outlive it.
    StopCountDown();
}

void MyCountDown::StartCountDown(int second) {
    StartCountDown(TimeSpan(static_cast<double>(second)));
}

void MyCountDown::StartCountDown(TimeSpan timeSpan) {
    // Ends the earlier task first, or two would subtract from the same timeCount.
    StopCountDown();
    timeCount = timeSpan.count();
    leftTime = timeSpan;
    countDownCoro = CoroutineUtils::StartCoroutine_z(Count());
}

void MyCountDown::AddTime(TimeSpan timeSpan) {
    // Both values move together, so the moment of the next step does not shift.
    timeCount += timeSpan.count();
    leftTime += timeSpan;
}

void MyCountDown::StopCountDown() {
    if (countDownCoro.isRunning()) CoroutineUtils::StopCorounine_z(countDownCoro);
    countDownCoro = {};
}

eng::Task MyCountDown::Count() {
    if (onStepSecond) onStepSecond();
    for (;;) {
        co_await eng::nextFrame();
        if (isPause) continue;
        timeCount -= eng::Engine::current().time().deltaTime();
        // From 3, steps fall at 2, 1 and 0; a long frame still takes one step, and later frames
        // catch up.
        if (timeCount <= leftTime.count() - 1.0) {
            leftTime -= TimeSpan(1.0);
            if (onStepSecond) onStepSecond();
        }
        if (timeCount < 0) {
            if (onFinished) onFinished();
            co_return;
        }
    }
}

}  // namespace tt::kit
