/*
 * Connects an armature and a button to the two hooks of a tap prop: clicks reach OnTap and
 * completed actions reach OnAnimComplete. A derived class clears canClick before it calls PlayBusy
 * and sets it again when its action completes; PlayBusy restores it only when nothing was started.
 */
#include "game/furniture/props/tap/ArmatureTapButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace tt {

void ArmatureTapButton::start() {
    // An armature already set is kept. Completions are subscribed on the one found here, so
    // assigning UAC later would not move the subscription.
    if (!UAC) UAC = eng::Armature::findIn(gameObject());
    if (eng::Armature* armature = UAC.get())
        subscriptions_ +=
            armature->completeEvent().subscribe([this](const std::string& name) { OnAnimComplete(name); });
    else
        eng::Log::error("tap prop '" + gameObject()->path() + "': no armature on the object or below");
    subscriptions_ += OnMouseClick.subscribe([this] { OnTap(); });
}

bool ArmatureTapButton::PlayBusy(const std::string& name, int playTimes, float fadeInSeconds) {
    eng::Armature* armature = UAC.get();
    bool started = false;
    if (!armature) {
        eng::Log::warning("tap prop '" + gameObject()->path() + "': no armature to play \"" + name + "\"");
    } else if (!armature->hasAnimation(name)) {
        eng::Log::warning("tap prop '" + gameObject()->path() + "': the armature has no \"" + name + "\"");
    } else if (!armature->gameObject()->activeInHierarchy()) {
        // An inactive armature never completes; playing it would leave the prop busy.
        eng::Log::warning("tap prop '" + gameObject()->path() + "': its armature is hidden");
    } else if (fadeInSeconds > 0.0f) {
        started =
            armature->fadeIn(name, fadeInSeconds, playTimes, 0, {}, eng::FadeOutMode::SameLayerAndGroup);
    } else {
        started = armature->play(name, playTimes);
    }
    // This also covers a play or fadeIn that returned false: no completion will follow to free the
    // button.
    if (!started) canClick = true;
    return started;
}

}  // namespace tt
