#pragma once
// The app's identifiers: its id on the iOS store and one advert unit per advert kind. They are
// settings, read from the content file Config/MyID.json; a missing or broken file leaves every
// identifier empty (logged), which the advert layer treats as "no advert".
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
    }

    // Reads the record from JSON text; keys the text lacks stay empty. False (logged) when the
    // text is not a JSON object.
    static bool FromJson(const std::string& text, MyID& out);
};

}  // namespace tt
