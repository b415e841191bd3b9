/*
 * Runs a two-state switch in which each tap flips isOpened and then blocks further taps until the
 * change has settled. Opening settles through the OpenDelay task, or early through onDisable if
 * the object is switched off meanwhile. Closing settles in the fade's completion callback, which
 * also empties the beam. Toggle cancels the tween and the delay of the previous change before it
 * starts the next, so the two directions never share a pending end.
 */
#include "game/furniture/props/machines/Lab_LightCross.h"

#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/core/FindHelper.h"
#include "game/play/goods/Goods.h"
#include "game/play/vessels/Vessel.h"

namespace tt {

namespace {
eng::ComponentRegistration<Lab_LightCross> registration = [] {
    eng::ComponentRegistration<Lab_LightCross> r("Lab_LightCross");
    r.method("Toggle", &Lab_LightCross::Toggle);
    return r;
}();

template <class T>
eng::Handle<T> FindPart(eng::Transform* root, const char* name, const std::string& who) {
    eng::Transform* t = FindHelper::FindChild(root, name);
    T* part = t ? t->gameObject()->getComponent<T>() : nullptr;
    if (!part) eng::Log::warning(who + ": no part \"" + name + "\"");
    return eng::Handle<T>(part);
}
}  // namespace

void Lab_LightCross::start() {
    const std::string who = "Lab_LightCross '" + gameObject()->path() + "'";
    point_Part = FindPart<eng::ParticleSystem>(transform(), "whitePoint", who);
    line_Part = FindPart<eng::ParticleSystem>(transform(), "whiteLine", who);
    light_SR = FindPart<eng::SpriteRenderer>(transform(), "Light", who);
    vessel_Float = FindPart<Vessel>(transform(), "FloatVessel", who);
    // These three settings put the parts in the closed state that isOpened starts with.
    if (vessel_Float) vessel_Float->SetVesselCanUse(false);
    if (light_SR) light_SR->setColor({1, 1, 1, 0});
    if (point_Part) point_Part->gameObject()->setActive(false);
    click_ = OnMouseClick.subscribe([this] { Toggle(); });
}

void Lab_LightCross::onDestroy() {
    click_ = {};
}

void Lab_LightCross::onDisable() {
    // The opening's busy time is a task, which dies with the object; finish it now so that the
    // laser does not come back deaf to taps.
    if (!delayPending_) return;
    // The handle is cleared before OpenSettled, and delayPending_ inside it, so a later Toggle
    // finds nothing left to stop.
    stopTask(delay_);
    delay_ = {};
    OpenSettled();
}

void Lab_LightCross::Toggle() {
    canClick = false;
    isOpened = !isOpened;
    if (point_Part) point_Part->gameObject()->setActive(isOpened);
    // A closing fade still under way must not reach its end after a reopening, or its callback
    // would empty the open beam.
    tween.kill();
    if (line_Part) line_Part->play();
    if (delay_) stopTask(delay_);
    delay_ = {};
    delayPending_ = false;
    if (isOpened)
        Open();
    else
        Close();
}

void Lab_LightCross::Open() {
    AudioManager::Instance()->PlaySound(SoundType::OpenLaser);
    if (vessel_Float) vessel_Float->SetVesselCanUse(true);
    delayPending_ = true;
    delay_ = startTask(OpenDelay());
    if (light_SR) tween = eng::Tweens::fade(light_SR.get(), 1, kFadeSeconds);
}

eng::Task Lab_LightCross::OpenDelay() {
    co_await eng::waitForSeconds(kOpenBusySeconds);
    // The task drops its own handle as it ends, so Toggle does not try to stop a finished task.
    delay_ = {};
    OpenSettled();
}

void Lab_LightCross::OpenSettled() {
    delayPending_ = false;
    canClick = true;
    if (line_Part) line_Part->pause();
}

void Lab_LightCross::Close() {
    AudioManager::Instance()->PlaySound(SoundType::CloseLaser);
    eng::Handle<Lab_LightCross> self(this);
    // The vessel is switched off before DropAll, so it is already closed while the goods leave.
    auto closed = [self] {
        if (!self) return;
        self->canClick = true;
        if (self->vessel_Float) self->vessel_Float->SetVesselCanUse(false);
        self->DropAll();
    };
    // Without a light there is no fade to wait for, so the closing finishes at once; otherwise
    // taps would stay blocked.
    if (!light_SR) {
        closed();
        return;
    }
    tween = eng::Tweens::fade(light_SR.get(), 0, kFadeSeconds);
    tween.onComplete(closed);
}

void Lab_LightCross::DropAll() {
    Vessel* beam = vessel_Float.get();
    if (!beam) return;
    // The goods are gathered before the first one leaves, because taking them out can change the
    // child list being walked. Children A, B, C are dropped as C, B, A.
    std::vector<eng::Handle<Goods>> held;
    eng::Transform* tf = beam->transform();
    for (int i = 0; i < tf->childCount(); ++i)
        if (Goods* g = tf->child(i)->gameObject()->getComponent<Goods>(); g && g->parentVessel.get() == beam)
            held.emplace_back(g);
    const eng::Vector3 from = transform()->position();
    for (auto it = held.rbegin(); it != held.rend(); ++it) {
        if (!*it) continue;
        Goods* g = it->get();
        g->KillTweens();
        g->OutVessel();
        // OutVessel may destroy the goods, so the handle is tested again before the drop.
        if (*it) (*it)->HitVessel(eng::Vector2(from.x, from.y));
    }
    if (vessel_Float) vessel_Float->itemCount = 0;
    eng::Log::info("Lab_LightCross '" + gameObject()->path() + "': closed, " + std::to_string(held.size()) +
                   " goods dropped");
}

}  // namespace tt
