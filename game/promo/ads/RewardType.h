#pragma once
// How the watch-advert prompt ended: the advert was watched with its reward, the child cancelled
// the prompt (nothing played), or the advert ended without the reward.
#include <array>

#include "engine/services/EnumNames.h"

namespace tt {

enum class RewardType { reward = 0, cancelHint = 1, cancelAd = 2 };

}  // namespace tt

template <>
struct eng::EnumNames<tt::RewardType> {
    static constexpr std::array<EnumName<tt::RewardType>, 3> table{
        {{tt::RewardType::reward, "reward"},
         {tt::RewardType::cancelHint, "cancelHint"},
         {tt::RewardType::cancelAd, "cancelAd"}}};
};
