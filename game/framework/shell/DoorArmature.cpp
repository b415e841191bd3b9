/*
 * Finds a door's armature and plays its opening. Callers keep the pointer from Find and pass it to
 * PlayOpen, which accepts null.
 */
#include "game/framework/shell/DoorArmature.h"

#include "engine/core/Log.h"
#include "game/framework/audio/AudioManager.h"

namespace tt {

eng::Armature* DoorArmature::Find(eng::GameObject& object, const std::string& who) {
    eng::Armature* armature = eng::Armature::findIn(&object);
    if (!armature) eng::Log::error(who + ": no armature on the object or below; the door opens unseen");
    return armature;
}

// The sound lies outside the null test, so a door without an armature is still heard opening.
void DoorArmature::PlayOpen(eng::Armature* armature, const std::string& openDoorName) {
    if (armature)
        armature->fadeIn(openDoorName, kDefaultFadeTime, 1, 0, {}, eng::FadeOutMode::SameLayerAndGroup);
    AudioManager::Instance()->PlaySound(SoundType::openDoor, false);
}

}  // namespace tt
