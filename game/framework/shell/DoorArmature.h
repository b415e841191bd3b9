#pragma once
// What the animated doors share: finding their armature and opening it (the open animation once,
// fading out the animations of its layer and group, and the door sound).
#include <string>

#include "engine/anim/Armature.h"
#include "engine/core/GameObject.h"

namespace tt {

class DoorArmature {
public:
    // The runtime's default fade: no cross-fade.
    static constexpr float kDefaultFadeTime = -1.0f;

    // The first armature on the object or below it; nullptr, with a log line naming `who`, when
    // there is none (the door then opens and passes without an animation).
    static eng::Armature* Find(eng::GameObject& object, const std::string& who);
    // Plays `openDoorName` once on the armature (when there is one) and the door sound.
    static void PlayOpen(eng::Armature* armature, const std::string& openDoorName);
};

}  // namespace tt
