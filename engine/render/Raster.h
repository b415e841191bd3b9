#pragma once
// Pixel blending for pictures built on the CPU (text lines, sprite descriptors, baked effect
// variants): straight-alpha "over" of one colour onto a pixel of an RGBA picture.
#include <cstdint>

#include "engine/math/Color.h"

namespace eng {

class Raster {
public:
    // Blends one straight-alpha colour over a target pixel (row 0 is the top of the image).
    static void blend(std::uint8_t* dst, const Color& src);
    // The same for 8-bit pixels.
    static void blend8(std::uint8_t* dst, const std::uint8_t* src);
};

}  // namespace eng
