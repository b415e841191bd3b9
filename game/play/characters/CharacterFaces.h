#pragma once
// The short smile a character gives when a slot of its takes something (a hand, the head): 1 s of
// `xiao`, then `moren`, left out while it sleeps (and, for hands, while it is made up). Slots of a
// figure have no character and no face.
namespace tt {

class Character;

class CharacterFaces {
public:
    static constexpr float kSmileSeconds = 1.0f;

    static void SmileUnlessBusy(Character* chara, bool skipMadeUp);
};

}  // namespace tt
