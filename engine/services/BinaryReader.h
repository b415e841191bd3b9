#pragma once
// Reads strings written by BinaryWriter from a byte buffer it does not own. Every read is bounded
// by the bytes left: a truncated buffer or a count larger than what remains fails without reading
// past the end, and the reader then stays failed.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

class BinaryReader {
public:
    explicit BinaryReader(std::string_view bytes) : bytes_(bytes) {}

    std::optional<std::string> readString();
    std::optional<std::uint32_t> read7BitCount();

    bool atEnd() const { return position_ >= bytes_.size(); }
    bool failed() const { return failed_; }
    std::size_t position() const { return position_; }
    std::size_t remaining() const { return bytes_.size() - position_; }

private:
    std::string_view bytes_;
    std::size_t position_ = 0;
    bool failed_ = false;
};

}  // namespace eng
