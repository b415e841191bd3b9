#pragma once
// The steps that floor clothes, the dragged outfit and the holders share: taking floor clothes
// from the pool, dressing a wearer (its old outfit drops beside it as floor clothes, toward the
// middle of the room, and a character smiles), and handing a holder's outfit to the finger that
// touched it.
#include <string>

#include "engine/math/Vector.h"

namespace tt {

class SetClothes;
class TouchItem;
class UndressedClothes;

class ClothesSwap {
public:
    // Where used clothes wait, out of sight, before the pool takes them back.
    static constexpr eng::Vector3 kParkedAt{0.0f, 15.0f, 0.0f};
    // How far the old outfit drops from its wearer toward x = 0.
    static constexpr float kDropAside = 1.0f;
    // Seconds a dressed character smiles.
    static constexpr float kSmileSeconds = 1.0f;

    // Whether the layout can draw the outfit (an empty name: no).
    static bool Drawable(const std::string& outfit);
    // Floor clothes showing `outfit` at `position` under the active scene; nullptr (logged) when
    // there is no template.
    static UndressedClothes* TakeFloorClothes(const std::string& outfit, eng::Vector3 position);
    // Dresses `wearer` in `outfit` (which must be drawable): a worn outfit drops beside it first,
    // past a full seat it sits in; a character hears the change again, smiles for a second
    // unless it sleeps or is made up, and forgets the clothes over its body.
    static void Dress(SetClothes& wearer, const std::string& outfit);
    // A holder's touch: floor clothes of its outfit take over the finger and the holder is
    // undressed (nullptr when it shows nothing drawable or has no slot). Either way the holder lets go of the
    // finger; with nothing handed out the press stops counting.
    static UndressedClothes* HandOut(TouchItem& holder, SetClothes* slot);
};

}  // namespace tt
