#pragma once
// Decodes encoded picture bytes (PNG and JPEG) into an RGBA8 Image. The picture's size is read
// from its header first, so a small file that claims a huge picture is refused before anything
// is allocated for its pixels.
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/render/Image.h"

namespace eng {

struct ImageSize {
    int width = 0;
    int height = 0;
};

// Pictures wider or taller than maxSide, or with more pixels than maxPixels, are refused.
struct ImageLimits {
    int maxSide = 8192;
    std::int64_t maxPixels = 4096LL * 4096LL;
};

class ImageDecoder {
public:
    using Limits = ImageLimits;

    // Nothing when the bytes are not a readable PNG or JPEG, or the picture exceeds the limits.
    static std::optional<Image> decode(std::string_view bytes, Limits limits = {});
    // The size a PNG or JPEG header declares, without decoding; nothing for other bytes.
    static std::optional<ImageSize> probe(std::string_view bytes);
    static bool withinLimits(ImageSize size, Limits limits = {});
};

}  // namespace eng
