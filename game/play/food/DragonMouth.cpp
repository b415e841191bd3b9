/*
 * Subscribes to the onEatFood event of the MyTitle on the same object and answers each feeding
 * with a sound and, where a smoke template exists, a puff of smoke.
 */
#include "game/play/food/DragonMouth.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/core/GameObjectPool.h"
#include "game/framework/shell/MyGlobal.h"
#include "game/play/vessels/MyTitle.h"

namespace tt {
namespace {
eng::ComponentRegistration<DragonMouth> registration("DragonMouth");
}  // namespace

void DragonMouth::start() {
    MyTitle* title = gameObject()->getComponent<MyTitle>();
    if (!title) {
        eng::Log::error("DragonMouth '" + gameObject()->path() + "': no drop target beside it; never fed");
        return;
    }
    // The eaten item is ignored, so the reaction is the same for all food.
    subscriptions_ += title->onEatFood.subscribe([this](const eng::Handle<Goods>&) { Eat(); });
}

void DragonMouth::Eat() {
    eng::Log::info("DragonMouth '" + gameObject()->path() + "': fed");
    AudioManager::Instance()->PlaySound(SoundType::CEEat, false);
    // The object's own position is the fallback. A 3D collider's centre is preferred, then a 2D
    // collider's, so the puff appears in the middle of the shape even where the pivot lies
    // elsewhere.
    eng::Vector3 at = transform()->position();
    if (const auto* coll = gameObject()->getComponent<eng::Collider>())
        at = coll->bounds().center;
    else if (const auto* coll2 = gameObject()->getComponent<eng::Collider2D>())
        at = coll2->bounds().center;
    MyGlobal* global = MyGlobal::Instance();
    if (const auto smoke = global->Smoke_Food())
        GameObjectPool::Instance()->CreateObject(smoke, at, global->ActiveScene_Tf());
}

}  // namespace tt
