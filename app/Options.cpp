/*
 * Turns the argument list into an Options value in one pass, then checks the combinations that no
 * single argument can show. Each option that takes a value fetches it through the same local
 * helper, whether it was joined with an equals sign or given as the next argument. The first
 * problem ends the parse with a message in error and no Options, so a caller does not see a
 * half-filled result. Numbers are range-checked here, before the session uses them.
 */
#include "app/Options.h"

#include <charconv>
#include <stdexcept>

#include "engine/services/PlatformInfo.h"

#ifndef TOYTOWER_VERSION
#define TOYTOWER_VERSION "0.0.0"
#endif

namespace app {
namespace {

// A run asked for by number always ends: at most a week of game time, or of frames at 60 a second.
constexpr double kMaxSeconds = 7.0 * 24 * 3600;
// Comes to 36,288,000 frames, which fits a 32-bit long too.
constexpr long kMaxFrames = 7L * 24 * 3600 * 60;

// The whole text must be the number: "12x" stops before its end and is refused, as are an empty
// text, a leading space or plus sign, and a value too large for T. out may already hold the 12
// when this returns false, so use it only after true.
template <class T>
bool parseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// Splits at the first x: "1280x720" gives 1280 and 720, while "800x600x2" fails because "600x2" is
// not a number. The width can be written even when the height is refused; parse then drops the
// whole Options.
bool parseSize(const std::string& text, int& w, int& h) {
    const auto x = text.find_first_of("xX");
    if (x == std::string::npos) return false;
    return parseNumber(text.substr(0, x), w) && parseNumber(text.substr(x + 1), h) && w >= 16 && h >= 16 &&
           w <= 8192 && h <= 8192;
}

}  // namespace

// error is written only on failure. --help and --version just set flags, so the arguments after
// them are still checked and can still fail the parse.
std::optional<Options> Options::parse(const std::vector<std::string>& args, std::string& error) {
    Options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i];
        std::string value;
        bool hasInline = false;
        // Splits at the first equals sign, so "--data-dir=a=b" keeps "a=b" as its value. Arguments
        // without the two leading dashes are left whole.
        if (const auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
            hasInline = true;
        }
        auto take = [&](std::string& out) {
            // Tests the flag and not the text, so that "--scene=" means an empty value and does
            // not swallow the next argument.
            if (hasInline) {
                out = value;
                return true;
            }
            if (i + 1 >= args.size()) {
                error = arg + " needs a value";
                return false;
            }
            // Moves the loop's own index on, so the value is not read again as an option. It is
            // taken as it stands, even if it begins with dashes.
            out = args[++i];
            return true;
        };
        std::string v;
        if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--version") {
            o.version = true;
        } else if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--fullscreen") {
            o.fullscreen = true;
        } else if (arg == "--log") {
            o.log = true;
        } else if (arg == "--act-as-phone") {
            o.actAsPhone = true;
        } else if (arg == "--stats") {
            o.stats = true;
        } else if (arg == "--promo-demo") {
            o.promoDemo = true;
        } else if (arg == "--splash-ads") {
            o.splashAds = true;
        } else if (arg == "--promo-port") {
            if (!take(v)) return std::nullopt;
            int port = 0;
            // Parsed as an int, so 70000 reaches the range check and is refused there instead of
            // wrapping.
            if (!parseNumber(v, port) || port < 1 || port > 65535) {
                error = "--promo-port needs a port number from 1 to 65535, got '" + v + "'";
                return std::nullopt;
            }
            o.promoPort = port;
        } else if (arg == "--data-dir") {
            if (!take(o.dataDir)) return std::nullopt;
        } else if (arg == "--content-dir") {
            if (!take(o.contentDir)) return std::nullopt;
        } else if (arg == "--lang") {
            if (!take(o.language)) return std::nullopt;
            // Checked here so that a bad name stops the program with a message; the text itself is
            // stored, and AppSession parses it again when it sets the language.
            if (eng::PlatformInfo::parseLanguage(o.language) == eng::SystemLanguage::Other) {
                error = "--lang names no language the app knows, got '" + o.language +
                        "' (Chinese, ChineseSimplified, ChineseTraditional, English, or a locale code "
                        "such as zh_CN or en_US)";
                return std::nullopt;
            }
        } else if (arg == "--local-time") {
            if (!take(v)) return std::nullopt;
            o.localTime = eng::LocalTime::parseTimeOfDay(v, eng::PlatformInfo::localTime());
            if (!o.localTime) {
                error = "--local-time needs HH:MM or HH:MM:SS (00:00 to 23:59:59), got '" + v + "'";
                return std::nullopt;
            }
        } else if (arg == "--scene") {
            if (!take(o.scene)) return std::nullopt;
        } else if (arg == "--author") {
            if (!take(o.author)) return std::nullopt;
        } else if (arg == "--author-out") {
            if (!take(o.authorOut)) return std::nullopt;
        } else if (arg == "--script") {
            if (!take(o.script)) return std::nullopt;
        } else if (arg == "--screenshots" || arg == "--screenshot-dir") {
            if (!take(o.screenshots)) return std::nullopt;
        } else if (arg == "--frames") {
            long n = 0;
            if (!take(v)) return std::nullopt;
            // Whole numbers only: "1e3" is refused because the parse stops at the e.
            if (!parseNumber(v, n) || n < 1 || n > kMaxFrames) {
                error = "--frames needs a whole number from 1 to " + std::to_string(kMaxFrames) + ", got '" +
                        v + "'";
                return std::nullopt;
            }
            o.frames = n;
        } else if (arg == "--seconds") {
            if (!take(v)) return std::nullopt;
            double s = 0;
            try {
                std::size_t used = 0;
                s = std::stod(v, &used);
                // stod accepts a number with text behind it, so "5s" would pass as 5 without this.
                // The throw joins stod's own exceptions for no number or one out of range, and all
                // of them become -1, which the check below refuses.
                if (used != v.size()) throw std::invalid_argument(v);
            } catch (...) {
                s = -1;
            }
            // The tests are negated because any comparison with nan is false: s <= 0 would let nan
            // through, !(s > 0) does not.
            if (!(s > 0) || !(s <= kMaxSeconds)) {  // also refuses inf and nan
                error = "--seconds needs a number above 0 and at most " +
                        std::to_string(static_cast<long>(kMaxSeconds)) + ", got '" + v + "'";
                return std::nullopt;
            }
            o.seconds = s;
        } else if (arg == "--seed") {
            if (!take(v)) return std::nullopt;
            unsigned long long s = 0;
            // The target is unsigned, so a minus sign is refused as well.
            if (!parseNumber(v, s)) {
                error = "--seed needs a whole number, got '" + v + "'";
                return std::nullopt;
            }
            o.seed = s;
        } else if (arg == "--no-fill") {
            if (!take(v)) return std::nullopt;
            // The four format names must match the table in AppSession's constructor, which
            // compares the same strings; a name accepted here but absent there would have no
            // effect.
            if (v != "interstitial" && v != "rewarded" && v != "rewarded-interstitial" && v != "banner" &&
                v != "all") {
                error =
                    "--no-fill needs interstitial, rewarded, rewarded-interstitial, banner or all, got '" +
                    v + "'";
                return std::nullopt;
            }
            o.noFill.push_back(v);
        } else if (arg == "--window") {
            if (!take(v)) return std::nullopt;
            if (!parseSize(v, o.width, o.height)) {
                error = "--window needs WIDTHxHEIGHT (16..8192), got '" + v + "'";
                return std::nullopt;
            }
        } else {
            // Quotes the argument as it was typed, with any joined value, since arg has been cut
            // at the equals sign by now.
            error = "unknown option '" + args[i] + "' (see --help)";
            return std::nullopt;
        }
    }
    // Waits until the loop is over so that the two options may come in either order.
    if (!o.authorOut.empty() && o.author.empty()) {
        error = "--author-out needs --author FILE";
        return std::nullopt;
    }
    // AppSession::start looks at the authoring file first and would pass over the scene name
    // without a word.
    if (!o.author.empty() && !o.scene.empty()) {
        error = "--author FILE and --scene NAME both name the start; give one";
        return std::nullopt;
    }
    return o;
}

std::string Options::helpText() {
    // Plain literals joined by the compiler: the defaults and formats quoted in them do not follow
    // the code, so a changed option or default has to be changed here too.
    return "Usage: toytower [options]\n"
           "\n"
           "Runs Toy Tower in a window, or without one (--headless) for scripted runs.\n"
           "\n"
           "  --data-dir DIR       folder for saves, settings and caches\n"
           "  --content-dir DIR    the app's content (default: found next to the program)\n"
           "  --lang LANG          language: Chinese, ChineseSimplified, ChineseTraditional, English\n"
           "                       or a locale code such as zh_CN or en_US\n"
           "  --local-time HH:MM[:SS]  the local time at the start (clocks, day and night)\n"
           "  --scene NAME         start scene (default: Start if present, else Main)\n"
           "  --author FILE        the authoring mode on a scene or template file: its tools'\n"
           "                       buttons show, and what they make is written when the run ends\n"
           "  --author-out DIR     where the authoring outputs go (default: the data folder's\n"
           "                       \"authoring\" folder)\n"
           "  --headless           run without a window, with a stepped clock\n"
           "  --frames N           stop after N frames\n"
           "  --seconds S          stop after S seconds of game time\n"
           "  --script FILE        scripted input (waits, taps, drags, keys, screenshots)\n"
           "  --screenshots DIR    write PNG screenshots into DIR (also --screenshot-dir)\n"
           "  --window WxH         window or picture size (default 1280x720)\n"
           "  --fullscreen         start in fullscreen (F11 toggles)\n"
           "  --log                print the debug log (off by default)\n"
           "  --act-as-phone       take the phone's code paths (dialogs, store intents), served\n"
           "                       by the desktop's stand-ins\n"
           "  --stats              at exit, print the update, draw and present times per frame\n"
           "                       (mean, 99th percentile, maximum) and the draw calls\n"
           "  --promo-demo         serve the promotion pages from the app's own demo server on\n"
           "                       127.0.0.1 (content/Promo) instead of the maker's servers\n"
           "  --promo-port N       the demo server's port (default 47831)\n"
           "  --splash-ads         the splash and app-open adverts for this run, whatever the\n"
           "                       build's Config/Build.json says\n"
           "  --seed N             seed of the random numbers, for repeatable runs\n"
           "  --no-fill FORMAT     the advert stand-in fills no advert of FORMAT (interstitial,\n"
           "                       rewarded, rewarded-interstitial, banner or all; repeatable)\n"
           "  --version            the program's version\n"
           "  --help               this text\n";
}

std::string Options::versionNumber() {
    return TOYTOWER_VERSION;
}

std::string Options::versionText() {
    return "toytower " + versionNumber();
}

}  // namespace app
