#pragma once
// Decodes encoded picture bytes (PNG, JPEG and what else SDL_image reads) into an RGBA8 Image.
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/render/Image.h"

namespace eng {

class ImageDecoder {
public:
    // Nothing when the bytes are not a readable image.
    static std::optional<Image> decode(std::string_view bytes);
};

}  // namespace eng
