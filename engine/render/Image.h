#pragma once
// A plain RGBA8 picture in memory, rows top to bottom. The common currency between decoders
// (PNG files, web downloads), run-time textures, render targets and screenshots.
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/math/Color32.h"

namespace eng {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // width * height * 4 bytes, RGBA

    bool empty() const { return width <= 0 || height <= 0; }
    bool valid() const {
        return width > 0 && height > 0 &&
               pixels.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    }

    // A picture of the given size filled with one colour (sizes below 0 give an empty image).
    static Image filled(int w, int h, Color32 colour = {}) {
        Image image;
        if (w <= 0 || h <= 0) return image;
        image.width = w;
        image.height = h;
        image.pixels.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
        for (std::size_t i = 0; i < image.pixels.size(); i += 4) {
            image.pixels[i] = colour.r;
            image.pixels[i + 1] = colour.g;
            image.pixels[i + 2] = colour.b;
            image.pixels[i + 3] = colour.a;
        }
        return image;
    }

    bool inside(int x, int row) const { return x >= 0 && row >= 0 && x < width && row < height; }
    // Pixel by column and row (row 0 is the top); outside reads as transparent black.
    Color32 at(int x, int row) const {
        if (!inside(x, row)) return {};
        const std::uint8_t* p = data(x, row);
        return {p[0], p[1], p[2], p[3]};
    }
    void set(int x, int row, Color32 c) {
        if (!inside(x, row)) return;
        std::uint8_t* p = data(x, row);
        p[0] = c.r;
        p[1] = c.g;
        p[2] = c.b;
        p[3] = c.a;
    }
    std::uint8_t* data(int x, int row) {
        return pixels.data() + (static_cast<std::size_t>(row) * static_cast<std::size_t>(width) + x) * 4;
    }
    const std::uint8_t* data(int x, int row) const {
        return pixels.data() + (static_cast<std::size_t>(row) * static_cast<std::size_t>(width) + x) * 4;
    }
};

}  // namespace eng
