/*
 * Drives one timed fill as a task started by the vessel's put-in event and cut short by its
 * take-out event. The subclass supplies the stream, lever, drink name and sound, and this code
 * owns the timing. FindParts must run first in start, because Stream is used right after it.
 * filling_, the two tweens and the task handle are shared by the event handlers and the task, and
 * Reset returns the machine to rest from whatever step it had reached.
 */
#include "game/furniture/props/machines/FillingMachine.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "game/play/food/Cup.h"
#include "game/play/vessels/Vessel.h"

namespace tt {

std::string FillingMachine::Who() const {
    return std::string(Kind()) + " '" + gameObject()->path() + "'";
}

void FillingMachine::start() {
    FindParts();
    if (eng::Transform* stream = Stream()) stream->setLocalScale({1, 0, 1});
    auto* vessel = gameObject()->getComponent<Vessel>();
    if (!vessel) {
        eng::Log::warning(Who() + ": no vessel on its object, nothing is filled");
        return;
    }
    subscriptions_ += vessel->onChildAdded.subscribe([this](const eng::Handle<Goods>& g) { OnPutIn(g); });
    subscriptions_ += vessel->onChildRemoved.subscribe([this](const eng::Handle<Goods>&) { OnTakenOut(); });
}

void FillingMachine::onDestroy() {
    subscriptions_.clear();
}

void FillingMachine::OnPutIn(const eng::Handle<Goods>& goods) {
    // filling_ is true across each wait in AddCoffee, so it tells whether a suspended task must be
    // stopped before its handle is overwritten.
    if (filling_) {
        stopTask(addCoff);
        Reset();
    }
    addCoff = startTask(AddCoffee(goods));
}

void FillingMachine::OnTakenOut() {
    if (addCoff) stopTask(addCoff);
    addCoff = {};
    Reset();
}

// The kills come before LeverBack, which stores its new tween in tween_bar. The lever turns back
// over time, while the stream is flattened at once.
void FillingMachine::Reset() {
    filling_ = false;
    tween_bar.kill();
    tween_coffee.kill();
    LeverBack();
    if (eng::Transform* stream = Stream()) stream->setLocalScale({1, 0, 1});
}

void FillingMachine::LeverBack() {
    if (eng::Transform* lever = Lever()) tween_bar = eng::Tweens::rotateLocal(lever, {0, 0, 0}, kPourSeconds);
}

eng::Task FillingMachine::AddCoffee(eng::Handle<Goods> goods) {
    if (!goods) co_return;
    eng::Transform* child = goods->transform()->find(ContentName());
    if (!child || child->parent() != goods->transform()) co_return;
    auto* cup = goods->gameObject()->getComponent<Cup>();
    // A goods with the drink child but no Cup counts as full.
    if (!cup || !cup->isEmpty) co_return;
    // The cup can be destroyed during a wait, so handles are kept and tested again after it
    // instead of the raw pointers.
    eng::Handle<Cup> heldCup(cup);
    eng::Handle<eng::Transform> content(child);
    filling_ = true;
    tween_bar.kill();
    tween_coffee.kill();
    co_await eng::waitForSeconds(kWaitSeconds);
    if (!heldCup) {
        Reset();
        co_return;
    }
    if (eng::Transform* lever = Lever())
        tween_bar = eng::Tweens::rotateLocal(lever, {0, 0, kLeverDegrees}, kPourSeconds);
    if (eng::Transform* stream = Stream()) tween_coffee = eng::Tweens::scaleY(stream, 1, kPourSeconds);
    PlayFillSound();
    co_await eng::waitForSeconds(kFillSeconds);
    if (!heldCup || !content) {
        Reset();
        co_return;
    }
    content->gameObject()->setActive(true);
    heldCup->isEmpty = false;
    eng::Log::info(Who() + ": " + heldCup->gameObject()->name() + " filled with " + ContentName());
    co_await eng::waitForSeconds(kEndSeconds);
    // The tweens last 0.3 s and have had 0.4 + 0.2 s by now, so they are not killed here.
    filling_ = false;
    LeverBack();
    if (eng::Transform* stream = Stream()) stream->setLocalScale({1, 0, 1});
}

}  // namespace tt
