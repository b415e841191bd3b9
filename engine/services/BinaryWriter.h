#pragma once
// Appends strings prefixed by their UTF-8 byte count in 7-bit groups (least significant group
// first, high bit set on every byte but the last) to a byte buffer.
#include <cstdint>
#include <string>
#include <string_view>

namespace eng {

class BinaryWriter {
public:
    void writeString(std::string_view utf8);
    void write7BitCount(std::uint32_t count);

    const std::string& bytes() const { return bytes_; }
    std::string take() { return std::move(bytes_); }

private:
    std::string bytes_;
};

}  // namespace eng
