#pragma once
// The table of the maker's apps that the map's icons and the lobby's store buttons link to, keyed
// by a short name. It is the settings file Config/MyGameAdress ({"key": {"ios", "android",
// "huawei"}, ...}), read at first use and kept for the run; a missing or broken file leaves it
// empty (logged).
#include <map>
#include <string>

#include "game/promo/bigmap/MySystem.h"

namespace tt {

class MyGameAdress {
public:
    static constexpr const char* kSettingsPath = "Config/MyGameAdress";

    static const std::map<std::string, MySystem>& MyAdress();

    // Opens the store page of app `key`: on the Huawei store by its package id when `huawei`,
    // else its Android link. Nothing (logged) for a key not in the table or a row without it.
    static void Open(const std::string& key, bool huawei);

    // The rows of a settings text; `source` names it in log lines.
    static std::map<std::string, MySystem> Parse(const std::string& text, const std::string& source);
};

}  // namespace tt
