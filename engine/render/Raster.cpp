/*
 * Mixes one straight-alpha colour over an RGBA pixel in place, with shortcuts for clear or opaque
 * sources and clear targets. The 8-bit entry does opaque targets in integers and hands half-clear
 * ones to the float version.
 */
#include "engine/render/Raster.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

std::uint8_t toByte(float v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

}  // namespace

void Raster::blend(std::uint8_t* dst, const Color& src) {
    const float sa = std::clamp(src.a, 0.0f, 1.0f);
    if (sa <= 0.0f) return;
    if (sa >= 1.0f || dst[3] == 0) {
        dst[0] = toByte(src.r);
        dst[1] = toByte(src.g);
        dst[2] = toByte(src.b);
        dst[3] = toByte(sa);
        return;
    }
    const float da = dst[3] / 255.0f;
    // The result's alpha is at least sa, which is above zero here, so the divisions below hold.
    // Half-clear red over half-clear blue gives alpha 0.75 and red 0.5 / 0.75 = 0.67.
    const float oa = sa + da * (1.0f - sa);
    const float k = da * (1.0f - sa);
    dst[0] = toByte((std::clamp(src.r, 0.0f, 1.0f) * sa + dst[0] / 255.0f * k) / oa);
    dst[1] = toByte((std::clamp(src.g, 0.0f, 1.0f) * sa + dst[1] / 255.0f * k) / oa);
    dst[2] = toByte((std::clamp(src.b, 0.0f, 1.0f) * sa + dst[2] / 255.0f * k) / oa);
    dst[3] = toByte(oa);
}

void Raster::blend8(std::uint8_t* dst, const std::uint8_t* src) {
    const unsigned sa = src[3];
    if (sa == 0) return;
    if (sa == 255 || dst[3] == 0) {
        dst[0] = src[0];
        dst[1] = src[1];
        dst[2] = src[2];
        dst[3] = static_cast<std::uint8_t>(sa);
        return;
    }
    if (dst[3] == 255) {
        // Opaque target (the screen): integer "over" with rounding.
        const unsigned k = 255 - sa;
        for (int i = 0; i < 3; ++i) {
            // Divides by 255 with rounding by shifts: 200 at alpha 128 over 100 gives 38428, then
            // 150.
            const unsigned v = src[i] * sa + dst[i] * k + 128;
            dst[i] = static_cast<std::uint8_t>((v + (v >> 8)) >> 8);
        }
        return;
    }
    blend(dst, Color(src[0] / 255.0f, src[1] / 255.0f, src[2] / 255.0f, sa / 255.0f));
}

}  // namespace eng
