/*
 * Opens and closes a cabinet whose contents stay active behind the doors. start() finds the two
 * children, sets usable_, hooks the taps and applies the saved state; ChangeOpenClose then does
 * all the switching. Instead of hiding the contents, it changes what can be done with them: the
 * sprite, the dragging of items and the colliders of vessels follow the open state.
 */
#include "game/furniture/props/switch/OpenCloseShelf_Coll.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/core/MyCollButton.h"
#include "game/play/input/TouchItem.h"
#include "game/play/vessels/Vessel.h"

namespace tt {

namespace {
eng::ComponentRegistration<OpenCloseShelf_Coll> registration("OpenCloseShelf_Coll");
}

void OpenCloseShelf_Coll::reflect(eng::FieldTable<OpenCloseShelf_Coll>& t) {
    t.field("openShifSound", &OpenCloseShelf_Coll::openShifSound)
        .field("closeShifSound", &OpenCloseShelf_Coll::closeShifSound)
        .field("isOpened", &OpenCloseShelf_Coll::isOpened)
        .field("onOpenCloseShelf", &OpenCloseShelf_Coll::onOpenCloseShelf);
}

void OpenCloseShelf_Coll::start() {
    const std::string who = "OpenCloseShelf_Coll '" + gameObject()->path() + "'";
    looks.Find(transform(), who);
    if (!looks.complete()) {
        eng::Log::warning(who + ": needs both 'Opened' and 'Closed', taps do nothing");
        return;
    }
    // Set once both children are known and before the first ChangeOpenClose below, which would
    // otherwise return at once. Later code can use both looks without a null check because of it.
    usable_ = true;
    auto toggle = [this] { ChangeOpenClose(!isOpened, false); };
    if (auto* own = gameObject()->getComponent<MyCollButton>()) {
        clicks_ += own->OnMouseClick.subscribe(toggle);
    } else {
        for (eng::GameObject* look : {looks.opened.get(), looks.closed.get()})
            if (auto* b = look->getComponent<MyCollButton>()) clicks_ += b->OnMouseClick.subscribe(toggle);
    }
    // Brings the contents in line with the saved state: a cabinet that starts closed locks its
    // items here, without sound or event.
    ChangeOpenClose(isOpened, true);
}

void OpenCloseShelf_Coll::ChangeOpenClose(bool open, bool isInit) {
    if (!usable_) return;
    isOpened = open;
    if (!isInit) {
        const SoundType sound = open ? openShifSound : closeShifSound;
        if (sound != SoundType::none) AudioManager::Instance()->PlaySound(sound);
    }
    eng::GameObject* contents = looks.opened.get();
    // Just the doors are switched by activity. Deactivating the contents' object would take the
    // items inside it out of the scene as well.
    looks.closed->setActive(!open);
    if (auto* sr = contents->getComponent<eng::SpriteRenderer>()) sr->setEnabled(open);
    // The contents are gathered afresh at each change, so items put in or taken out since the last
    // tap are accounted for.
    for (TouchItem* item : contents->getComponentsInChildren<TouchItem>()) item->SetCanDrag(open);
    for (Vessel* vessel : contents->getComponentsInChildren<Vessel>())
        if (eng::Collider2D* c = vessel->this_Coll()) c->setEnabled(open);
    // Comes last, so listeners find the doors, items and vessels already in the new state.
    if (!isInit) onOpenCloseShelf.invoke(open);
}

}  // namespace tt
