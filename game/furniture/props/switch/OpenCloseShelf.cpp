/*
 * Toggles a cupboard between its two looks and tells listeners about it. A tap enters at
 * ChangeState, which plays the sound, lets ChangeOpenClose store and show the state, and then
 * raises the event. The start goes through Init instead, which reaches ChangeOpenClose directly
 * and so makes no sound and raises no event.
 */
#include "game/furniture/props/switch/OpenCloseShelf.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/core/MyCollButton.h"

namespace tt {

namespace {
eng::ComponentRegistration<OpenCloseShelf> registration("OpenCloseShelf");
}

void OpenCloseShelf::reflect(eng::FieldTable<OpenCloseShelf>& t) {
    t.field("isOpened", &OpenCloseShelf::isOpened)
        .field("onOpenCloseShelf", &OpenCloseShelf::onOpenCloseShelf)
        .field("openShlf_Sound", &OpenCloseShelf::openShlf_Sound)
        .field("closeShlf_Sound", &OpenCloseShelf::closeShlf_Sound);
}

void OpenCloseShelf::start() {
    const std::string who = "OpenCloseShelf '" + gameObject()->path() + "'";
    looks.Find(transform(), who);
    // The state is read at the tap, not at subscription, so one callback serves both directions
    // and any of the buttons.
    auto toggle = [this] { ChangeState(!isOpened); };
    if (auto* own = gameObject()->getComponent<MyCollButton>()) {
        clicks_ += own->OnMouseClick.subscribe(toggle);
    } else {
        int buttons = 0;
        // Both looks are hooked, since the one on show changes with the state. Either may be
        // missing or have no button; the warning comes when neither gives one.
        for (eng::GameObject* look : {looks.opened.get(), looks.closed.get()})
            if (auto* b = look ? look->getComponent<MyCollButton>() : nullptr) {
                clicks_ += b->OnMouseClick.subscribe(toggle);
                ++buttons;
            }
        if (buttons == 0) eng::Log::warning(who + ": no MyCollButton on it or its looks, taps do nothing");
    }
    Init(isOpened);
}

void OpenCloseShelf::ChangeState(bool open) {
    const SoundType sound = open ? openShlf_Sound : closeShlf_Sound;
    if (sound != SoundType::none) AudioManager::Instance()->PlaySound(sound);
    ChangeOpenClose(open);
    // Raised after the state is stored, so a listener that reads isOpened sees the same value as
    // the argument.
    onOpenCloseShelf.invoke(open);
}

void OpenCloseShelf::Init(bool open) {
    ChangeOpenClose(open);
}

void OpenCloseShelf::ChangeOpenClose(bool open) {
    isOpened = open;
    looks.Show(open);
}

}  // namespace tt
