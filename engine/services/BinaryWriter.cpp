/*
 * Encodes strings as a 7-bit-group byte count followed by the bytes; a count of 300 goes out as
 * 0xAC 0x02.
 */
#include "engine/services/BinaryWriter.h"

namespace eng {

void BinaryWriter::write7BitCount(std::uint32_t count) {
    while (count >= 0x80) {
        bytes_.push_back(static_cast<char>((count & 0x7f) | 0x80));
        count >>= 7;
    }
    bytes_.push_back(static_cast<char>(count));
}

void BinaryWriter::writeString(std::string_view utf8) {
    write7BitCount(static_cast<std::uint32_t>(utf8.size()));
    bytes_.append(utf8);
}

}  // namespace eng
