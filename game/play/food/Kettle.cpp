/*
 * Fills cups under the spout while the kettle is held. start() finds the child parts and
 * subscribes to the TouchItem on the same object; touch down then starts the AddWater() task and
 * touch up stops it. The water collider is enabled only between those two calls, and the task
 * samples through it.
 */
#include "game/play/food/Kettle.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/core/FindHelper.h"
#include "game/play/food/Cup.h"
#include "game/play/goods/HitSth.h"
#include "game/play/input/TouchItem.h"

namespace tt {
namespace {
eng::ComponentRegistration<Kettle> registration("Kettle");
}  // namespace

void Kettle::start() {
    const std::string who = "Kettle '" + gameObject()->path() + "'";
    eng::Transform* tf = transform();
    if (eng::Transform* drops = FindHelper::FindChild(tf, "Waterdrops")) effect = drops->gameObject();
    // Only a direct child is accepted as the spout. Without its collider the kettle can still be
    // held, but it has nothing to sample with.
    if (eng::Transform* spout = tf->find("WaterColl"); spout && spout->parent() == tf)
        water_Coll = spout->gameObject()->getComponent<eng::Collider>();
    if (!water_Coll) eng::Log::error(who + ": no collider on a child \"WaterColl\"; it fills nothing");
    SetWaterColl(false);
    tilt_ = gameObject()->getComponentInChildren<eng::TweenAnimation>(true);
    TouchItem* item = gameObject()->getComponent<TouchItem>();
    if (!item) {
        eng::Log::error(who + ": no touchable item on its object; it is never held");
        return;
    }
    subscriptions_ += item->MyOnTouchDown.subscribe([this] { OnTouchDown(); });
    subscriptions_ += item->MyOnTouchUp.subscribe([this] { OnTouchUp(); });
}

void Kettle::SetWaterColl(bool on) const {
    if (eng::Collider* coll = water_Coll.get()) coll->setEnabled(on);
}

void Kettle::OnTouchDown() {
    // Enabled before the task that looks through it is started.
    SetWaterColl(true);
    if (eng::GameObject* drops = effect.get()) drops->setActive(true);
    if (eng::TweenAnimation* tilt = tilt_.get()) tilt->restart();
    // Stopping first keeps a repeated touch down from leaving two sampling tasks running.
    stopTask(kTaskName);
    startTask(kTaskName, AddWater());
}

void Kettle::OnTouchUp() {
    if (eng::GameObject* drops = effect.get()) drops->setActive(false);
    if (eng::TweenAnimation* tilt = tilt_.get()) tilt->playBackwards();
    // Ending the task during its wait discards the first look, so a hold shorter than half a
    // second fills nothing.
    stopTask(kTaskName);
    SetWaterColl(false);
}

// After a second look the loop takes its next first look without waiting. A cup that arrives 0.2 s
// into the hold is missed at 0, seen at 0.5 and filled at 1.0 if it is still there. When the first
// look finds nothing, the second is skipped.
eng::Task Kettle::AddWater() {
    for (;;) {
        const std::vector<eng::Handle<eng::Collider>> first =
            HitSth::Instance()->_HitSthOnDrag(water_Coll.get(), foodEnums);
        canAddWater = !first.empty();
        co_await eng::waitForSeconds(kSampleSeconds);
        if (!canAddWater) continue;
        const std::vector<eng::Handle<eng::Collider>> second =
            HitSth::Instance()->_HitSthOnDrag(water_Coll.get(), foodEnums);
        for (const auto& coll : first) {
            // The handle may have emptied during the wait, so it is tested before the search and
            // the use below.
            if (!coll || std::find(second.begin(), second.end(), coll) == second.end()) continue;
            // The isEmpty test also keeps a cup from being filled again, with its sound, on each
            // later round.
            Cup* cup = coll->gameObject()->getComponent<Cup>();
            // A collider of this kind without a cup (scene data) is passed over.
            if (!cup || !cup->isEmpty || !cup->CanHold(waterName)) continue;
            AudioManager::Instance()->PlaySound(SoundType::addCoffee, false);
            // Both calls are needed: SetFull() shows the drink, and ChangeCupState() sets the flag
            // that lets the cup be drunk.
            cup->SetFull(waterName);
            cup->ChangeCupState(false);
            eng::Log::info("Kettle '" + gameObject()->name() + "': filled '" + cup->gameObject()->name() +
                           "' with " + waterName);
        }
    }
}

}  // namespace tt
