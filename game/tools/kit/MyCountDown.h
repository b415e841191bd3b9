#pragma once
// A seconds countdown run on the shared frame-task host, so it keeps counting when the object
// that started it goes away. `onStepSecond` is raised at the start and after each whole second;
// `onFinished` once the time has run out. Stopped when this object is destroyed.
#include <functional>

#include "engine/core/Task.h"
#include "game/framework/core/TimeSpan.h"

namespace tt::kit {

class MyCountDown {
public:
    TimeSpan leftTime{0};
    double timeCount = 0;
    bool isPause = false;
    eng::TaskHandle countDownCoro;
    std::function<void()> onStepSecond;
    std::function<void()> onFinished;

    MyCountDown() = default;
    ~MyCountDown();
    MyCountDown(const MyCountDown&) = delete;
    MyCountDown& operator=(const MyCountDown&) = delete;

    void StartCountDown(int second);
    void StartCountDown(TimeSpan timeSpan);
    void PauseCountDown(bool pause) { isPause = pause; }
    void AddTime(TimeSpan timeSpan);
    void StopCountDown();
    bool IsRunning() const { return countDownCoro.isRunning(); }

private:
    eng::Task Count();
};

}  // namespace tt::kit
