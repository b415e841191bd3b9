#pragma once
// A plain RGBA8 picture in memory, rows top to bottom. The common currency between decoders
// (PNG files, web downloads), run-time textures and screenshots.
#include <cstdint>
#include <vector>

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
};

}  // namespace eng
