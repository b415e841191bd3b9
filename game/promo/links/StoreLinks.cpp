/*
 * Builds links as optional strings and opens them. Each builder checks the settings or package id
 * it needs and returns nullopt, with a log line, when one will not do; Open turns that into false.
 * A caller can therefore pass a builder's result straight to Open without testing it.
 */
#include "game/promo/links/StoreLinks.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/services/PlatformInfo.h"
#include "game/framework/core/MyConst.h"
#include "game/framework/shell/DontDestory.h"

namespace tt {
namespace {

// Empty text is refused explicitly, because all_of accepts an empty range. The cast to unsigned
// char is needed since the cctype functions are undefined for negative char values.
bool all(const std::string& text, bool (*ok)(unsigned char)) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [ok](char c) { return ok(static_cast<unsigned char>(c)); });
}

bool hostChar(unsigned char c) {
    return std::isalnum(c) || c == '.' || c == '-';
}
bool digit(unsigned char c) {
    return std::isdigit(c);
}
bool packageChar(unsigned char c) {
    return std::isalnum(c) || c == '.' || c == '_';
}

}  // namespace

// Checks for emptiness only; `name` serves the log line. Callers that need a certain form test it
// themselves.
std::optional<std::string> StoreLinks::setting(std::string_view name, const std::string& value) {
    if (value.empty()) {
        eng::Log::warning("StoreLinks: the setting '" + std::string(name) + "' is empty; no link is opened");
        return std::nullopt;
    }
    return value;
}

std::optional<std::string> StoreLinks::IosAppPage(std::string_view query) {
    const MyID& id = MyConst::MyGameId();
    const auto host = setting("storeHost", id.storeHost);
    const auto app = setting("platformID", id.platformID);
    if (!host || !app) return std::nullopt;
    // The host and the id become part of the link's authority and path: nothing else may hide in them.
    if (!all(*host, hostChar) || !all(*app, digit)) {
        eng::Log::error("StoreLinks: the store host '" + *host + "' or the app id '" + *app +
                        "' is malformed; no link is opened");
        return std::nullopt;
    }
    // With the id 42 and the query "?mt=8" the link ends in "/us/app/id42?mt=8"; the query is
    // appended as it stands.
    return "itms-apps://" + *host + "/us/app/id" + *app + std::string(query);
}

std::optional<std::string> StoreLinks::AndroidReviewPage() {
    const std::string package = eng::PlatformInfo::packageId();
    if (!all(package, packageChar)) {
        eng::Log::error("StoreLinks: the package id '" + package + "' is malformed; no link is opened");
        return std::nullopt;
    }
    return "market://details?id=" + package + "&showAllReviews=true";
}

// The setting is the whole link here, so nothing is added to it.
std::optional<std::string> StoreLinks::DeveloperPage(bool huawei) {
    const MyID& id = MyConst::MyGameId();
    return huawei ? setting("developerPageHuawei", id.developerPageHuawei)
                  : setting("developerPageGoogle", id.developerPageGoogle);
}

std::optional<std::string> StoreLinks::PrivacyPage(bool chinese) {
    auto host = setting("webHost", MyConst::MyGameId().webHost);
    if (!host) return std::nullopt;
    while (!host->empty() && host->back() == '/') host->pop_back();
    // Slashes at the end of the host were dropped above, as each path brings its own.
    return *host + (chinese ? "/app_privacy_google_zh20220728.html" : "/app_privacy_en_20220728.html");
}

// Without a link the `&&` stops before the opener is called.
bool StoreLinks::Open(const std::optional<std::string>& link) {
    return link && DontDestory::OpenMarket_Link(*link);
}

}  // namespace tt
