#pragma once
// The feed's loading promotion: the icons' base address, the apps as "key#-#package#name" lines,
// the two brands' slots and picks; once parsed, the apps by key.
#include <map>
#include <string>
#include <vector>

#include "game/promo/crosspromo/PromoBrandInfo.h"
#include "game/promo/crosspromo/PromoItemData.h"

namespace tt {

struct PromoLoadingData {
    std::string base_url;
    std::vector<std::string> info;
    PromoBrandInfo tz;
    PromoBrandInfo lm;
    std::map<std::string, PromoItemData> items;
};

}  // namespace tt
