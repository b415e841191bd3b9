/*
 * Plays the logo as a small state machine. PlayAnim moves it from Idle to Waiting, beginFirst
 * enters the first step, and from then on either an armature's "complete" event or the time limit
 * in update calls advance, which hides the old armature and enters the next step. step_ is the
 * shared guard: whichever of the two comes second finds another step and does nothing.
 */
#include "game/framework/shell/LumoworldAnim.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/framework/core/DelayToInvoke.h"

namespace tt {

namespace {
eng::ComponentRegistration<LumoworldAnim> registration("LumoworldAnim");

constexpr double kQiuDelay = 1.17;

std::string nameOf(const eng::Armature* armature) {
    return armature && armature->gameObject() ? armature->gameObject()->name() : std::string("(none)");
}
}  // namespace

void LumoworldAnim::reflect(eng::FieldTable<LumoworldAnim>& t) {
    t.field("UAC_nubboqiu", &LumoworldAnim::UAC_nubboqiu)
        .field("UAC_qiu", &LumoworldAnim::UAC_qiu)
        .field("UAC_nubbotu", &LumoworldAnim::UAC_nubbotu)
        .field("UAC_lumoword", &LumoworldAnim::UAC_lumoword)
        .field("animFinished", &LumoworldAnim::animFinished)
        .field("completeGrace", &LumoworldAnim::completeGrace);
}

void LumoworldAnim::start() {
    InitAnim();
}

void LumoworldAnim::InitAnim() {
    // A second pass would subscribe every handler again and hide armatures that may already be
    // playing.
    if (isInit) return;
    eng::Engine& engine = eng::Engine::current();
    if (!engine.findObjectOfType<eng::AudioListener>()) gameObject()->addComponent<eng::AudioListener>();
    hide(UAC_qiu);
    hide(UAC_nubbotu);
    hide(UAC_lumoword);
    // The tokens end with this component, so no handler outlives it.
    if (UAC_nubboqiu)
        subscriptions_ +=
            UAC_nubboqiu->completeEvent().subscribe([this](const std::string&) { advance(Step::First); });
    // The extra armature only hides itself when done; it never moves step_.
    if (UAC_qiu)
        subscriptions_ += UAC_qiu->completeEvent().subscribe([this](const std::string&) { hide(UAC_qiu); });
    if (UAC_nubbotu)
        subscriptions_ +=
            UAC_nubbotu->completeEvent().subscribe([this](const std::string&) { advance(Step::Second); });
    if (UAC_lumoword)
        subscriptions_ +=
            UAC_lumoword->completeEvent().subscribe([this](const std::string&) { advance(Step::Third); });
    isInit = true;
}

void LumoworldAnim::PlayAnim() {
    // PlayAnim may be called before start has run, so the set-up is made sure of here.
    InitAnim();
    if (step_ != Step::Idle) return;  // the logo plays once per launch
    // Waiting already blocks a second call during the start delay, before the first step is
    // entered.
    step_ = Step::Waiting;
    startTask(DelayToInvoke::DelayToInvokeDo(
        this, [this] { beginFirst(); }, kStartDelay));
}

void LumoworldAnim::beginFirst() {
    if (auto* source = gameObject()->getComponent<eng::AudioSource>()) source->setEnabled(true);
    enter(Step::First);
}

eng::Task LumoworldAnim::PlayNubbotu() {
    // The component may be destroyed during the wait, so the task goes on through a handle and
    // checks it before touching a member.
    eng::Handle<LumoworldAnim> self(this);
    co_await eng::waitForSeconds(kQiuDelay);
    if (!self || !self->UAC_qiu) co_return;
    self->UAC_qiu->gameObject()->setActive(true);
    self->UAC_qiu->play("hd", 1);
}

void LumoworldAnim::update() {
    // Only the three playing steps are timed; Idle, Waiting and Done have no limit.
    if (step_ != Step::First && step_ != Step::Second && step_ != Step::Third) return;
    stepElapsed_ += eng::Engine::current().time().deltaTime();
    if (stepElapsed_ <= stepLimit_) return;
    eng::Log::warning("LumoworldAnim: '" + nameOf(armatureOf(step_, *this)) + "' did not complete '" +
                      animationOf(step_) + "' within " + std::to_string(stepLimit_) +
                      " s; the logo goes on without it");
    // Passing over a step takes the same path as a completed one, so the armature is hidden and
    // the next step starts in this update.
    advance(step_);
}

void LumoworldAnim::advance(Step from) {
    if (step_ != from) return;  // a late "complete" after the step was passed over
    hide(eng::Handle<eng::Armature>(armatureOf(from, *this)));
    switch (from) {
        case Step::First:
            enter(Step::Second);
            break;
        case Step::Second:
            enter(Step::Third);
            break;
        case Step::Third:
            // Done is set before the event is raised, so a listener that asks finished() gets
            // true.
            step_ = Step::Done;
            gameObject()->setActive(false);
            animFinished.invoke();
            break;
        default:
            break;
    }
}

// Makes `step` current and plays its armature once. A step that cannot play calls advance, which
// enters the next one from inside this call; with all three armatures missing, a single call runs
// through to Done.
void LumoworldAnim::enter(Step step) {
    step_ = step;
    stepElapsed_ = 0;
    eng::Armature* armature = armatureOf(step, *this);
    const char* animation = animationOf(step);
    if (!armature) {
        eng::Log::warning(std::string("LumoworldAnim: no armature for '") + animation +
                          "'; that part of the logo is skipped");
        advance(step);
        // The nested call has already set stepLimit_ for a later step, so this one must not go on
        // and overwrite it.
        return;
    }
    armature->gameObject()->setActive(true);
    if (!armature->play(animation, 1)) {
        eng::Log::warning("LumoworldAnim: '" + nameOf(armature) + "' cannot play '" + animation +
                          "'; that part of the logo is skipped");
        advance(step);
        return;
    }
    // A slowed armature takes longer; a frozen one counts at its normal length.
    const float speed = std::abs(armature->timeScale());
    // A 2 s animation at time scale 0.5 lasts 4 s, so with a grace of 1 s the limit is 5 s. At a
    // scale of 0.1 or less the length stays 2 s and the limit is 3 s, which keeps the division
    // away from zero. A negative grace counts as none.
    const float length = armature->duration(animation);
    stepLimit_ = static_cast<double>(speed > 0.1f ? length / speed : length) + std::max(completeGrace, 0.0f);
}

eng::Armature* LumoworldAnim::armatureOf(Step step, LumoworldAnim& self) {
    switch (step) {
        case Step::First:
            return self.UAC_nubboqiu.get();
        case Step::Second:
            return self.UAC_nubbotu.get();
        case Step::Third:
            return self.UAC_lumoword.get();
        default:
            return nullptr;
    }
}

const char* LumoworldAnim::animationOf(Step step) {
    return step == Step::First ? "hd_1" : "hd";
}

void LumoworldAnim::hide(const eng::Handle<eng::Armature>& armature) {
    if (eng::Armature* a = armature.get()) a->gameObject()->setActive(false);
}

}  // namespace tt
