/*
 * Loads a JSON table of apps and opens one entry's store page on request. An engine service parses
 * the settings when it is constructed, MyAdress hands out its rows by reference, and Open finds
 * the key and passes the Huawei id or the Android link to the matching DontDestory call.
 */
#include "game/promo/bigmap/MyGameAdress.h"

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/services/JsonReader.h"
#include "game/framework/shell/DontDestory.h"

namespace tt {
namespace {

// The table for one run (one engine).
class GameAdressTable final : public eng::EngineService {
public:
    explicit GameAdressTable(eng::Engine&) {
        auto text = eng::Resources::load<eng::TextAsset>(MyGameAdress::kSettingsPath);
        if (!text) {
            eng::Log::error(std::string("MyGameAdress: the settings ") + MyGameAdress::kSettingsPath +
                            " are missing; the map's apps open nothing");
            return;
        }
        rows = MyGameAdress::Parse(text->text(), MyGameAdress::kSettingsPath);
    }
    std::map<std::string, MySystem> rows;
};

// A missing member and one of another type both read as empty, so {"android": 5} counts as having
// no Android link.
std::string field(const nlohmann::json& row, const char* name) {
    const auto it = row.find(name);
    return it != row.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

// Rows are judged one by one, so a bad row costs only itself; a text that does not parse, or is no
// object at the top, gives an empty map.
std::map<std::string, MySystem> MyGameAdress::Parse(const std::string& text, const std::string& source) {
    std::map<std::string, MySystem> rows;
    nlohmann::json document;
    if (!eng::JsonReader::parse(text, document, source)) return rows;
    if (!document.is_object()) {
        eng::Log::error("MyGameAdress: " + source + " is not a JSON object; the table is empty");
        return rows;
    }
    for (const auto& [key, row] : document.items()) {
        if (!row.is_object()) {
            eng::Log::warning("MyGameAdress: the row '" + key + "' of " + source +
                              " is not an object; left out");
            continue;
        }
        // The values are matched to MySystem's members by position, so reordering that struct
        // would swap links without a compile error.
        MySystem entry{field(row, "ios"), field(row, "android"), field(row, "huawei")};
        // The row is still kept: the other store may work, and Open tests the chosen target again.
        if (entry.android.empty() || entry.huawei.empty())
            eng::Log::warning("MyGameAdress: the row '" + key + "' of " + source +
                              " lacks its android link or huawei id; that store opens nothing");
        rows.emplace(key, std::move(entry));
    }
    return rows;
}

const std::map<std::string, MySystem>& MyGameAdress::MyAdress() {
    return eng::Engine::current().service<GameAdressTable>().rows;
}

void MyGameAdress::Open(const std::string& key, bool huawei) {
    const auto& rows = MyAdress();
    const auto it = rows.find(key);
    if (it == rows.end()) {
        eng::Log::warning("MyGameAdress: no app '" + key + "'; nothing opens");
        return;
    }
    // There is no fallback: when the chosen store's value is empty, the other store is not tried.
    const std::string& target = huawei ? it->second.huawei : it->second.android;
    if (target.empty()) {
        eng::Log::warning("MyGameAdress: the app '" + key + "' has no " +
                          (huawei ? "huawei id" : "android link") + "; nothing opens");
        return;
    }
    if (huawei)
        DontDestory::OpenHuaweiMarket(target);
    else
        DontDestory::OpenMarket_Link(target);
}

}  // namespace tt
