/*
 * Blends float colours, converts them to and from 8-bit channels and parses hex colour text.
 * Parsing builds a Color32 first and then uses fromColor32, so parsed channels are exact multiples
 * of 1/255.
 */
#include "engine/math/Color.h"

#include <cmath>
#include <optional>

#include "engine/math/Mathf.h"

namespace eng {

namespace {
std::uint8_t toByte(float channel) {
    // NaN clamps to 0 rather than reaching the float-to-int conversion.
    const float clamped = channel > 0.0f ? (channel < 1.0f ? channel : 1.0f) : 0.0f;
    // Rounding, not truncating, lets a byte survive the trip through float and back. A channel of
    // 0.5 becomes 127.5 and rounds to 128.
    return static_cast<std::uint8_t>(std::lround(clamped * 255.0f));
}

std::optional<int> hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

// Reads two characters, so the caller must ensure that at + 1 is inside text. "1F" gives 1 * 16 +
// 15 = 31.
std::optional<std::uint8_t> hexByte(std::string_view text, std::size_t at) {
    const auto high = hexDigit(text[at]);
    const auto low = hexDigit(text[at + 1]);
    if (!high || !low) return std::nullopt;
    return static_cast<std::uint8_t>(*high * 16 + *low);
}
}  // namespace

Color Color::lerp(const Color& a, const Color& b, float t) {
    return lerpUnclamped(a, b, Mathf::clamp01(t));
}

// A t outside [0, 1] extrapolates, so channels may leave the nominal range.
Color Color::lerpUnclamped(const Color& a, const Color& b, float t) {
    return {std::lerp(a.r, b.r, t), std::lerp(a.g, b.g, t), std::lerp(a.b, b.b, t), std::lerp(a.a, b.a, t)};
}

Color Color::fromColor32(const Color32& c) {
    return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}

Color32 Color::toColor32() const {
    return {toByte(r), toByte(g), toByte(b), toByte(a)};
}

bool Color::tryParseHex(std::string_view text, Color& out) {
    // Checking the length first also makes text[0] valid for empty input.
    if (text.size() != 7 && text.size() != 9) return false;
    if (text[0] != '#') return false;
    // Opaque alpha stays in place when the text has only six digits.
    Color32 parsed(0, 0, 0, 255);
    std::uint8_t* channels[] = {&parsed.r, &parsed.g, &parsed.b, &parsed.a};
    // Seven characters give 3 channels and nine give 4, so the loop stays within both channels and
    // text.
    const std::size_t count = (text.size() - 1) / 2;
    for (std::size_t i = 0; i < count; ++i) {
        const auto byte = hexByte(text, 1 + i * 2);
        if (!byte) return false;
        *channels[i] = *byte;
    }
    out = fromColor32(parsed);
    return true;
}

}  // namespace eng
