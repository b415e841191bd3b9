#pragma once
// PNG encoding and decoding of RGBA8 pictures (screenshots, floor pictures, texture files),
// through SDL_image.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Image.h"

namespace eng {

class Png {
public:
    // The PNG file bytes of an image; empty when the image is not valid or encoding failed.
    static std::string encode(const Image& image);
    // Nothing when the bytes are not a readable picture.
    static std::optional<Image> decode(std::string_view bytes);
    static bool save(const Image& image, const std::filesystem::path& file);
    static std::optional<Image> load(const std::filesystem::path& file);
};

}  // namespace eng
