#pragma once
// One app of the partner's promotion feed as the game would show it: its icon's full address, its
// store link, its name and its package identifier.
#include <string>

namespace tt {

struct PromoItemData {
    std::string iconUri;
    std::string link;
    std::string name;
    std::string packageName;

    friend bool operator==(const PromoItemData&, const PromoItemData&) = default;
};

}  // namespace tt
