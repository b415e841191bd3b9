/*
 * Asks the partner's feed once, checks the answer and serves the apps it lists. DoInit builds the
 * address with ServerUrl and sends the request; its callback hands the body to Parse, which fills
 * a local PromoJsonData, stores it, sets ready and raises OnReady. GetLoadingPromo then deals the
 * parsed loading apps into the places that the two brands claim. request_ blocks a second request
 * while one runs and ready blocks it after a sound answer, so after a failure DoInit can be called
 * again.
 */
#include "game/promo/crosspromo/PromoIconManager.h"

#include <cctype>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/services/PlatformInfo.h"
#include "engine/services/Web.h"
#include "game/promo/crosspromo/PromoHosts.h"
#include "game/promo/crosspromo/PromoJson.h"
#include "game/promo/crosspromo/PromoLimits.h"

namespace tt {

namespace {

const std::string kWhat = "promotion feed";

// A missing field or one of another type gives empty text; json::value would throw on the wrong
// type.
std::string stringField(const nlohmann::json& j, const char* key) {
    const auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Empty parts in the middle are kept, but one after the last separator is lost: "a##b" gives three
// parts, "a#b#" only two.
std::vector<std::string> split(const std::string& text, char at) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    std::string part;
    while (std::getline(in, part, at)) parts.push_back(part);
    return parts;
}

// A key becomes part of an icon's address: letters, digits, "_", "-" and "." only, not only dots.
bool safeKey(const std::string& key) {
    if (key.empty() || key.find_first_not_of('.') == std::string::npos) return false;
    for (unsigned char c : key)
        if (!std::isalnum(c) && c != '_' && c != '-' && c != '.') return false;
    return true;
}

// A package becomes a store link: dotted parts of letters, digits and "_", each starting with a letter.
bool packageIdentifier(const std::string& package) {
    const std::vector<std::string> parts = split(package, '.');
    // split drops an empty last part, so "com.app." would pass as two good parts without the check
    // on the last character.
    if (parts.size() < 2 || package.back() == '.') return false;
    for (const std::string& part : parts) {
        if (part.empty() || !std::isalpha(static_cast<unsigned char>(part[0]))) return false;
        for (unsigned char c : part)
            if (!std::isalnum(c) && c != '_') return false;
    }
    return true;
}

bool webAddress(const std::string& url) {
    return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
}

}  // namespace

PromoIconManager& PromoIconManager::Instance() {
    return eng::Engine::current().service<PromoIconManager>();
}

std::string PromoIconManager::ServerUrl() {
    std::ostringstream cache;
    cache << eng::Random::value();
    std::string path = kPath;
    // Each slot must occur in the path: for a missing one find gives npos and replace throws.
    auto put = [&path](const std::string& slot, const std::string& value) {
        path.replace(path.find(slot), slot.size(), value);
    };
    put("{0}", eng::PlatformInfo::packageId());
    put("{1}", "android");
    put("{2}", cache.str());
    return PromoHosts::Url(PromoHost::Feed, path, kWhat);
}

void PromoIconManager::DoInit() {
    if (request_) {
        eng::Log::warning("promotion feed: a request is already on its way; this one is not sent");
        return;
    }
    if (ready) {
        eng::Log::info("promotion feed: already read; not asked again");
        return;
    }
    const std::string url = ServerUrl();
    if (url.empty()) return;
    const PromoLimits& limits = PromoLimits::Current();
    eng::WebOptions options;
    options.timeout = limits.timeout;
    options.connectTimeout = limits.connectTimeout;
    // The feed has its own cap of 1,048,576 bytes in place of limits.maxAnswerBytes (262,144 by
    // default), which limits.webOptions() would have set.
    options.maxBytes = kMaxAnswerBytes;
    eng::Log::info("promotion feed: asking " + url);
    request_ = eng::Web::get().getText(
        url,
        [this](const eng::WebResult& result) {
            // Cleared before the result is looked at, so that Busy is false and DoInit can ask
            // again after a failure.
            request_.reset();
            if (!result.ok()) {
                eng::Log::warning("promotion feed: no feed (" + std::string(eng::webErrorName(result.error)) +
                                  (result.status ? " " + std::to_string(result.status) : std::string()) +
                                  ")");
                return;
            }
            Parse(result.body);
        },
        options);
}

bool PromoIconManager::Parse(const std::string& body) {
    if (ready) {
        eng::Log::warning("promotion feed: already read; a second answer is ignored");
        return false;
    }
    nlohmann::json doc;
    if (!PromoJson::Parse(body, doc, kWhat)) return false;
    if (!doc.is_object()) {
        eng::Log::warning("promotion feed: the answer is not a feed: " + PromoJson::Quote(body));
        return false;
    }
    PromoJsonData data;
    data.baseUrl = stringField(doc, "baseUrl");
    const bool gamesUsable = webAddress(data.baseUrl);
    if (const auto apps = doc.find("apps"); apps != doc.end() && apps->is_array()) {
        if (!gamesUsable && !apps->empty())
            eng::Log::warning("promotion feed: baseUrl '" + PromoJson::Quote(data.baseUrl) +
                              "' is not http or https; its apps are skipped");
        for (const auto& app : *apps) {
            if (!app.is_object() || !gamesUsable) continue;
            PromoJsonGameItem item{stringField(app, "icon"), stringField(app, "link"),
                                   stringField(app, "name")};
            // item is copied here, before the move below empties it. games and apps grow in step,
            // so an index means the same app in both.
            data.games.push_back(
                PromoItemData{data.baseUrl + item.icon, item.link, item.name, std::string()});
            data.apps.push_back(std::move(item));
        }
    }
    // value falls back to the empty object only for a missing key; a null or a list comes back as
    // sent and fails the is_object test.
    const nlohmann::json loading = doc.value("loading", nlohmann::json::object());
    if (loading.is_object()) {
        PromoLoadingData& l = data.loading;
        l.base_url = stringField(loading, "base_url");
        l.tz = PromoBrandInfo::FromJson(loading.value("tz", nlohmann::json()), "loading.tz");
        l.lm = PromoBrandInfo::FromJson(loading.value("lm", nlohmann::json()), "loading.lm");
        if (const auto info = loading.find("info"); info != loading.end() && info->is_array())
            for (const auto& line : *info)
                if (line.is_string()) l.info.push_back(line.get<std::string>());
        const bool iconsUsable = webAddress(l.base_url);
        if (!iconsUsable && !l.info.empty())
            eng::Log::warning("promotion feed: base_url '" + PromoJson::Quote(l.base_url) +
                              "' is not http or https; the loading apps are skipped");
        std::string ownKey;
        for (const std::string& line : l.info) {
            if (!iconsUsable) break;
            // For "one#x#com.example.one#One" the key is "one", the package "com.example.one" and
            // the name "One". Field 1 is not used and fields after the fourth are ignored, so a
            // '#' in a name cuts it there.
            const std::vector<std::string> f = split(line, '#');
            std::string why;
            // The field count comes first, as the later tests index f[0] and f[2].
            if (f.size() < 4)
                why = "fewer than four fields";
            else if (!safeKey(f[0]))
                why = "its key is not letters, digits, '_', '-' or '.'";
            else if (l.items.count(f[0]))
                why = "its key came before";
            else if (!packageIdentifier(f[2]))
                why = "its package is not a package identifier";
            if (!why.empty()) {
                eng::Log::warning("promotion feed: entry '" + PromoJson::Quote(line) + "' skipped: " + why);
                continue;
            }
            l.items[f[0]] =
                PromoItemData{l.base_url + f[0] + ".png", "market://details?id=" + f[2], f[3], f[2]};
            if (f[2] == eng::PlatformInfo::packageId()) ownKey = f[0];
        }
        // The app never promotes itself.
        if (!ownKey.empty()) {
            // The slots stay as they are, so a brand left with fewer keys than slots leaves places
            // empty.
            l.tz.Remove(ownKey);
            l.lm.Remove(ownKey);
        }
    }
    // Data and flag are set before the event, so a listener can call GetLoadingPromo or
    // GetMoreApps at once.
    jsonData = std::move(data);
    ready = true;
    OnReady.raise();
    eng::Log::info("成功获取到数据");
    return true;
}

std::vector<std::optional<PromoItemData>> PromoIconManager::GetLoadingPromo() const {
    const PromoLoadingData& l = jsonData.loading;
    // One place for each slot number of the two brands. With tz slots {0, 3} and lm slot {1} there
    // are three places: 0 and 1 can be filled, 3 is outside, and place 2 stays empty.
    std::vector<std::optional<PromoItemData>> out(l.tz.slot.size() + l.lm.slot.size());
    for (const PromoBrandInfo* brand : {&l.tz, &l.lm}) {
        const std::vector<std::string> keys = brand->Order();
        // Moves on only when a key is used or unknown, so a skipped slot costs the brand no key.
        std::size_t next = 0;
        for (const int slot : brand->slot) {
            if (slot < 0 || static_cast<std::size_t>(slot) >= out.size() ||
                out[static_cast<std::size_t>(slot)]) {
                eng::Log::warning("promotion feed: slot " + std::to_string(slot) +
                                  " is outside the list or already filled; skipped");
                continue;
            }
            // An unknown key gives its slot to the next known one.
            while (next < keys.size() && !l.items.count(keys[next])) {
                eng::Log::warning("promotion feed: no app for the key '" + keys[next] + "'");
                ++next;
            }
            if (next >= keys.size()) break;  // fewer keys than slots: the rest stay empty
            out[static_cast<std::size_t>(slot)] = l.items.at(keys[next++]);
        }
    }
    return out;
}

void PromoIconManager::LogEvent(const std::string& eventName) const {
    // Calling an empty std::function would throw, so without a listener the event ends in a log
    // line instead.
    if (AnalyticsListener)
        AnalyticsListener(eventName);
    else
        eng::Log::info("Error! 需要监听 PromoIconManager.Instance.AnalyticsListener");
}

}  // namespace tt
