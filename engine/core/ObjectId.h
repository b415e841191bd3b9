#pragma once
// Identity of an engine object: a slot index plus the generation that slot had when the object
// was made. A destroyed object's slot moves to the next generation, so old ids stop resolving.
#include <cstdint>
#include <functional>

namespace eng {

struct ObjectId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0 is never a live generation

    bool isNone() const { return generation == 0; }
    friend bool operator==(const ObjectId&, const ObjectId&) = default;
};

}  // namespace eng

template <>
struct std::hash<eng::ObjectId> {
    std::size_t operator()(const eng::ObjectId& id) const noexcept {
        return std::hash<std::uint64_t>{}((std::uint64_t{id.generation} << 32) | id.index);
    }
};
