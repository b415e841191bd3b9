/*
 * Drives a lamp's armature through transitions and resting animations. PlayDBAmin() starts the
 * transition and flips isOpen, and the armature's completion event brings OnComplete(), which
 * picks the resting animation from the flag as it then stands. start() subscribes to that event
 * before it plays anything, so the end of the start animation leads into the same cycle. Names are
 * checked through has() before they are played.
 */
#include "game/furniture/props/switch/OpenLightDB.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/framework/anim/GotoAndPlayByProgress_BACK.h"
#include "game/framework/core/MyCollButton.h"
#include "game/framework/shell/MyGlobalLight.h"

namespace tt {

namespace {
eng::ComponentRegistration<OpenLightDB> registration = [] {
    eng::ComponentRegistration<OpenLightDB> r("OpenLightDB");
    r.method("PlayDBAmin", &OpenLightDB::PlayDBAmin);
    return r;
}();
}  // namespace

void OpenLightDB::reflect(eng::FieldTable<OpenLightDB>& t) {
    t.field("startAnimName", &OpenLightDB::startAnimName)
        .field("toOpenName", &OpenLightDB::toOpenName)
        .field("openedName", &OpenLightDB::openedName)
        .field("toCloseName", &OpenLightDB::toCloseName)
        .field("closedName", &OpenLightDB::closedName)
        .field("isOpenBackPlay", &OpenLightDB::isOpenBackPlay)
        .field("isCloseBackPlay", &OpenLightDB::isCloseBackPlay)
        .field("isOpen", &OpenLightDB::isOpen);
}

bool OpenLightDB::has(const std::string& name) {
    eng::Armature* arm = UAC.get();
    if (arm && !name.empty() && arm->hasAnimation(name)) return true;
    // The set's insert reports whether the name is new, which keeps a resting animation that is
    // asked for again and again from filling the log. An empty name counts as missing too.
    if (missing_.insert(name).second)
        eng::Log::warning("OpenLightDB '" + gameObject()->path() + "': no animation '" + name + "', skipped");
    return false;
}

void OpenLightDB::start() {
    UAC = eng::Armature::findIn(gameObject());
    eng::Armature* arm = UAC.get();
    if (!arm) {
        eng::Log::warning("OpenLightDB '" + gameObject()->path() + "': no armature, taps do nothing");
        return;
    }
    complete_ = arm->completeEvent().subscribe([this](const std::string&) { OnComplete(); });
    // With no name set, the last animation in the armature's list is taken.
    if (startAnimName.empty()) {
        const auto names = arm->animationNames();
        if (!names.empty()) startAnimName = names.back();
    }
    if (has(startAnimName)) arm->fadeIn(startAnimName, kFade);
    if (auto* button = gameObject()->getComponent<MyCollButton>())
        click_ = button->OnMouseClick.subscribe([this] { PlayDBAmin(); });
    else
        eng::Log::warning("OpenLightDB '" + gameObject()->path() + "': no MyCollButton on its object");
}

void OpenLightDB::PlayDBAmin() {
    eng::Armature* arm = UAC.get();
    if (!arm) return;
    // isOpen still holds the old state here: true means the lamp is about to close, so the room
    // goes a step darker. Moving the flip above this line would reverse the step and the choice of
    // animation.
    MyGlobalLight::Instance()->ChangeLight(isOpen, 1);
    const std::string& name = isOpen ? toCloseName : toOpenName;
    const bool backward = isOpen ? isCloseBackPlay : isOpenBackPlay;
    if (has(name)) {
        if (backward)
            GotoAndPlayByProgress_BACK(*arm, name, 1, 1);
        else
            arm->play(name, 1);
    }
    // Flips even when the transition is missing, so the darkness steps keep alternating with the
    // taps.
    isOpen = !isOpen;
}

void OpenLightDB::OnComplete() {
    eng::Armature* arm = UAC.get();
    if (!arm) return;
    if (isOpen) {
        // Played once rather than looped: its own completion calls OnComplete() again, which
        // repeats it while the lamp stays open.
        if (has(openedName)) arm->fadeIn(openedName, kFade, 1);
    } else if (!closedName.empty()) {
        // A closedName that is set but absent from the armature is just skipped; the frozen frame
        // below is for an empty closedName.
        if (has(closedName)) arm->play(closedName, 1);
    } else if (has(toOpenName)) {
        eng::AnimationConfig frozen;
        frozen.name = toOpenName;
        // Zero time scale at position 0 holds the first frame of the opening transition, which
        // serves as the closed look.
        frozen.timeScale = 0;
        frozen.position = 0;
        arm->play(frozen);
    }
}

}  // namespace tt
