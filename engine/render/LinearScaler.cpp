/*
 * Scales a four-channel picture bilinearly, computing just the requested window of the result. The
 * source samples and weights for the columns and for the rows are worked out once per axis; the
 * pixel loop then blends four source pixels for each output pixel in integer arithmetic.
 */
#include "engine/render/LinearScaler.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace eng {
namespace {

// For each drawn position along one axis: the two source samples and the weight of the second,
// in 1/256ths.
struct Taps {
    std::vector<int> first, second, weight;
};

Taps tapsFor(int sourceSize, int drawnSize, int from, int count, bool mirror) {
    Taps t;
    t.first.resize(static_cast<std::size_t>(count));
    t.second.resize(static_cast<std::size_t>(count));
    t.weight.resize(static_cast<std::size_t>(count));
    const double step = static_cast<double>(sourceSize) / drawnSize;
    for (int i = 0; i < count; ++i) {
        // Mirroring flips the position within the whole drawn size, not within the window, so a
        // window at the left of a mirrored picture reads the right side of the source.
        const int drawn = mirror ? drawnSize - 1 - (from + i) : from + i;
        // Maps pixel centre to pixel centre. Drawing 2 source pixels as 4 gives -0.25, 0.25, 0.75
        // and 1.25, clamped to 0, 0.25, 0.75 and 1.
        const double at = std::clamp((drawn + 0.5) * step - 0.5, 0.0, static_cast<double>(sourceSize - 1));
        const int lo = static_cast<int>(std::floor(at));
        const auto k = static_cast<std::size_t>(i);
        t.first[k] = lo;
        // The last source pixel has no neighbour, so it is paired with itself instead of reading
        // past the edge.
        t.second[k] = std::min(lo + 1, sourceSize - 1);
        // Rounding can give a full 256; the first sample then weighs 0 and the sum is still 256.
        t.weight[k] = static_cast<int>(std::lround((at - lo) * 256.0));
    }
    return t;
}

}  // namespace

Image LinearScaler::window(const Image& source, int width, int height, const SDL_Rect& window, bool mirrorX,
                           bool mirrorY) {
    if (!source.valid() || width <= 0 || height <= 0 || window.w <= 0 || window.h <= 0) return {};
    const Taps cols = tapsFor(source.width, width, window.x, window.w, mirrorX);
    const Taps rows = tapsFor(source.height, height, window.y, window.h, mirrorY);
    Image out = Image::filled(window.w, window.h);
    for (int y = 0; y < window.h; ++y) {
        const auto ky = static_cast<std::size_t>(y);
        const std::uint8_t* top = source.data(0, rows.first[ky]);
        const std::uint8_t* bottom = source.data(0, rows.second[ky]);
        const int wy = rows.weight[ky];
        std::uint8_t* d = out.data(0, y);
        for (int x = 0; x < window.w; ++x, d += 4) {
            const auto kx = static_cast<std::size_t>(x);
            const int a = cols.first[kx] * 4, b = cols.second[kx] * 4, wx = cols.weight[kx];
            for (int c = 0; c < 4; ++c) {
                const int upper = top[a + c] * (256 - wx) + top[b + c] * wx;
                const int lower = bottom[a + c] * (256 - wx) + bottom[b + c] * wx;
                // Two blends, each scaled by 256, leave 16 extra bits, and adding half of 65536
                // rounds to nearest. The largest sum, 255 * 65536 + 32768, fits a 32-bit int and
                // shifts back to 255.
                d[c] = static_cast<std::uint8_t>((upper * (256 - wy) + lower * wy + (1 << 15)) >> 16);
            }
        }
    }
    return out;
}

}  // namespace eng
