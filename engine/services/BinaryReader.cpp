/*
 * Reads length-prefixed strings, the count first and then that many bytes, moving one position
 * through the buffer.
 */
#include "engine/services/BinaryReader.h"

namespace eng {

std::optional<std::uint32_t> BinaryReader::read7BitCount() {
    if (failed_) return std::nullopt;
    std::uint32_t count = 0;
    // At most five groups make 32 bits; the fifth may only carry the top four bits.
    for (int group = 0; group < 5; ++group) {
        if (position_ >= bytes_.size()) break;
        auto byte = static_cast<std::uint8_t>(bytes_[position_++]);
        if (group == 4 && byte > 0x0f) break;
        // The first byte holds the lowest bits: 0xAC 0x02 gives 44 + (2 << 7) = 300.
        count |= static_cast<std::uint32_t>(byte & 0x7f) << (7 * group);
        if ((byte & 0x80) == 0) return count;
    }
    failed_ = true;
    return std::nullopt;
}

std::optional<std::string> BinaryReader::readString() {
    std::size_t start = position_;
    auto count = read7BitCount();
    if (!count) return std::nullopt;
    if (*count > remaining()) {
        // Puts the position back to the start of the count, so position() shows where the bad
        // string begins.
        position_ = start;
        failed_ = true;
        return std::nullopt;
    }
    std::string out(bytes_.substr(position_, *count));
    position_ += *count;
    return out;
}

}  // namespace eng
