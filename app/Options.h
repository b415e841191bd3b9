#pragma once
// The command line of the toytower program: the player (a window) or the headless runner, and
// what both share (data folder, language, start scene, script, screenshots, seed, logging).
#include <optional>
#include <string>
#include <vector>

#include "engine/services/LocalTime.h"

namespace app {

struct Options {
    std::string dataDir;     // --data-dir
    std::string contentDir;  // --content-dir; empty: found next to the program
    std::string language;    // --lang (a name or a locale code)
    // --local-time HH:MM[:SS]: the local time at the start, on today's date, running on with the
    // game's unscaled time.
    std::optional<eng::LocalTime> localTime;
    std::string scene;        // --scene; empty: "Start" when it exists, else "Main"
    std::string script;       // --script FILE
    std::string screenshots;  // --screenshots DIR (also --screenshot-dir)
    // --author FILE: the authoring mode on a scene or template file; --author-out DIR: where its
    // outputs go (empty: the data folder's "authoring" folder).
    std::string author;
    std::string authorOut;
    bool headless = false;
    bool fullscreen = false;
    bool log = false;
    bool actAsPhone = false;       // --act-as-phone: the phone code paths, served by the stand-ins
    bool stats = false;            // --stats: frame time figures printed at exit
    bool promoDemo = false;        // --promo-demo: the promotion hosts point at the demo server
    bool splashAds = false;        // --splash-ads: the splash and app-open adverts, for this run
    std::optional<int> promoPort;  // --promo-port
    bool help = false;
    bool version = false;
    std::optional<long> frames;     // --frames N
    std::optional<double> seconds;  // --seconds S
    std::optional<unsigned long long> seed;
    // --no-fill FORMAT (repeatable): the stand-in advert SDK fills no advert of these formats
    // ("interstitial", "rewarded", "rewarded-interstitial", "banner" or "all").
    std::vector<std::string> noFill;
    int width = 1280;
    int height = 720;

    // Parses argv; nullopt with a message in error on a bad or unknown option.
    static std::optional<Options> parse(const std::vector<std::string>& args, std::string& error);
    static std::string helpText();
    // The program's version ("1.0.0") and the line --version prints ("toytower 1.0.0").
    static std::string versionNumber();
    static std::string versionText();
};

}  // namespace app
