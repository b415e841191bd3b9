#pragma once
// The format and length of a RIFF/WAVE file, read from its header chunks. Used for clip lengths
// without an audio device; refuses truncated or inconsistent headers rather than guessing.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace eng {

struct WavInfo {
    int format = 0;  // 1 PCM, 3 float, 0xFFFE extensible
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    int blockAlign = 0;
    std::uint64_t dataBytes = 0;

    std::uint64_t frames() const {
        return blockAlign > 0 ? dataBytes / static_cast<std::uint64_t>(blockAlign) : 0;
    }
    double seconds() const { return sampleRate > 0 ? static_cast<double>(frames()) / sampleRate : 0.0; }

    // Parses the header; on failure returns nothing and says why in `error`.
    static std::optional<WavInfo> parse(std::span<const std::uint8_t> bytes, std::string& error);
};

}  // namespace eng
