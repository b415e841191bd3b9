// Fuzz target: the length-prefixed string reader must never read past its buffer or loop forever.
#include <cstddef>
#include <cstdint>

#include "engine/services/BinaryReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    eng::BinaryReader reader(std::string_view(reinterpret_cast<const char*>(data), size));
    while (!reader.atEnd()) {
        std::size_t before = reader.position();
        auto text = reader.readString();
        if (!text) break;
        if (reader.position() <= before) __builtin_trap();
    }
    return 0;
}
