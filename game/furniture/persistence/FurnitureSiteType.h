#pragma once
// Where a furniture piece stands, which decides the placement rule that lands it. Saved records
// keep the number.
#include <array>

#include "engine/services/EnumNames.h"

namespace tt {

enum class FurnitureSiteType {
    none = 0,       // not configured
    InGround = 1,   // laid into the floor like a rug
    OnGround = 2,   // standing on the floor
    FrontWall = 3,  // hung on the front wall
    Ceiling = 4,    // hanging from the ceiling
    toy = 5,        // a panel item that spawns a carried toy instead of a piece
};

}  // namespace tt

template <>
struct eng::EnumNames<tt::FurnitureSiteType> {
    using E = tt::FurnitureSiteType;
    static constexpr std::array<eng::EnumName<E>, 6> table{{{E::none, "none"},
                                                            {E::InGround, "InGround"},
                                                            {E::OnGround, "OnGround"},
                                                            {E::FrontWall, "FrontWall"},
                                                            {E::Ceiling, "Ceiling"},
                                                            {E::toy, "toy"}}};
};
