/*
 * Subscribes to the onEatFood event of the MyTitle on the same object and answers each feeding
 * with an armature animation and a delayed sound.
 */
#include "game/play/food/DragonMouthDB.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/framework/anim/PlayAnimRandomTime.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/core/DelayToInvoke.h"
#include "game/play/vessels/MyTitle.h"

namespace tt {
namespace {
eng::ComponentRegistration<DragonMouthDB> registration("DragonMouthDB");
}  // namespace

void DragonMouthDB::start() {
    MyTitle* title = gameObject()->getComponent<MyTitle>();
    if (!title) {
        eng::Log::error("DragonMouthDB '" + gameObject()->path() + "': no drop target beside it; never fed");
        return;
    }
    subscriptions_ += title->onEatFood.subscribe([this](const eng::Handle<Goods>&) { Eat(); });
}

void DragonMouthDB::Eat() {
    // A missing player costs only the animation; the sound below is still scheduled.
    if (PlayAnimRandomTime* player = playAnimRandom.get())
        player->PlayDBAmin(eatAnimName);
    else
        eng::Log::error("DragonMouthDB '" + gameObject()->path() + "': no armature player to show it eating");
    // The delay counts from the feeding, not from any point in the animation: with delayTime 0.4
    // the sound is due 0.4 seconds after Eat() runs.
    startTask(DelayToInvoke::DelayToInvokeDo(
        [] { AudioManager::Instance()->PlaySound(SoundType::CEEat, false); }, delayTime));
}

}  // namespace tt
