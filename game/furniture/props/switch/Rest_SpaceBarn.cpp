/*
 * Toggles a pair of sliding doors. start() reads the doors' scene positions as their closed
 * places, finds the inside object and subscribes OpenCloseBarn to the button. From then on each
 * call flips isOpened and starts new moves. The right door leads: without it a call returns early,
 * and its completion ends a closing, while the left door is optional.
 */
#include "game/furniture/props/switch/Rest_SpaceBarn.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/core/FindHelper.h"
#include "game/framework/core/MyCollButton.h"

namespace tt {

namespace {
eng::ComponentRegistration<Rest_SpaceBarn> registration = [] {
    eng::ComponentRegistration<Rest_SpaceBarn> r("Rest_SpaceBarn");
    r.method("OpenCloseBarn", &Rest_SpaceBarn::OpenCloseBarn);
    return r;
}();
}  // namespace

void Rest_SpaceBarn::reflect(eng::FieldTable<Rest_SpaceBarn>& t) {
    t.field("leftDoor", &Rest_SpaceBarn::leftDoor)
        .field("rightDoor", &Rest_SpaceBarn::rightDoor)
        .field("left_OpenPos", &Rest_SpaceBarn::left_OpenPos)
        .field("right_OpenPos", &Rest_SpaceBarn::right_OpenPos)
        .field("duration", &Rest_SpaceBarn::duration)
        .field("isOpened", &Rest_SpaceBarn::isOpened)
        .field("openBarn_SoundType", &Rest_SpaceBarn::openBarn_SoundType)
        .field("closeBarn_SoundType", &Rest_SpaceBarn::closeBarn_SoundType)
        .field("onOpenCloseBarn", &Rest_SpaceBarn::onOpenCloseBarn);
}

void Rest_SpaceBarn::start() {
    const std::string who = "Rest_SpaceBarn '" + gameObject()->path() + "'";
    // The scene must place the doors closed even when isOpened is set, because these readings
    // become the targets of every later closing. The open places are applied only further down,
    // after both have been read.
    if (eng::Transform* l = leftDoor.get()) left_ClosePos = l->localPosition();
    if (eng::Transform* r = rightDoor.get())
        right_ClosePos = r->localPosition();
    else
        eng::Log::warning(who + ": no right door, taps do nothing");
    eng::Transform* opened = FindHelper::FindChild(transform(), "Opened");
    opened_Obj = opened ? opened->gameObject() : nullptr;
    if (!opened) eng::Log::warning(who + ": no child 'Opened'");
    SetChildCanDrag(opened_Obj.get(), isOpened);
    if (isOpened) {
        if (eng::Transform* l = leftDoor.get()) l->setLocalPosition(left_OpenPos);
        if (eng::Transform* r = rightDoor.get()) r->setLocalPosition(right_OpenPos);
    }
    if (auto* button = gameObject()->getComponent<MyCollButton>())
        click_ = button->OnMouseClick.subscribe([this] { OpenCloseBarn(); });
}

void Rest_SpaceBarn::SetChildCanDrag(eng::GameObject* obj, bool canDrag) {
    if (obj) obj->setActive(canDrag);
}

void Rest_SpaceBarn::OpenCloseBarn() {
    eng::Transform* right = rightDoor.get();
    if (!right) return;
    // Cuts off the sound of the previous move, so that quick taps do not layer the opening and
    // closing sounds.
    sourceItem = AudioManager::Instance()->StopSound(sourceItem);
    isOpened = !isOpened;
    // An interrupted closing must not reach its completion, which would hide the inside while the
    // doors are opening again.
    leftDoor_MoveTween.kill();
    rightDoor_MoveTween.kill();
    const SoundType sound = isOpened ? openBarn_SoundType : closeBarn_SoundType;
    if (sound != SoundType::none) sourceItem = AudioManager::Instance()->PlaySound(sound);
    if (isOpened) {
        onOpenCloseBarn.invoke(true);
        SetChildCanDrag(opened_Obj.get(), true);
    }
    // The move takes the full duration whatever distance is left: with 0.5, a door turned back a
    // quarter of the way along still needs 0.5 s for that quarter.
    if (eng::Transform* left = leftDoor.get())
        leftDoor_MoveTween = eng::Tweens::moveLocal(left, isOpened ? left_OpenPos : left_ClosePos, duration)
                                 .setEase(eng::Ease::OutQuad);
    rightDoor_MoveTween = eng::Tweens::moveLocal(right, isOpened ? right_OpenPos : right_ClosePos, duration)
                              .setEase(eng::Ease::OutQuad);
    if (!isOpened) {
        // The callback holds a handle instead of `this`, so a tween that finishes after the
        // component is gone does nothing.
        eng::Handle<Rest_SpaceBarn> self(this);
        rightDoor_MoveTween.onComplete([self] {
            if (!self) return;
            self->onOpenCloseBarn.invoke(false);
            self->SetChildCanDrag(self->opened_Obj.get(), false);
        });
    }
}

}  // namespace tt
