#include "game/promo/moreapps/ServerData.h"

namespace tt {

namespace {
bool readText(const nlohmann::json& object, const char* key, std::string& out) {
    const auto it = object.find(key);
    if (it == object.end() || it->is_null()) return true;
    if (!it->is_string()) return false;
    out = it->get<std::string>();
    return true;
}
}  // namespace

std::optional<ServerData> ServerData::FromJson(const nlohmann::json& document, std::string& why) {
    if (!document.is_object()) {
        why = "the answer is not a JSON object";
        return std::nullopt;
    }
    ServerData data;
    if (!readText(document, "baseUrl", data.baseUrl)) {
        why = "'baseUrl' is not text";
        return std::nullopt;
    }
    if (!readText(document, "more", data.more)) {
        why = "'more' is not text";
        return std::nullopt;
    }
    const auto apps = document.find("apps");
    if (apps == document.end() || apps->is_null()) return data;
    if (!apps->is_array()) {
        why = "'apps' is not a list";
        return std::nullopt;
    }
    for (const nlohmann::json& entry : *apps) {
        const std::string place = "app " + std::to_string(data.apps.size() + 1);
        if (!entry.is_object()) {
            why = place + " is not an object";
            return std::nullopt;
        }
        app item;
        if (!readText(entry, "icon", item.icon) || !readText(entry, "link", item.link)) {
            why = "the 'icon' or 'link' of " + place + " is not text";
            return std::nullopt;
        }
        data.apps.push_back(std::move(item));
    }
    return data;
}

}  // namespace tt
