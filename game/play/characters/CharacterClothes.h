#pragma once
// A character's dress and undress handlers on its outfit slot: the clothes layer draws or clears
// the outfit's parts, and a dressing shows the change-clothes effect on the character.
namespace tt {

class Character;
class SetClothes;

class CharacterClothes {
public:
    static void Bind(Character& character, SetClothes& slot);
};

}  // namespace tt
