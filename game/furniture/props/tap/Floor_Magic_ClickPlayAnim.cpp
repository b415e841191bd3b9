/*
 * Adds a press reaction to a panel toy: a press starts the sound and "dj1", and the armature's
 * completion event leads back to the looping "mo". No busy flag is kept, so a press during the
 * action starts both again.
 */
#include "game/furniture/props/tap/Floor_Magic_ClickPlayAnim.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/services/EnumNames.h"
#include "game/framework/audio/AudioManager.h"

namespace tt {

namespace {
eng::ComponentRegistration<Floor_Magic_ClickPlayAnim> registration("Floor_Magic_ClickPlayAnim");
}  // namespace

void Floor_Magic_ClickPlayAnim::start() {
    Toys_F::start();
    if (!UAC) UAC = eng::Armature::findIn(gameObject());
    if (eng::Armature* armature = UAC.get())
        subscriptions_ += armature->completeEvent().subscribe([this](const std::string& name) {
            if (name != "dj1") return;
            if (eng::Armature* a = UAC.get()) a->play("mo", -1);
        });
    else
        eng::Log::error("Floor_Magic_ClickPlayAnim '" + gameObject()->path() + "': no armature below it");
    subscriptions_ += MyOnTouchDown.subscribe([this] { OnPress(); });
}

void Floor_Magic_ClickPlayAnim::OnPress() {
    if (soundType != SoundType::none) {
        // The held sound is stopped only while it is still playing this toy's clip; under any
        // other name it is left alone and just the handle is replaced.
        if (sourceItem.isPlaying() && sourceItem.audioname() == eng::enumName(soundType).value_or(""))
            sourceItem = AudioManager::Instance()->StopSound(sourceItem);
        sourceItem = AudioManager::Instance()->PlaySound(soundType, false);
    }
    // An armature without "dj1" still lets the press play its sound.
    if (eng::Armature* armature = UAC.get(); armature && armature->hasAnimation("dj1"))
        armature->play("dj1", 1);
}

}  // namespace tt
