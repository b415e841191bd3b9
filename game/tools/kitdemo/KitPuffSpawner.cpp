/*
 * Asks the shared pool for an object at an offset from the spawner, under its transform, and logs
 * whether it differs from the one handed out before.
 */
#include "game/tools/kitdemo/KitPuffSpawner.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/framework/core/GameObjectPool.h"

namespace tt::kitdemo {

namespace {
eng::ComponentRegistration<KitPuffSpawner> registration =
    eng::ComponentRegistration<KitPuffSpawner>("KitPuffSpawner").method("Spawn", &KitPuffSpawner::Spawn);
}

void KitPuffSpawner::Spawn() {
    if (!puff) {
        eng::Log::warning("KitPuffSpawner on '" + gameObject()->name() + "': no puff template");
        return;
    }
    eng::GameObject* made = GameObjectPool::Instance()->CreateObject(
        "kit-puff", *puff, transform()->position() + offset, eng::Quaternion(1, 0, 0, 0), transform());
    // The comparison must come before last_ is overwritten, or the new object would be compared
    // with itself.
    const bool fresh = made && made != last_.get();
    last_ = made;
    eng::Log::info(std::string("kit dandelion: ") + (fresh ? "a new puff" : "the same puff"));
}

}  // namespace tt::kitdemo
