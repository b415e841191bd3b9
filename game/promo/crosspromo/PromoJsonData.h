#pragma once
// The partner's promotion feed as sent (baseUrl, apps, loading) and, once parsed, its app list.
#include <string>
#include <vector>

#include "game/promo/crosspromo/PromoItemData.h"
#include "game/promo/crosspromo/PromoJsonGameItem.h"
#include "game/promo/crosspromo/PromoLoadingData.h"

namespace tt {

struct PromoJsonData {
    std::string baseUrl;
    std::vector<PromoJsonGameItem> apps;
    PromoLoadingData loading;
    std::vector<PromoItemData> games;
};

}  // namespace tt
