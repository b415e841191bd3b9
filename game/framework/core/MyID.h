#pragma once
// The app's identifiers and the maker's addresses: its id on the iOS store and that store's host,
// one advert unit per advert kind, the maker's developer pages on the Google and Huawei stores, the
// maker's web host and the hosts of the maker's promotion servers. They are settings, read from the
// content file Config/MyID.json; a missing or broken file leaves every identifier empty (logged),
// which the advert layer treats as "no advert", the store links as "no link" and the promotion
// layer as "no server" (nothing is requested).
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
    // Scheme and host of each promotion server ("https://promo.example.com"), without a path.
    std::string Promo_cpHost;
    std::string Promo_loadingHost;
    std::string Promo_moreAppsHost;
    std::string Promo_feedHost;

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
        f("Promo_cpHost", Promo_cpHost);
        f("Promo_loadingHost", Promo_loadingHost);
        f("Promo_moreAppsHost", Promo_moreAppsHost);
        f("Promo_feedHost", Promo_feedHost);
    }

    // Reads the record from JSON text; keys the text lacks stay empty. False (logged) when the
    // text is not a JSON object.
    static bool FromJson(const std::string& text, MyID& out);
};

}  // namespace tt
