#pragma once
// The app's identifiers and the maker's addresses: its id on the iOS store and that store's host,
// one advert unit per advert kind, the maker's developer pages on the Google and Huawei stores and
// the maker's web host. They are settings, read from the content file Config/MyID.json; a missing
// or broken file leaves every identifier empty (logged), which the advert layer treats as "no
// advert" and the store links as "no link".
#include <string>

namespace tt {

struct MyID {
    std::string platformID;
    std::string Ad_appId;
    std::string Ad_banner;
    std::string Ad_interstitial;
    std::string Ad_video;
    std::string Ad_native;
    std::string Ad_splash;
    std::string Ad_open;
    std::string Ad_rewardedInterstitial;
    std::string storeHost;            // the iOS store's host name, for "itms-apps://" links
    std::string developerPageGoogle;  // the maker's page on the Google Play store (a full link)
    std::string developerPageHuawei;  // the maker's page on the Huawei store (a full link)
    std::string webHost;              // the maker's web site ("https://" + host), privacy pages under it

    template <class F>
    void fields(F& f) {
        f("platformID", platformID);
        f("Ad_appId", Ad_appId);
        f("Ad_banner", Ad_banner);
        f("Ad_interstitial", Ad_interstitial);
        f("Ad_video", Ad_video);
        f("Ad_native", Ad_native);
        f("Ad_splash", Ad_splash);
        f("Ad_open", Ad_open);
        f("Ad_rewardedInterstitial", Ad_rewardedInterstitial);
        f("storeHost", storeHost);
        f("developerPageGoogle", developerPageGoogle);
        f("developerPageHuawei", developerPageHuawei);
        f("webHost", webHost);
    }

    // Reads the record from JSON text; keys the text lacks stay empty. False (logged) when the
    // text is not a JSON object.
    static bool FromJson(const std::string& text, MyID& out);
};

}  // namespace tt
