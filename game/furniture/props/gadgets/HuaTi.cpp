/*
 * Runs one ride at a time. A character arriving on the seat passes through RideFromSeat to
 * PlayHuati, which parents it to the slide, starts the tweens and leaves RideEnd waiting as a
 * task. The timer, a disable and a new PlayHuati during a ride all finish it through EndRide,
 * which lands the rider and restores the colliders. riding_ and rider_ tell the tween callback and
 * EndRide whether the ride still stands.
 */
#include "game/furniture/props/gadgets/HuaTi.h"

#include <cmath>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/framework/core/Binding.h"
#include "game/framework/shell/MyGlobal.h"
#include "game/play/characters/Character.h"
#include "game/play/goods/IDropTarget.h"
#include "game/play/goods/IFloorLine.h"
#include "game/play/vessels/Vessel.h"

namespace tt {

namespace {
eng::ComponentRegistration<HuaTi> registration = [] {
    eng::ComponentRegistration<HuaTi> r("HuaTi");
    r.method("RideFromSeat", &HuaTi::RideFromSeat);
    return r;
}();
}  // namespace

void HuaTi::start() {
    // In code: the seated goods would not survive the trip through a scene-wired listener's
    // argument.
    if (Vessel* seat = gameObject()->getComponent<Vessel>())
        subscriptions_ +=
            seat->onChildAddedTween.subscribe([this](const eng::Handle<Goods>& g) { RideFromSeat(g); });
    else
        eng::Log::warning("HuaTi '" + gameObject()->path() +
                          "': no seat on its object; only PlayHuati starts a ride");
}

void HuaTi::SetOwnColliders(bool on) {
    for (eng::Collider* c : gameObject()->getComponents<eng::Collider>()) c->setEnabled(on);
    for (eng::Collider2D* c : gameObject()->getComponents<eng::Collider2D>()) c->setEnabled(on);
}

// A TouchItem names its own box collider through this_Coll; only a rider without a TouchItem falls
// back to a Collider on its object. Where none is found, nothing is switched.
void HuaTi::SetRiderCollider(eng::Transform* rider, bool on) {
    if (TouchItem* item = rider->gameObject()->getComponent<TouchItem>()) {
        if (eng::BoxCollider* coll = item->this_Coll()) coll->setEnabled(on);
    } else if (eng::Collider* coll = rider->gameObject()->getComponent<eng::Collider>()) {
        coll->setEnabled(on);
    }
}

void HuaTi::RideFromSeat(eng::Handle<Goods> item) {
    Character* chara = item ? item->gameObject()->getComponent<Character>() : nullptr;
    if (!chara) return;  // toys and food sit on the slide like on a chair
    if (riding_) {
        eng::Log::warning("HuaTi '" + gameObject()->path() +
                          "': a second rider while riding; it stays seated");
        return;
    }
    // The seat is left and the character's tweens are killed before PlayHuati reparents it, so the
    // ride starts from a character the seat no longer holds.
    if (IDropTarget* seat = IDropTarget::Of(chara->parentVessel)) seat->GetOutVessel(chara);
    chara->KillTweens();
    PlayHuati(chara->transform());
}

void HuaTi::PlayHuati(eng::Transform* chara_Tf) {
    if (!chara_Tf) return;
    if (riding_) EndRide();
    // A zero, negative or non-finite time counts as 0: -2 or NaN gives 0 seconds, while 1.5 is
    // kept.
    const float seconds = std::isfinite(HuaTiTime) && HuaTiTime > 0 ? HuaTiTime : 0.0f;
    riding_ = true;
    rider_ = chara_Tf;
    SetRiderCollider(chara_Tf, false);
    // EndRide later compares the rider's parent with the slide to tell whether the rider is still
    // its own to land.
    chara_Tf->setParent(transform());
    eng::Handle<eng::Transform> rider(chara_Tf);
    const float to = static_cast<float>(toRotateZ);
    riderTween_ = eng::Tweens::rotateLocal(chara_Tf, {0, 0, static_cast<float>(fromRotateZ)}, kTurnSeconds)
                      .onComplete([this, rider, to, seconds] {
                          // The ride may have ended, or another rider taken over, during the first
                          // turn; the long turn then must not start.
                          if (rider && riding_ && rider_.get() == rider.get())
                              riderTween_ = eng::Tweens::rotateLocal(rider.get(), {0, 0, to}, seconds);
                      });
    eng::Tweens::restart(eng::TweenId(kTweenId), true);
    SetOwnColliders(false);
    rideEnd_ = startTask(RideEnd(seconds));
}

eng::Task HuaTi::RideEnd(float seconds) {
    co_await eng::waitForSeconds(seconds);
    // The handle is dropped first, so EndRide does not stop the very task it is being called from.
    rideEnd_ = {};
    EndRide();
}

void HuaTi::EndRide() {
    if (!riding_) return;
    // Cleared before anything else, so a nested call made by the steps below returns at once.
    riding_ = false;
    if (rideEnd_) stopTask(rideEnd_);
    rideEnd_ = {};
    eng::Transform* rider = rider_.get();
    rider_ = nullptr;
    // A rider gone, or taken elsewhere (the tray, a finger), is no longer the slide's to land.
    const bool ours = rider && rider->parent() == transform();
    if (ours) {
        riderTween_.kill();
        SetRiderCollider(rider, true);
        // Off the slide before its tweens rewind, which would carry the rider back up.
        rider->setParent(MyGlobal::Instance()->ActiveScene_Tf());
        if (IFloorLine* floor = Binding<IFloorLine>::Get())
            floor->DropDown(rider, rider->position());
        else
            eng::Log::warning("HuaTi '" + gameObject()->path() +
                              "': no floor line; the rider stays where it landed");
    }
    eng::Tweens::rewind(eng::TweenId(kTweenId), true);
    SetOwnColliders(true);
    if (ours) riderTween_ = eng::Tweens::rotate(rider, {0, 0, 0}, kTurnSeconds);
}

void HuaTi::onDisable() {
    EndRide();
}

}  // namespace tt
