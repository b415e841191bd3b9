/*
 * Drops a pooled coin effect and plays the coin sound for each OnMouseClick, through the Tap that
 * start subscribes. A missing template costs only the effect: Tap logs a warning and still plays
 * the sound.
 */
#include "game/furniture/props/spawn/ClickCreateDropCoin.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/core/GameObjectPool.h"

namespace tt {

namespace {
eng::ComponentRegistration<ClickCreateDropCoin> registration("ClickCreateDropCoin");
}  // namespace

void ClickCreateDropCoin::start() {
    subscriptions_ += OnMouseClick.subscribe([this] { Tap(); });
}

void ClickCreateDropCoin::Tap() {
    if (effect) {
        // The point is read at each tap, so a createPoint that moves is followed; clickPos_W is
        // used when the handle is empty.
        const eng::Transform* point = createPoint.get();
        const eng::Vector3 at = point ? point->position() : clickPos_W;
        GameObjectPool::Instance()->CreateObject(PoolTemplate(effect).name(), effect, at,
                                                 eng::Quaternion(1, 0, 0, 0));
    } else {
        eng::Log::warning("ClickCreateDropCoin '" + gameObject()->path() + "': no coin template");
    }
    // The app has no clip per coin; every coin sounds as a coin picked up.
    AudioManager::Instance()->PlaySound(SoundType::getCoin, false);
}

}  // namespace tt
