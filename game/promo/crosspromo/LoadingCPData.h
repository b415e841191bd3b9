#pragma once
// The loading strip's list as the maker's server sends it: `status` (read, used by nothing), the
// icon base `baseUrl` and the promoted `games`. FromJson refuses what is not such a record (not an
// object, or `games`, `baseUrl`, an entry, its `icon` or `link` of another type), so a broken
// answer never fills the strip with half a list; missing keys read as empty.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "game/promo/crosspromo/GameItem.h"

namespace tt {

class LoadingCPData {
public:
    std::string status;
    std::string baseUrl;
    std::vector<GameItem> games;

    // The record, or nothing with `why` saying which part has the wrong type.
    static std::optional<LoadingCPData> FromJson(const nlohmann::json& document, std::string& why);
};

}  // namespace tt
