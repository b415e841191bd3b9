/*
 * Runs a small cycle on an armature: idle, one random action, idle again. start() finds the
 * armature, settles the idle's name and then sets up either the timer task or a click
 * subscription, and both lead to PlayDBAmin(). That method stores its choice in `lastAnimName`,
 * which onComplete() compares with the finished animation to know when to go back to the idle.
 * Listeners run in the middle of both steps and may destroy this component, so a handle to itself
 * is checked after each event.
 */
#include "game/framework/anim/PlayAnimRandomTime.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/core/CoroutineUtils.h"
#include "game/framework/core/DelayToInvoke.h"
#include "game/framework/core/MyCollButton.h"

namespace tt {

namespace {
eng::ComponentRegistration<PlayAnimRandomTime> registration = [] {
    eng::ComponentRegistration<PlayAnimRandomTime> r("PlayAnimRandomTime");
    // The cast picks the overload without arguments; the bare name would be ambiguous.
    r.method("PlayDBAmin", static_cast<void (PlayAnimRandomTime::*)()>(&PlayAnimRandomTime::PlayDBAmin));
    return r;
}();
}  // namespace

void PlayAnimRandomTime::reflect(eng::FieldTable<PlayAnimRandomTime>& t) {
    t.field("startAnimName", &PlayAnimRandomTime::startAnimName)
        .field("animNames", &PlayAnimRandomTime::animNames)
        .field("randomPlay", &PlayAnimRandomTime::randomPlay)
        .field("delayTime1", &PlayAnimRandomTime::delayTime1)
        .field("delayTime2", &PlayAnimRandomTime::delayTime2)
        .field("loopsTimes", &PlayAnimRandomTime::loopsTimes)
        .field("onTargetAnimPlay", &PlayAnimRandomTime::onTargetAnimPlay)
        .field("onAnimBackPlay", &PlayAnimRandomTime::onAnimBackPlay)
        .field("playSoundType", &PlayAnimRandomTime::playSoundType)
        .field("soundDely", &PlayAnimRandomTime::soundDely);
}

void PlayAnimRandomTime::start() {
    eng::Armature* armature = eng::Armature::findIn(gameObject());
    UAC = armature;
    if (!armature) {
        eng::Log::error("PlayAnimRandomTime '" + gameObject()->path() +
                        "': no armature on the object or below");
        return;
    }
    subscriptions_ +=
        armature->completeEvent().subscribe([this](const std::string& name) { onComplete(name); });
    // The idle is the name set in the scene, else the armature's last animation, else the first
    // one it lists.
    if (startAnimName.empty()) startAnimName = armature->lastAnimationName();
    if (startAnimName.empty()) {
        const auto names = armature->animationNames();
        if (names.empty()) {
            eng::Log::error("PlayAnimRandomTime '" + gameObject()->path() +
                            "': the armature has no animations");
            return;
        }
        startAnimName = names.front();
        eng::Log::warning("PlayAnimRandomTime '" + gameObject()->path() + "': no idle named, playing '" +
                          startAnimName + "'");
    }
    armature->play(startAnimName, -1);
    // Set before the timer starts and not reached when start() gives up, so onEnable() cannot
    // start a timer without an armature and an idle.
    set_ = true;
    if (randomPlay) {
        startTimer();
    } else {
        auto* button = gameObject()->getComponent<MyCollButton>();
        if (!button) button = gameObject()->addComponent<MyCollButton>();
        subscriptions_ += button->OnMouseClick.subscribe([this] { PlayDBAmin(); });
    }
}

// A task on this component dies when its floor is deactivated; it is started again here.
void PlayAnimRandomTime::onEnable() {
    if (set_ && randomPlay) startTimer();
}

void PlayAnimRandomTime::startTimer() {
    // Both start() and onEnable() come here; without this check two timers could run side by side
    // and share one count.
    if (timer_.isRunning()) return;
    timer_ = startTask(actionTimer(eng::Handle<PlayAnimRandomTime>(this)));
}

// Static and given a handle, because the component may be gone when a wait ends or after an
// action's listeners have run.
eng::Task PlayAnimRandomTime::actionTimer(eng::Handle<PlayAnimRandomTime> self) {
    while (self) {
        // With `loopsTimes` 3, the counts 0, 1 and 2 each lead to another wait and the task ends
        // at 3. The count outlives the task, so a restarted timer carries on from it. A turn on
        // which PlayDBAmin() finds no idle showing still counts.
        if (self->loopsTimes != -1 && self->timedActions_ >= self->loopsTimes) co_return;
        co_await eng::waitForSeconds(eng::Random::range(self->delayTime1, self->delayTime2));
        if (!self) co_return;
        // Counted when it fires, so a wait cut short by leaving the floor costs no action.
        ++self->timedActions_;
        self->PlayDBAmin();
    }
}

void PlayAnimRandomTime::PlayDBAmin() {
    eng::Armature* armature = UAC.get();
    // A click or timer turn that comes while an action is the armature's last animation is
    // dropped, not queued.
    if (!armature || armature->lastAnimationName() != startAnimName) return;
    if (animNames.empty()) {
        if (!warnedEmpty_)
            eng::Log::warning("PlayAnimRandomTime '" + gameObject()->path() + "': no actions in animNames");
        warnedEmpty_ = true;
        return;
    }
    if (playSoundType != SoundType::none) {
        // Copied so that the delayed call needs nothing from this component.
        const SoundType sound = playSoundType;
        CoroutineUtils::StartCoroutine_z(DelayToInvoke::DelayToInvokeDo(
            [sound] { AudioManager::Instance()->PlaySound(sound, false); }, soundDely));
    }
    eng::Handle<PlayAnimRandomTime> self(this);
    onTargetAnimPlay.invoke();
    // A listener may have destroyed this component or its armature.
    if (!self || !UAC) return;
    lastAnimName =
        animNames[static_cast<std::size_t>(eng::Random::range(0, static_cast<int>(animNames.size())))];
    UAC->fadeIn(lastAnimName, 0.2f, 1);
}

void PlayAnimRandomTime::PlayDBAmin(const std::string& animName) {
    // Stored so that onComplete() treats this play as an action too, raising `onAnimBackPlay` and
    // returning to the idle.
    lastAnimName = animName;
    if (eng::Armature* armature = UAC.get()) armature->play(animName, 1);
}

void PlayAnimRandomTime::onComplete(const std::string& name) {
    // The armature reports the end of other animations as well, the idle among them; those must
    // not restart the idle.
    if (name != lastAnimName) return;
    eng::Handle<PlayAnimRandomTime> self(this);
    onAnimBackPlay.invoke();
    if (!self) return;
    if (eng::Armature* armature = UAC.get()) armature->play(startAnimName, 0);
}

}  // namespace tt
