#pragma once
// What the clothes layer gives the wearers below it: whether an outfit can be drawn at all, and
// drawing an outfit on (or clearing it off) the six part renderers under a wearer. Declared here
// for the characters and bound by the clothes (ClothesPainter); while nothing is bound nobody can
// be dressed.
#include <string>

namespace tt {

class SetClothes;

class IClothesDrawer {
public:
    virtual ~IClothesDrawer() = default;
    // False (logged) when the layout has no usable record of the outfit.
    virtual bool CanDraw(const std::string& outfit) = 0;
    // Sets the slot's kind from the layout and draws the parts under the slot's object.
    virtual void Draw(SetClothes& slot, const std::string& outfit) = 0;
    // Clears the sprite of each part renderer under the slot's object.
    virtual void Clear(SetClothes& slot) = 0;
};

}  // namespace tt
