#pragma once
// The playing length of a compressed media file (OGG, MP3, video containers), read with
// libavformat without decoding and without an audio device.
#include <filesystem>
#include <optional>

namespace eng {

class MediaProbe {
public:
    // Seconds, or nothing when the file cannot be opened or states no length.
    static std::optional<double> duration(const std::filesystem::path& file);
};

}  // namespace eng
