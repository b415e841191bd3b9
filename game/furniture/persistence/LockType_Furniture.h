#pragma once
// How a decoration-panel item is locked: free, opened by a rewarded advert, or part of one of the
// three themed advert packs.
#include <array>

#include "engine/services/EnumNames.h"

namespace tt {

enum class LockType_Furniture {
    unlock = 0,
    lock_ByAds = 1,
    lock_insAdsPack = 2,
    lock_royalAdsPack = 3,
    lock_seaAdsPack = 4,
};

}  // namespace tt

template <>
struct eng::EnumNames<tt::LockType_Furniture> {
    using E = tt::LockType_Furniture;
    static constexpr std::array<eng::EnumName<E>, 5> table{{{E::unlock, "unlock"},
                                                            {E::lock_ByAds, "lock_ByAds"},
                                                            {E::lock_insAdsPack, "lock_insAdsPack"},
                                                            {E::lock_royalAdsPack, "lock_royalAdsPack"},
                                                            {E::lock_seaAdsPack, "lock_seaAdsPack"}}};
};
