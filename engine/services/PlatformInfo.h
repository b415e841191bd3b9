#pragma once
// Facts about the machine and the build that the app branches on: the running platform (the
// desktop can be told to act as the phone platform so the phone code paths run), the system
// language (from the environment, --lang overrides), the package id, the app version, the device
// kind and model, and the local time (the system clock's, or a set one that runs on with the
// engine's unscaled time: --local-time, and tests that need a given hour).
#include <optional>
#include <string>
#include <string_view>

#include "engine/services/LocalTime.h"

namespace eng {

enum class RuntimePlatform { Desktop, Android };
enum class SystemLanguage { Chinese, ChineseSimplified, ChineseTraditional, English, Other };
enum class DeviceKind { Desktop, Handheld };

class PlatformInfo {
public:
    static RuntimePlatform platform();
    static bool isAndroid() { return platform() == RuntimePlatform::Android; }
    // The desktop acts as the phone platform (and a handheld device) when set.
    static void setActAsPhone(bool actAsPhone);

    static SystemLanguage language();
    // "Chinese", "ChineseSimplified", "ChineseTraditional", "English" or "Unknown".
    static std::string_view languageName(SystemLanguage language);
    // Accepts those names (any case) and locale codes such as "zh_CN", "zh-TW", "en_US.UTF-8".
    static SystemLanguage parseLanguage(std::string_view text);
    // --lang; std::nullopt goes back to the environment (LC_ALL, LC_MESSAGES, LANG).
    static void setLanguageOverride(std::optional<SystemLanguage> language);

    static std::string packageId();
    static void setPackageId(std::string id);
    static std::string appVersion();
    static void setAppVersion(std::string version);

    static DeviceKind deviceKind();
    // The machine's product name ("PC" when it has none); tests set another model.
    static std::string deviceModel();
    // std::nullopt goes back to the machine's own.
    static void setDeviceModelOverride(std::optional<std::string> model);

    // The system clock's reading, or the set time plus the unscaled game time that has passed
    // since it was set (since the engine started, when it was set before the engine was made or
    // under another engine).
    static LocalTime localTime();
    // Fixes the local time from now on; setting it again, earlier or later, starts from the new
    // value. std::nullopt goes back to the system clock.
    static void setLocalTime(std::optional<LocalTime> time);
    static bool localTimeIsSet();
};

}  // namespace eng
