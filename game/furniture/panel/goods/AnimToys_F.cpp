#include "game/furniture/panel/goods/AnimToys_F.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/core/SingletonRegistry.h"

namespace tt {
namespace {
eng::ComponentRegistration<AnimToys_F> registration = [] {
    eng::ComponentRegistration<AnimToys_F> r("AnimToys_F");
    r.method("Toggle", &AnimToys_F::Toggle);
    return r;
}();
// The sound service when one is running; a toy destroyed as the engine shuts down makes none.
AudioManager* runningAudio() {
    if (!eng::Engine::exists()) return nullptr;
    auto* registry = eng::Engine::current().findService<SingletonRegistry>();
    return registry ? static_cast<AudioManager*>(registry->get(typeid(AudioManager))) : nullptr;
}

}  // namespace

void AnimToys_F::start() {
    Toys_F::start();
    if (!UAC) UAC = eng::Armature::findIn(gameObject());
    if (!UAC)
        eng::Log::warning("AnimToys_F '" + gameObject()->path() +
                          "': no armature below it; a tap only switches its sound");
    else if (animName.empty() || !UAC->hasAnimation(animName))
        eng::Log::error("AnimToys_F '" + gameObject()->path() + "': its armature has no animation \"" +
                        animName + "\"; a tap only switches its sound");
    animSubscriptions_ += MyOnTouchClick.subscribe([this] { Toggle(); });
}

void AnimToys_F::onEnable() {
    Toys_F::onEnable();
    if (isPlay) StartLoop();
}

void AnimToys_F::onDisable() {
    StopLoop();
    Toys_F::onDisable();
}

void AnimToys_F::onDestroy() {
    StopLoop();
    Toys_F::onDestroy();
}

void AnimToys_F::StartLoop() {
    // Only one loop: enabling again while the last one still plays keeps that one. A loop cut by
    // the stop of all sounds at a floor switch reads as stopped, so the return starts it anew.
    if (sourceItem.isPlaying()) return;
    sourceItem = AudioManager::Instance()->PlaySound(dragSound, true);
}

void AnimToys_F::StopLoop() {
    if (!sourceItem) return;
    if (AudioManager* audio = runningAudio()) sourceItem = audio->StopSound(sourceItem);
    sourceItem = {};
}

void AnimToys_F::Toggle() {
    const bool wasPlaying = isPlay;
    isPlay = !isPlay;
    eng::Armature* armature = UAC.get();
    const bool hasAnim = armature && !animName.empty() && armature->hasAnimation(animName);
    if (wasPlaying) {
        StopLoop();
        if (hasAnim) armature->gotoAndStopByFrame(animName, 1);
    } else {
        StartLoop();
        if (hasAnim) armature->play(animName, -1);
    }
}

}  // namespace tt
