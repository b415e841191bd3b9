/*
 * Turns a character's drop into the doorway into one scene switch. A child added to the vessel
 * raises onChildAdded, and OnCharacterIn turns away whatever is no character, comes during a
 * switch or finds no DoorType. Otherwise it marks the character and asks DoorType::GoIn; once that
 * accepts, a delayed step releases the character from the door and then puts it into the tray.
 */
#include "game/play/characters/tray/DragInDoor.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/framework/core/CoroutineUtils.h"
#include "game/framework/core/DelayToInvoke.h"
#include "game/framework/shell/DontDestory.h"
#include "game/framework/shell/DoorType.h"
#include "game/play/characters/Character.h"

namespace tt {
namespace {
eng::ComponentRegistration<DragInDoor> registration("DragInDoor");
}  // namespace

void DragInDoor::Reset() {
    putInEase = eng::Ease::Unset;
    Mytitle = _MyTitleEnum::door;
    onlyInclude = true;
}

void DragInDoor::start() {
    doorSubscriptions_ += onChildAdded.subscribe([this](const eng::Handle<Goods>& item) {
        if (Goods* g = item.get()) OnCharacterIn(g);
    });
}

void DragInDoor::OnCharacterIn(Goods* item) {
    const std::string who = "DragInDoor '" + gameObject()->path() + "'";
    auto* chara = dynamic_cast<Character*>(item);
    if (!chara) {
        eng::Log::error(who + ": '" + item->gameObject()->name() +
                        "' is no character; it stays in the doorway");
        return;
    }
    // The forced release of held items runs inside the switch call; a second character let go
    // over this door then must not start a second switch. It stays in the doorway and goes to the
    // tray with the room's other characters.
    if (DontDestory::Instance()->IsSwitching()) {
        eng::Log::info(who + ": '" + chara->gameObject()->name() + "' came in while a switch runs; it stays");
        return;
    }
    const DoorType* door = gameObject()->getComponent<DoorType>();
    if (!door) {
        eng::Log::error(who + ": no DoorType names the scene behind it; '" + chara->gameObject()->name() +
                        "' stays in the doorway");
        return;
    }
    // Set ahead of GoIn, so that whatever runs inside that call already sees the mark; a refused
    // switch takes it back.
    chara->isThroughDoor = true;
    if (!DoorType::GoIn(door->nextSceneNameType, who)) {
        chara->isThroughDoor = false;
        return;
    }
    // Handles, because either object may be gone when the delay ends. Without the character the
    // step does nothing; without the door the character still goes into the tray.
    eng::Handle<Character> passing(chara);
    eng::Handle<DragInDoor> self(this);
    CoroutineUtils::StartCoroutine_z(DelayToInvoke::DelayToInvokeDo(
        [passing, self] {
            Character* c = passing.get();
            if (!c) return;
            if (DragInDoor* d = self.get()) d->HandOver(c);
            c->PutInBanShi();
        },
        kToTraySeconds));
}

void DragInDoor::HandOver(Character* chara) {
    // If the character has moved to another vessel or to none during the delay, the count and its
    // vessel records stay untouched.
    if (chara->parentVessel.get() != this) return;
    itemCount = std::max(itemCount - 1, 0);
    chara->parentVessel = nullptr;
    chara->wasInVessels.clear();
}

}  // namespace tt
