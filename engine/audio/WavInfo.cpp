/*
 * Walks the chunks of a RIFF/WAVE file held in memory, keeps the fields of the format chunk and
 * returns at the first data chunk, whose size gives the length. Other chunks are skipped. The
 * format chunk has to come before the data chunk.
 */
#include "engine/audio/WavInfo.h"

#include <algorithm>

namespace eng {
namespace {

// Assembles the little-endian value byte by byte, so neither alignment nor the machine's byte
// order matters.
std::uint32_t u32(const std::uint8_t* p) {
    return std::uint32_t{p[0]} | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16) |
           (std::uint32_t{p[3]} << 24);
}
std::uint16_t u16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}
bool tag(const std::uint8_t* p, const char* t) {
    return std::equal(p, p + 4, t);
}

}  // namespace

std::optional<WavInfo> WavInfo::parse(std::span<const std::uint8_t> bytes, std::string& error) {
    if (bytes.size() < 12 || !tag(bytes.data(), "RIFF") || !tag(bytes.data() + 8, "WAVE")) {
        error = "not a RIFF/WAVE file";
        return std::nullopt;
    }
    WavInfo info;
    bool haveFormat = false;
    std::size_t pos = 12;
    // Guarantees a whole 8-byte chunk header, so the tag and size can be read and the subtraction
    // for available cannot wrap.
    while (pos + 8 <= bytes.size()) {
        const std::uint8_t* chunk = bytes.data() + pos;
        const std::uint64_t size = u32(chunk + 4);
        const std::size_t body = pos + 8;
        const std::uint64_t available = bytes.size() - body;
        if (tag(chunk, "fmt ")) {
            if (size < 16 || available < 16) {
                error = "format chunk too short";
                return std::nullopt;
            }
            info.format = u16(chunk + 8);
            info.channels = u16(chunk + 10);
            info.sampleRate = static_cast<int>(u32(chunk + 12));
            info.blockAlign = u16(chunk + 20);
            info.bitsPerSample = u16(chunk + 22);
            haveFormat = true;
        } else if (tag(chunk, "data")) {
            if (!haveFormat) {
                error = "data chunk before the format chunk";
                return std::nullopt;
            }
            // A truncated file plays what it has; a size of 0xFFFFFFFF (streamed writers) as well.
            info.dataBytes = std::min(size, available);
            // A rate of 2^31 or more turns negative in the cast to int and is refused here too.
            if (info.channels <= 0 || info.sampleRate <= 0 || info.blockAlign <= 0) {
                error = "format chunk with zero channels, rate or block size";
                return std::nullopt;
            }
            return info;
        }
        // Chunks are padded to even length: one at 12 with size 5 has its body at 20 and the next
        // chunk at 26. The 64-bit size keeps the added pad byte from wrapping at 0xFFFFFFFF.
        pos = body + static_cast<std::size_t>(std::min<std::uint64_t>(size + (size & 1), available));
        if (size + (size & 1) > available) break;
    }
    // Reached when the chunks run out, or when one claims more bytes than remain.
    error = haveFormat ? "no data chunk" : "no format chunk";
    return std::nullopt;
}

}  // namespace eng
