#pragma once
// The store, review, developer and privacy links of the promotion pieces, built from this app's
// package id and the identifier settings (MyConst::MyGameId). A link whose setting is empty or
// malformed is not built at all (logged), so no half link ever reaches the opener.
#include <optional>
#include <string>
#include <string_view>

namespace tt {

class StoreLinks {
public:
    // "itms-apps://" + store host + "/us/app/id" + platformID + `query`.
    static std::optional<std::string> IosAppPage(std::string_view query = {});
    // "market://details?id=" + this app's package id + "&showAllReviews=true".
    static std::optional<std::string> AndroidReviewPage();
    // The maker's developer page on the Huawei store, or on the Google Play store.
    static std::optional<std::string> DeveloperPage(bool huawei);
    // The maker's privacy page, in Chinese or in English, on the maker's web host.
    static std::optional<std::string> PrivacyPage(bool chinese);

    // Opens the link through the store-link opener; false (nothing opened) without one.
    static bool Open(const std::optional<std::string>& link);

private:
    static std::optional<std::string> setting(std::string_view name, const std::string& value);
};

}  // namespace tt
