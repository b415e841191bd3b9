#pragma once
// The cross-promotion configuration as the maker's server sends it: the switch `status`, the icon
// base, the start page's featured app and icon row, the pop-up's new and featured games and list,
// and every promoted app. Missing keys and values of the wrong type read as empty; `reclist` and
// `list` keep only whole numbers. Parse() prefixes the icons, queues the first ones and builds the
// two lists from the indexes, skipping those outside `games`.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/promo/crosspromo/GameItem.h"

namespace tt {

class ConfigData {
public:
    std::string status;
    std::string parentBtn;
    std::string baseUrl;
    std::string hoticon;
    GameItem rec;
    std::vector<int> reclist;
    GameItem newGame;
    GameItem feature;
    std::vector<int> list;
    std::vector<GameItem> games;
    std::vector<GameItem> startPageList;
    std::vector<GameItem> detailList;

    // The record read from a parsed answer (an object; anything else gives an empty record).
    static ConfigData FromJson(const nlohmann::json& document);
    // Prefixes baseUrl to every icon path that is not empty, queues rec's icon and hoticon, and
    // fills startPageList and detailList.
    void Parse();

private:
    static std::vector<int> ReadIndexes(const nlohmann::json& document, const char* key);
    static std::vector<GameItem> Pick(const std::vector<GameItem>& games, const std::vector<int>& indexes,
                                      const char* key);
    void Prefix(std::string& icon) const;
};

}  // namespace tt
