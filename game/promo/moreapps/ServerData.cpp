/*
 * Turns the parsed answer into a ServerData field by field, stopping at the first one that does
 * not fit and leaving the reason in why. The result is returned only when everything was read.
 */
#include "game/promo/moreapps/ServerData.h"

#include "game/promo/crosspromo/PromoJson.h"

namespace tt {

std::optional<ServerData> ServerData::FromJson(const nlohmann::json& document, std::string& why) {
    if (!document.is_object()) {
        why = "the answer is not a JSON object";
        return std::nullopt;
    }
    ServerData data;
    if (!PromoJson::ReadText(document, "baseUrl", data.baseUrl)) {
        why = "'baseUrl' is not text";
        return std::nullopt;
    }
    if (!PromoJson::ReadText(document, "more", data.more)) {
        why = "'more' is not text";
        return std::nullopt;
    }
    // Reads one entry; place names it in the reason, and an app is added only when both texts were
    // read.
    const auto readApp = [&](const nlohmann::json& entry, const std::string& place) {
        app item;
        if (!PromoJson::ReadText(entry, "icon", item.icon) ||
            !PromoJson::ReadText(entry, "link", item.link)) {
            why = "the 'icon' or 'link' of " + place + " is not text";
            return false;
        }
        data.apps.push_back(std::move(item));
        return true;
    };
    // A refusal here also drops the apps already read.
    if (!PromoJson::ReadObjects(document, "apps", "app", why, readApp)) return std::nullopt;
    return data;
}

}  // namespace tt
