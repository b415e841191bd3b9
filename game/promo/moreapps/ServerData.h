#pragma once
// The more-apps server's answer: a prefix for every picture path, the apps in display order (each
// with its icon path and store link) and the badge picture's path. FromJson reads it without
// trusting it: anything that is not that shape is refused with the reason.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace tt {

// One app of the answer.
struct app {
    std::string icon;
    std::string link;
};

struct ServerData {
    std::string baseUrl;
    std::vector<app> apps;
    std::string more;

    // Missing keys read as empty; a key with another type, or an app that is not an object,
    // refuses the whole answer (`why` says which).
    static std::optional<ServerData> FromJson(const nlohmann::json& document, std::string& why);
};

}  // namespace tt
