#pragma once
// What the furniture code asks of the character tray: the characters outside it, in the order they
// left it, closing it, its open button, and putting a character back in. Until the tray itself
// stands, the characters outside it are those of the active room that are not in the tray strip.
#include <vector>

namespace tt {

class Character;

class TrayCharacters {
public:
    static std::vector<Character*> OutOfTray();
    static void CloseTray(float duration, float delay);
    static void SetOpenButtonInteractable(bool interactable);
    static void PutIn(Character& character);
};

}  // namespace tt
