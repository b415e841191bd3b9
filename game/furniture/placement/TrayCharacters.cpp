/*
 * Answers each query from the live scene and keeps no state of its own: OutOfTray walks the active
 * room's characters, inactive ones included, and PutIn hands the move over to the character
 * itself.
 */
#include "game/furniture/placement/TrayCharacters.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/framework/shell/MyGlobal.h"
#include "game/play/characters/Character.h"

namespace tt {

std::vector<Character*> TrayCharacters::OutOfTray() {
    std::vector<Character*> out;
    // With no active room the result is an empty list.
    eng::Transform* room = MyGlobal::Instance()->ActiveScene_Tf();
    if (!room) return out;
    for (Character* character : room->gameObject()->getComponentsInChildren<Character>(true))
        if (!character->InStrip()) out.push_back(character);
    return out;
}

void TrayCharacters::CloseTray(float /*duration*/, float /*delay*/) {}

void TrayCharacters::SetOpenButtonInteractable(bool /*interactable*/) {}

void TrayCharacters::PutIn(Character& character) {
    character.PutInBanShi();
}

}  // namespace tt
