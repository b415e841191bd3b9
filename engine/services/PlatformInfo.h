#pragma once
// Facts about the machine and the build that the app branches on: the running platform (the
// desktop can be told to act as the phone platform so the phone code paths run), the system
// language (from the environment, --lang overrides), the package id, the app version, the device
// kind and model, and the local time.
#include <optional>
#include <string>
#include <string_view>

namespace eng {

enum class RuntimePlatform { Desktop, Android };
enum class SystemLanguage { Chinese, ChineseSimplified, ChineseTraditional, English, Other };
enum class DeviceKind { Desktop, Handheld };

struct LocalTime {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int dayOfWeek = 0;  // 0 = Sunday
};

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

    static LocalTime localTime();
};

}  // namespace eng
