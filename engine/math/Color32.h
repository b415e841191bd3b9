#pragma once
// A colour as four 8-bit channels, the form of pixel data and of colours written in content.
// Convert with Color::fromColor32 / Color::toColor32.
#include <cstdint>

namespace eng {

struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha)
        : r(red), g(green), b(blue), a(alpha) {}

    friend constexpr bool operator==(const Color32&, const Color32&) = default;
};

}  // namespace eng
