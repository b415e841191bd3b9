#pragma once
// Whole-picture operations on textures: blits through a material's effect (the source becomes the
// material's "_MainTex") and clears.
#include "engine/math/Color.h"

namespace eng {

class Material;
class Texture;

class Graphics {
public:
    // Replaces every pixel of dest with the source drawn through the material (the default sprite
    // effect when none); a missing source reads as transparent.
    static void blit(const Texture* source, Texture& dest, const Material* material = nullptr);
    static void clear(Texture& dest, const Color& colour);
};

}  // namespace eng
