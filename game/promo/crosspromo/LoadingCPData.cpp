#include "game/promo/crosspromo/LoadingCPData.h"

namespace tt {

namespace {
// Reads a string member that may be missing; false when it is there with another type.
bool readText(const nlohmann::json& object, const char* key, std::string& out) {
    const auto it = object.find(key);
    if (it == object.end() || it->is_null()) return true;
    if (!it->is_string()) return false;
    out = it->get<std::string>();
    return true;
}
}  // namespace

std::optional<LoadingCPData> LoadingCPData::FromJson(const nlohmann::json& document, std::string& why) {
    if (!document.is_object()) {
        why = "the answer is not a JSON object";
        return std::nullopt;
    }
    LoadingCPData data;
    if (!readText(document, "status", data.status)) data.status.clear();  // used by nothing
    if (!readText(document, "baseUrl", data.baseUrl)) {
        why = "'baseUrl' is not text";
        return std::nullopt;
    }
    const auto games = document.find("games");
    if (games == document.end() || games->is_null()) return data;
    if (!games->is_array()) {
        why = "'games' is not a list";
        return std::nullopt;
    }
    for (const nlohmann::json& entry : *games) {
        const std::string place = "game " + std::to_string(data.games.size() + 1);
        if (!entry.is_object()) {
            why = place + " is not an object";
            return std::nullopt;
        }
        GameItem game;
        if (!readText(entry, "icon", game.icon)) {
            why = "the 'icon' of " + place + " is not text";
            return std::nullopt;
        }
        if (!readText(entry, "link", game.link)) {
            why = "the 'link' of " + place + " is not text";
            return std::nullopt;
        }
        data.games.push_back(std::move(game));
    }
    return data;
}

}  // namespace tt
