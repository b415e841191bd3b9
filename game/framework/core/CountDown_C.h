#pragma once
// A span of time counted down once a second on the shared frame-task host, for pop-ups that wait
// (the watch-advert prompt, the built-in advert). `onSetTextValue` hears the time left when the
// count starts and after each second; `onCDFin` when it reaches zero, in that same frame, after
// which the count stops. A frame counts one second at most, however long it was. One count runs
// at a time: starting again (paused or not) replaces the running task rather than adding one.
#include <cstdint>
#include <memory>

#include "engine/core/Task.h"
#include "game/framework/core/CallBack.h"
#include "game/framework/core/TimeSpan.h"

namespace tt {

class CountDown_C {
public:
    // `defCleanEvent`: StopCD also clears both events.
    explicit CountDown_C(bool defCleanEvent);
    ~CountDown_C();
    CountDown_C(const CountDown_C&) = delete;
    CountDown_C& operator=(const CountDown_C&) = delete;

    bool IsCding() const;
    bool defCleanEvent() const;

    void StartCD(TimeSpan leftTime);
    void StopCD();
    // A paused count keeps its task and its time but does not count.
    void PauseCD(bool isPause);
    // Adds to the time left; a count that is neither running nor paused starts with the new time.
    void AddCD(TimeSpan addTime);
    TimeSpan GetLeftCD() const;
    void SetLeftCD(TimeSpan timeSpan);

private:
    struct State;
    static eng::Task Count(std::shared_ptr<State> state, std::uint64_t run);
    static void Stop(State& state);

    std::shared_ptr<State> state_;

public:
    // The events live with the count's state, so that a count whose owner goes away in a handler
    // finishes its step safely.
    CallBack<TimeSpan>& onSetTextValue;
    CallBack<>& onCDFin;
};

}  // namespace tt
