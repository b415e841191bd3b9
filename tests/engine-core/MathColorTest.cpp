// Color and Color32: hex parsing (good and bad input), 8-bit conversion, lerp.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/math/Color.h"

using eng::Color;
using eng::Color32;

// Feeds hex strings, byte values and blend factors to Color and compares the results with known
// colours. Parsed colours are compared after toColor32, so the hex cases lean on the conversion
// that the 256-value round trip covers by itself. The parser reports through its return value and
// an out-parameter, which most checks preload with a known colour so that a missing or unwanted
// write shows.
TEST(MathColor, ParsesHexColours) {
    struct Case {
        const char* text;
        Color32 expected;
    };
    const Case cases[] = {
        {"#FF0000", {255, 0, 0, 255}},        {"#00ff0080", {0, 255, 0, 128}},
        {"#12AbCd", {0x12, 0xAB, 0xCD, 255}}, {"#00000000", {0, 0, 0, 0}},
        {"#FFFFFFFF", {255, 255, 255, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Color parsed = Color::magenta;
        ASSERT_TRUE(Color::tryParseHex(c.text, parsed));
        EXPECT_EQ(parsed.toColor32(), c.expected);
    }
    Color red;
    ASSERT_TRUE(Color::tryParseHex("#ff0000", red));
    EXPECT_EQ(red, Color::red);
}

TEST(MathColor, RejectsBadHexAndKeepsTheFallback) {
    // Kept as std::string because the last entry has a NUL inside. Its explicit length of 7 gives
    // the right length for #RRGGBB, while a plain C string would end after three characters.
    const std::string bad[] = {
        "",
        "#",
        "FF0000",
        "#FF000",
        "#FF0000F",
        "#FF00000000",
        " #FF0000",
        "#FF0000 ",
        "#GG0000",
        "#FF 000",
        "#-F0000",
        "#0x0000",
        "##FF0000",
        std::string("#FF\0"
                    "000",
                    7),
    };
    for (const std::string& text : bad) {
        SCOPED_TRACE("\"" + text + "\"");
        Color out = Color::cyan;
        EXPECT_FALSE(Color::tryParseHex(text, out));
        // A failed parse must leave the output alone, so a caller can preload its fallback.
        EXPECT_EQ(out, Color::cyan);
    }
}

TEST(MathColor, EightBitConversion) {
    for (int v = 0; v < 256; ++v) {
        const auto byte = static_cast<std::uint8_t>(v);
        const Color32 c(byte, byte, byte, byte);
        ASSERT_EQ(Color::fromColor32(c).toColor32(), c) << v;
    }
    // Out-of-range and NaN channels clamp rather than wrap or hit undefined conversion.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // 0.5 * 255 is 127.5 and must round up to 128; truncation would give 127. NaN becomes 0.
    EXPECT_EQ(Color(1.5f, -1.0f, 0.5f, nan).toColor32(), Color32(255, 0, 128, 0));
    EXPECT_EQ(Color::fromColor32(Color32(255, 255, 255, 255)), Color::white);
}

TEST(MathColor, LerpAndConstants) {
    EXPECT_EQ(Color::lerp(Color::black, Color::white, 1.0f), Color::white);
    EXPECT_EQ(Color::lerp(Color::black, Color::white, 0.0f), Color::black);
    EXPECT_EQ(Color::lerp(Color::black, Color::white, 2.0f), Color::white);
    const Color half = Color::lerp(Color::clear, Color::red, 0.5f);
    EXPECT_FLOAT_EQ(half.r, 0.5f);
    // Alpha blends like the other channels: halfway from 0 to 1.
    EXPECT_FLOAT_EQ(half.a, 0.5f);
    EXPECT_EQ(Color::clear.a, 0.0f);
    EXPECT_EQ(Color().a, 1.0f);
    EXPECT_EQ(Color::white * Color::red, Color::red);
}
