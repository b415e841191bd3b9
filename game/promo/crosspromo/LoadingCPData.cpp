/*
 * Turns the parsed answer into a record, all or nothing. Icon paths stay as sent;
 * LoadingCpManager::Parse joins them to `baseUrl`.
 */
#include "game/promo/crosspromo/LoadingCPData.h"

#include "game/promo/crosspromo/PromoJson.h"

namespace tt {

std::optional<LoadingCPData> LoadingCPData::FromJson(const nlohmann::json& document, std::string& why) {
    if (!document.is_object()) {
        why = "the answer is not a JSON object";
        return std::nullopt;
    }
    LoadingCPData data;
    // The one field whose wrong type is forgiven: it reads as empty and the answer is still used.
    if (!PromoJson::ReadText(document, "status", data.status)) data.status.clear();  // used by nothing
    if (!PromoJson::ReadText(document, "baseUrl", data.baseUrl)) {
        why = "'baseUrl' is not text";
        return std::nullopt;
    }
    // Adds one entry to `data.games`, or returns false with `why` naming the entry at fault.
    const auto readGame = [&](const nlohmann::json& entry, const std::string& place) {
        GameItem game;
        if (!PromoJson::ReadText(entry, "icon", game.icon)) {
            why = "the 'icon' of " + place + " is not text";
            return false;
        }
        if (!PromoJson::ReadText(entry, "link", game.link)) {
            why = "the 'link' of " + place + " is not text";
            return false;
        }
        data.games.push_back(std::move(game));
        return true;
    };
    // Returning nothing here also discards the games read before the bad entry.
    if (!PromoJson::ReadObjects(document, "games", "game", why, readGame)) return std::nullopt;
    return data;
}

}  // namespace tt
