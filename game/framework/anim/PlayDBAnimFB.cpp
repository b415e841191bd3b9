#include "game/framework/anim/PlayDBAnimFB.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/framework/anim/GotoAndPlayByProgress_BACK.h"
#include "game/play/input/TouchItem.h"

namespace tt {

namespace {
eng::ComponentRegistration<PlayDBAnimFB> registration = [] {
    eng::ComponentRegistration<PlayDBAnimFB> r("PlayDBAnimFB");
    r.method("PlayDBAmin", &PlayDBAnimFB::PlayDBAmin);
    return r;
}();
}  // namespace

void PlayDBAnimFB::reflect(eng::FieldTable<PlayDBAnimFB>& t) {
    t.field("startAnimName", &PlayDBAnimFB::startAnimName)
        .field("animName", &PlayDBAnimFB::animName)
        .field("isForword", &PlayDBAnimFB::isForword)
        .field("onAnimFinished", &PlayDBAnimFB::onAnimFinished);
}

void PlayDBAnimFB::start() {
    eng::Armature* armature = eng::Armature::findIn(gameObject());
    UAC = armature;
    if (armature) {
        subscriptions_ += armature->completeEvent().subscribe([this](const std::string&) { onComplete(); });
        if (startAnimName.empty()) startAnimName = armature->lastAnimationName();
        if (!startAnimName.empty()) armature->fadeIn(startAnimName, 0.2f, -1);
    } else {
        eng::Log::error("PlayDBAnimFB '" + gameObject()->path() + "': no armature on the object or below");
    }
    if (auto* touch = gameObject()->getComponent<TouchItem>())
        subscriptions_ += touch->MyOnTouchClick.subscribe([this] { PlayDBAmin(); });
    else
        eng::Log::error("PlayDBAnimFB '" + gameObject()->path() + "': the object carries no TouchItem");
}

void PlayDBAnimFB::PlayDBAmin() {
    if (!isPlayDone) return;
    eng::Armature* armature = UAC.get();
    if (!armature) return;
    // A play that could not start would never complete and leave the prop dead to taps.
    if (!armature->hasAnimation(animName)) {
        eng::Log::warning("PlayDBAnimFB '" + gameObject()->path() + "': the armature has no animation '" +
                          animName + "'");
        return;
    }
    isPlayDone = false;
    armature->stop();
    if (isForword)
        armature->fadeIn(animName, 0.2f, 1);
    else
        GotoAndPlayByProgress_BACK(*armature, animName, 1, 1);
    isForword = !isForword;
}

// The play counts as running while its end is reported: a listener that asks for the next play
// from inside the report is refused, and the next tap plays it.
void PlayDBAnimFB::onComplete() {
    eng::Handle<PlayDBAnimFB> self(this);
    onAnimFinished.invoke(isForword);
    if (self) isPlayDone = true;
}

}  // namespace tt
