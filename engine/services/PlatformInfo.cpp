/*
 * Keeps process-wide platform facts and their overrides in one mutex-guarded state, and asks the
 * environment, a system file or the clock where no override is set. The accessors of that state
 * lock it themselves and return copies, so none of them may be called while the lock is held. A
 * set local time is stored as a reading plus an anchor on the engine's unscaled clock; localTime
 * adds the whole seconds elapsed since the anchor and moves the anchor when the engine has
 * changed.
 */
#include "engine/services/PlatformInfo.h"

#include <cmath>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <mutex>
#include <utility>

#include "engine/core/Engine.h"

namespace eng {
namespace {

struct PlatformState {
    std::mutex mutex;
    bool actAsPhone = false;
    std::optional<SystemLanguage> languageOverride;
    std::optional<std::string> deviceModelOverride;
    std::string packageId = "com.toytower.app";
    std::string appVersion = "1.0.0";
    // A set local time: the reading at `anchorTime` of `anchorEngine`'s unscaled clock.
    std::optional<LocalTime> fixedTime;
    // Only compared by address, never dereferenced, so it may outlive the engine it points to.
    const Engine* anchorEngine = nullptr;
    double anchorTime = 0;
};

// The running engine's unscaled time, with the engine it belongs to (none outside an engine).
std::pair<const Engine*, double> unscaledNow() {
    if (!Engine::exists()) return {nullptr, 0.0};
    Engine& engine = Engine::current();
    return {&engine, engine.time().unscaledTime()};
}

// Built on first use. The reference comes back unlocked; callers hold `mutex` while they touch the
// other fields.
PlatformState& state() {
    static PlatformState s;
    return s;
}

std::string lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

}  // namespace

RuntimePlatform PlatformInfo::platform() {
    std::lock_guard lock(state().mutex);
    return state().actAsPhone ? RuntimePlatform::Android : RuntimePlatform::Desktop;
}

void PlatformInfo::setActAsPhone(bool actAsPhone) {
    std::lock_guard lock(state().mutex);
    state().actAsPhone = actAsPhone;
}

std::string_view PlatformInfo::languageName(SystemLanguage language) {
    switch (language) {
        case SystemLanguage::Chinese:
            return "Chinese";
        case SystemLanguage::ChineseSimplified:
            return "ChineseSimplified";
        case SystemLanguage::ChineseTraditional:
            return "ChineseTraditional";
        case SystemLanguage::English:
            return "English";
        case SystemLanguage::Other:
            return "Unknown";
    }
    return "Unknown";
}

SystemLanguage PlatformInfo::parseLanguage(std::string_view text) {
    std::string s = lower(text);
    if (s == "chinese") return SystemLanguage::Chinese;
    if (s == "chinesesimplified") return SystemLanguage::ChineseSimplified;
    if (s == "chinesetraditional") return SystemLanguage::ChineseTraditional;
    if (s == "english") return SystemLanguage::English;
    // Locale code: language[_territory][.codeset][@modifier]
    s = s.substr(0, s.find_first_of(".@"));
    // "zh-Hant-HK" is by now "zh-hant-hk" and becomes "zh_hant_hk", so the tests below see one
    // separator.
    std::replace(s.begin(), s.end(), '-', '_');
    // The C and POSIX locales count as English, also as "C.UTF-8", whose codeset is already cut
    // off.
    if (s == "c" || s == "posix" || s == "en" || s.rfind("en_", 0) == 0) return SystemLanguage::English;
    if (s == "zh") return SystemLanguage::Chinese;
    if (s.rfind("zh_", 0) == 0) {
        std::string rest = s.substr(3);
        if (rest == "tw" || rest == "hk" || rest == "mo" || rest.rfind("hant", 0) == 0)
            return SystemLanguage::ChineseTraditional;
        // Other territories and scripts, such as "cn" or "hans_cn", count as simplified; a bare
        // "zh" was already taken as Chinese above.
        return SystemLanguage::ChineseSimplified;
    }
    return SystemLanguage::Other;
}

void PlatformInfo::setLanguageOverride(std::optional<SystemLanguage> language) {
    std::lock_guard lock(state().mutex);
    state().languageOverride = language;
}

SystemLanguage PlatformInfo::language() {
    {
        std::lock_guard lock(state().mutex);
        if (state().languageOverride) return *state().languageOverride;
    }
    // The first variable that is set and not empty decides, even when its language is not a known
    // one: LC_ALL=fr_FR gives Other and LANG is not looked at.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(name); value && *value) return parseLanguage(value);
    return SystemLanguage::English;
}

std::string PlatformInfo::packageId() {
    std::lock_guard lock(state().mutex);
    return state().packageId;
}

void PlatformInfo::setPackageId(std::string id) {
    std::lock_guard lock(state().mutex);
    state().packageId = std::move(id);
}

std::string PlatformInfo::appVersion() {
    std::lock_guard lock(state().mutex);
    return state().appVersion;
}

void PlatformInfo::setAppVersion(std::string version) {
    std::lock_guard lock(state().mutex);
    state().appVersion = std::move(version);
}

DeviceKind PlatformInfo::deviceKind() {
    // platform() takes the mutex, which is not recursive, so it must not be locked here as well.
    return platform() == RuntimePlatform::Android ? DeviceKind::Handheld : DeviceKind::Desktop;
}

void PlatformInfo::setDeviceModelOverride(std::optional<std::string> model) {
    std::lock_guard lock(state().mutex);
    state().deviceModelOverride = std::move(model);
}

std::string PlatformInfo::deviceModel() {
    {
        std::lock_guard lock(state().mutex);
        if (state().deviceModelOverride) return *state().deviceModelOverride;
    }
    std::ifstream in("/sys/devices/virtual/dmi/id/product_name");
    std::string model;
    if (in) std::getline(in, model);
    // Control characters are dropped; a missing, unreadable or empty name ends as "PC".
    model.erase(std::remove_if(model.begin(), model.end(), [](unsigned char c) { return std::iscntrl(c); }),
                model.end());
    return model.empty() ? std::string("PC") : model;
}

void PlatformInfo::setLocalTime(std::optional<LocalTime> time) {
    // Read before locking, so no engine call is made under the mutex.
    const auto [engine, now] = unscaledNow();
    std::lock_guard lock(state().mutex);
    // The round trip recomputes the weekday and carries out-of-range fields over, so hour 25
    // becomes 01:00 on the next day.
    state().fixedTime =
        time ? std::optional<LocalTime>(LocalTime::fromSeconds(time->toSeconds())) : std::nullopt;
    state().anchorEngine = engine;
    state().anchorTime = now;
}

bool PlatformInfo::localTimeIsSet() {
    std::lock_guard lock(state().mutex);
    return state().fixedTime.has_value();
}

LocalTime PlatformInfo::localTime() {
    const auto [engine, now] = unscaledNow();
    {
        std::lock_guard lock(state().mutex);
        PlatformState& s = state();
        if (s.fixedTime) {
            // Set before this engine was made (or under an earlier one): it runs from this
            // engine's start. An engine's unscaled time never goes back, so an earlier reading
            // than the anchor means another engine took the old one's place.
            if (engine != s.anchorEngine || now < s.anchorTime) {
                // Anchoring at 0 and not at `now` counts the time this engine has already run:
                // with 08:00:00 set beforehand, a first call at 12.5 s returns 08:00:12. With no
                // engine `now` is 0, so the set reading comes back unchanged.
                s.anchorEngine = engine;
                s.anchorTime = 0;
            }
            // Frame deltas add up with rounding (twenty steps of 0.05 s are a hair under one second).
            const double elapsed = std::floor(now - s.anchorTime + 1e-6);
            return LocalTime::fromSeconds(s.fixedTime->toSeconds() + static_cast<long long>(elapsed));
        }
    }
    const std::time_t clockNow = std::time(nullptr);
    std::tm parts{};
    localtime_r(&clockNow, &parts);
    // tm counts years from 1900 and months from 0; its weekday already has Sunday as 0.
    return LocalTime{parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour,
                     parts.tm_min,         parts.tm_sec,     parts.tm_wday};
}

}  // namespace eng
