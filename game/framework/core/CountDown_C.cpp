#include "game/framework/core/CountDown_C.h"

#include "engine/core/Engine.h"
#include "game/framework/core/CoroutineUtils.h"

namespace tt {

struct CountDown_C::State {
    bool defCleanEvent = false;
    bool counting = false;
    double timer = 0;
    TimeSpan leftTime{0};
    eng::TaskHandle cdCoro;
    // Which start the running task belongs to: a task whose run is over ends at its next step.
    std::uint64_t run = 0;
    CallBack<TimeSpan> onSetTextValue;
    CallBack<> onCDFin;
};

CountDown_C::CountDown_C(bool defCleanEvent)
    : state_(std::make_shared<State>()), onSetTextValue(state_->onSetTextValue), onCDFin(state_->onCDFin) {
    state_->defCleanEvent = defCleanEvent;
}

CountDown_C::~CountDown_C() {
    ++state_->run;
    if (state_->cdCoro) CoroutineUtils::StopCorounine_z(state_->cdCoro);
}

bool CountDown_C::IsCding() const {
    return state_->counting;
}

bool CountDown_C::defCleanEvent() const {
    return state_->defCleanEvent;
}

void CountDown_C::StartCD(TimeSpan leftTime) {
    State& s = *state_;
    if (s.counting) StopCD();
    // A paused count still has its task: it goes, so that only one task counts.
    ++s.run;
    if (s.cdCoro) CoroutineUtils::StopCorounine_z(s.cdCoro);
    s.timer = 0;
    s.counting = true;
    s.leftTime = leftTime;
    s.cdCoro = CoroutineUtils::StartCoroutine_z(Count(state_, s.run));
    if (CallBack<TimeSpan> report = s.onSetTextValue) report(s.leftTime);
}

void CountDown_C::Stop(State& s) {
    s.counting = false;
    s.timer = 0;
    ++s.run;  // a task stopping itself from its own handler ends when the handler returns
    if (s.cdCoro) CoroutineUtils::StopCorounine_z(s.cdCoro);
    s.cdCoro = {};
    if (s.defCleanEvent) {
        s.onSetTextValue = nullptr;
        s.onCDFin = nullptr;
    }
    s.leftTime = TimeSpan(0);
}

void CountDown_C::StopCD() {
    Stop(*state_);
}

void CountDown_C::PauseCD(bool isPause) {
    state_->counting = !isPause;
}

void CountDown_C::AddCD(TimeSpan addTime) {
    State& s = *state_;
    s.leftTime += addTime;
    if (!s.counting && !s.cdCoro) StartCD(s.leftTime);
}

TimeSpan CountDown_C::GetLeftCD() const {
    return state_->leftTime;
}

void CountDown_C::SetLeftCD(TimeSpan timeSpan) {
    state_->leftTime = timeSpan;
}

eng::Task CountDown_C::Count(std::shared_ptr<State> state, std::uint64_t run) {
    // The first count comes a frame after the start, which has reported the full time already.
    co_await eng::nextFrame();
    while (state->run == run) {
        State& s = *state;
        if (s.counting) {
            s.timer += eng::Engine::current().time().deltaTime();
            if (s.timer >= 1) {
                s.timer -= 1;
                s.leftTime -= TimeSpan(1);
                // Copies: a handler may clear or replace the events while it runs.
                if (CallBack<TimeSpan> report = s.onSetTextValue) report(s.leftTime);
            }
            if (s.run == run && s.counting && s.leftTime <= TimeSpan(0)) {
                CallBack<> finished = s.onCDFin;
                if (finished) finished();
                if (s.run == run) Stop(s);
                co_return;
            }
        }
        co_await eng::nextFrame();
    }
}

}  // namespace tt
