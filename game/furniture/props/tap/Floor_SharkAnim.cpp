/*
 * Alternates two tap actions by isShowed. While it is false a tap plays "dj_1", whose completion
 * loops "hd" and sets the flag; while it is true a tap plays the sound and "dj", after which the
 * flag stays false.
 */
#include "game/furniture/props/tap/Floor_SharkAnim.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "game/framework/audio/AudioManager.h"

namespace tt {

namespace {
eng::ComponentRegistration<Floor_SharkAnim> registration("Floor_SharkAnim");
}  // namespace

void Floor_SharkAnim::start() {
    // The armature on the shark's own object.
    if (!UAC) UAC = gameObject()->getComponent<eng::Armature>();
    // Called after UAC is set, since the base searches for an armature only when none is set and
    // subscribes to the one it has.
    ArmatureTapButton::start();
    if (eng::Armature* armature = UAC.get(); armature && armature->hasAnimation("dj_1"))
        armature->gotoAndStopByProgress("dj_1", 0.0f);
}

void Floor_SharkAnim::OnTap() {
    canClick = false;
    if (isShowed) {
        AudioManager::Instance()->PlaySound(SoundType::shark, false);
        PlayBusy("dj", 1);
    } else {
        PlayBusy("dj_1", 1);
    }
    // Cleared on both paths, so only a completed "dj_1" can make the next tap play "dj".
    isShowed = false;
}

void Floor_SharkAnim::OnAnimComplete(const std::string& name) {
    if (name == "dj_1") {
        if (eng::Armature* armature = UAC.get()) armature->play("hd", -1);
        canClick = true;
        isShowed = true;
    } else if (name == "dj") {
        canClick = true;
        isShowed = false;
    }
}

}  // namespace tt
