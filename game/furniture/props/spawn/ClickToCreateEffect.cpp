/*
 * Answers each OnMouseClick with a sound and then a pooled effect, through the Tap that start
 * subscribes. The sound comes first, so a prop without an effect template is still heard before
 * Tap gives up with a warning.
 */
#include "game/furniture/props/spawn/ClickToCreateEffect.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/services/EnumNames.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/core/GameObjectPool.h"

namespace tt {

namespace {
eng::ComponentRegistration<ClickToCreateEffect> registration("ClickToCreateEffect");
}  // namespace

void ClickToCreateEffect::start() {
    subscriptions_ += OnMouseClick.subscribe([this] { Tap(); });
}

void ClickToCreateEffect::Tap() {
    // A tap is kept silent only while sourceItem plays the clip named like soundType; a finished
    // sound, or one with another name, does not hold the new one back.
    if (soundType != SoundType::none &&
        !(sourceItem.isPlaying() && sourceItem.audioname() == eng::enumName(soundType).value_or("")))
        sourceItem = AudioManager::Instance()->PlaySound(soundType, false);
    if (!effect) {
        eng::Log::warning("ClickToCreateEffect '" + gameObject()->path() + "': no effect template");
        return;
    }
    const eng::Transform* point = createPoint.get();
    const eng::Vector3 at = point ? point->position() : clickPos_W;
    GameObjectPool::Instance()->CreateObject(PoolTemplate(effect).name(), effect, at,
                                             eng::Quaternion(1, 0, 0, 0));
}

}  // namespace tt
