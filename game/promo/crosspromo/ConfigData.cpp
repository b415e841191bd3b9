/*
 * Reads the server's JSON into a record, then makes it ready for the pages. FromJson fills the
 * plain fields through the reader and the index lists by hand; Parse, run afterwards, completes
 * the icon URLs and turns the indexes into copies of the games. Parse must run once per record,
 * because a second run would prefix every icon again.
 */
#include "game/promo/crosspromo/ConfigData.h"

#include <limits>

#include "engine/core/Log.h"
#include "engine/services/JsonReader.h"
#include "game/promo/crosspromo/CPManager.h"

namespace tt {
namespace {

// The record's plain fields; the index lists are read apart so that a stray value is dropped,
// not read as index 0.
struct ConfigFields {
    // A reference, so the reader writes straight into the record that FromJson returns.
    ConfigData& d;
    template <class F>
    void fields(F& f) {
        f("status", d.status);
        f("parentBtn", d.parentBtn);
        f("baseUrl", d.baseUrl);
        f("hoticon", d.hoticon);
        f("rec", d.rec);
        f("newGame", d.newGame);
        f("feature", d.feature);
        f("games", d.games);
    }
};

}  // namespace

ConfigData ConfigData::FromJson(const nlohmann::json& document) {
    ConfigData data;
    if (!document.is_object()) {
        eng::Log::warning("cross-promotion: the configuration is not a JSON object; it reads as empty");
        return data;
    }
    ConfigFields fields{data};
    eng::JsonReader::readValue(document, fields);
    data.reclist = ReadIndexes(document, "reclist");
    data.list = ReadIndexes(document, "list");
    return data;
}

std::vector<int> ConfigData::ReadIndexes(const nlohmann::json& document, const char* key) {
    std::vector<int> out;
    auto it = document.find(key);
    if (it == document.end()) return out;
    if (!it->is_array()) {
        eng::Log::warning(std::string("cross-promotion: '") + key + "' is not a list; it reads as empty");
        return out;
    }
    int dropped = 0;
    for (const nlohmann::json& value : *it) {
        int index = 0;
        // The type is tested before the range: 3 is kept, while 2.0, "3" and true are dropped for
        // their type and 3000000000 for its size. A negative number such as -4 passes here and is
        // skipped by Pick.
        const bool whole = value.is_number_integer() &&
                           value.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                           value.get<std::int64_t>() <= std::numeric_limits<int>::max();
        if (!whole) {
            ++dropped;
            continue;
        }
        index = static_cast<int>(value.get<std::int64_t>());
        out.push_back(index);
    }
    if (dropped > 0)
        eng::Log::warning(std::string("cross-promotion: ") + std::to_string(dropped) + " value(s) of '" +
                          key + "' are not whole numbers and are left out");
    return out;
}

void ConfigData::Prefix(std::string& icon) const {
    // An empty path names no icon: prefixed it would fetch the base folder itself.
    if (!icon.empty()) icon = baseUrl + icon;
}

void ConfigData::Parse() {
    Prefix(newGame.icon);
    Prefix(feature.icon);
    Prefix(hoticon);
    Prefix(rec.icon);
    if (CPManager* manager = CPManager::instance()) {
        // Queued only after prefixing, since the full URL is what identifies an icon item. These
        // two come first because the start page's buttons wait for them.
        if (!rec.icon.empty()) manager->AppendIcon(rec.icon);
        if (!hoticon.empty()) manager->AppendIcon(hoticon);
    } else {
        eng::Log::warning("cross-promotion: no CPManager; the first icons are not queued");
    }
    // Must come before Pick, which copies the games; prefixing later would leave the copies with
    // bare paths.
    for (GameItem& game : games) Prefix(game.icon);
    startPageList = Pick(games, reclist, "reclist");
    detailList = Pick(games, list, "list");
}

// Keeps the order and repeats of `indexes`: with three games, the list 2, 0, 3, 2 gives games 2, 0
// and 2, and the 3 is logged and skipped.
std::vector<GameItem> ConfigData::Pick(const std::vector<GameItem>& games, const std::vector<int>& indexes,
                                       const char* key) {
    std::vector<GameItem> out;
    for (int i : indexes) {
        if (i < 0 || static_cast<std::size_t>(i) >= games.size()) {
            eng::Log::warning(std::string("cross-promotion: '") + key + "' names game " + std::to_string(i) +
                              " of " + std::to_string(games.size()) + "; it is skipped");
            continue;
        }
        out.push_back(games[static_cast<std::size_t>(i)]);
    }
    return out;
}

}  // namespace tt
