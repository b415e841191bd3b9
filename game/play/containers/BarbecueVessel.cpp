#include "game/play/containers/BarbecueVessel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/core/EnumHelper.h"
#include "game/framework/core/GameObjectPool.h"
#include "game/framework/shell/Effect.h"
#include "game/framework/shell/MyGlobal.h"
#include "game/play/food/Food.h"

namespace tt {
namespace {
eng::ComponentRegistration<BarbecueVessel> registration("BarbecueVessel");
}  // namespace

std::string BarbecueVessel::SmokeCopyName() {
    auto smoke = MyGlobal::Instance()->HotSmoke_Effect();
    if (!smoke) return {};
    std::string name = PoolTemplate(smoke).name();
    if (auto slash = name.rfind('/'); slash != std::string::npos) name = name.substr(slash + 1);
    return name + "(Clone)";
}

void BarbecueVessel::start() {
    MyTitle::start();
    onChildAdded.addListener([this](const eng::Handle<Goods>& item) {
        if (item) ChildAdded(item.get());
    });
    onChildRemoved.addListener([this](const eng::Handle<Goods>&) { ChildRemoved(); });
}

bool BarbecueVessel::LoopPlays() const {
    return sourceItem.isPlaying() && sourceItem.audioname() == eng::enumName(soundType).value_or("");
}

void BarbecueVessel::ChildAdded(Goods* item) {
    if (dynamic_cast<Food*>(item)) PutSmokeOn(item);
    // A scene switch stops every sound: a handle that no longer plays this loop starts a new one.
    if (!LoopPlays() && soundType != SoundType::none)
        sourceItem = AudioManager::Instance()->PlaySound(soundType, true);
}

void BarbecueVessel::ChildRemoved() {
    if (itemCount > 0) return;
    if (LoopPlays()) AudioManager::Instance()->StopSound(sourceItem);
    sourceItem = {};
}

void BarbecueVessel::PutSmokeOn(Goods* item) {
    const std::string copyName = SmokeCopyName();
    if (copyName.empty()) return;  // the template's absence is logged where it is loaded
    eng::Transform* tf = item->transform();
    // Only a live copy counts: the pool takes a copy back by switching it off where it stands.
    for (int i = 0; i < tf->childCount(); ++i) {
        eng::GameObject* child = tf->child(i)->gameObject();
        if (child->name() == copyName && child->activeSelf()) return;
    }
    const eng::Collider* coll = item->this_Coll();
    const eng::Vector3 at = coll ? coll->bounds().center : tf->position();
    auto smokeTemplate = MyGlobal::Instance()->HotSmoke_Effect();
    eng::GameObject* smoke = GameObjectPool::Instance()->CreateObject(
        PoolTemplate(smokeTemplate).name(), PoolTemplate(smokeTemplate), at, eng::Quaternion(1, 0, 0, 0), tf);
    if (!smoke) return;
    // The template's own timer would take it away after a second; here it stays until the food
    // respawns.
    if (Effect* timed = smoke->getComponent<Effect>()) timed->StopTimer();
    eng::Log::info("BarbecueVessel '" + gameObject()->path() + "': hot smoke on '" +
                   item->gameObject()->name() + "'");
    auto* food = static_cast<Food*>(item);
    eng::Handle<eng::GameObject> smokeHandle(smoke);
    eng::Handle<Food> owner(food);
    food->onFoodRebuild.addListener([smokeHandle, owner](const eng::Handle<Food>&) {
        eng::GameObject* s = smokeHandle.get();
        // The pool may have handed this copy to another food since.
        if (!s || !owner || s->transform()->parent() != owner->transform()) return;
        GameObjectPool::Instance()->MyDestory(s);
    });
}

}  // namespace tt
