#pragma once
// What one more-apps component fetched, shared with its cells: the server's answer, the badge
// picture and the behaviour that hosts the cells' icon tasks. Each component has its own, so two
// lists on screen never stop or repoint each other. Fetch asks the more-apps server once (no
// retry of the list) and then, when asked, the badge; a failed request (an HTTP error status
// included) or an unreadable answer leaves no answer, so the component makes nothing.
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Task.h"
#include "engine/math/Vector.h"
#include "engine/render/Sprite.h"
#include "engine/services/PlatformInfo.h"
#include "game/promo/moreapps/ServerData.h"

namespace tt {

class MoreAppSource {
public:
    static constexpr const char* PAD_MATCH = "pad";
    static constexpr const char* TIME_FORMAT = "hhmmss";
    static constexpr float kStandardWidth = 1920.0f;
    static constexpr float kStandardHeight = 1080.0f;

    std::shared_ptr<const ServerData> serverData;
    std::shared_ptr<eng::Sprite> MoreAppSprite;
    eng::Handle<eng::Behaviour> routineFactory;
    bool ifPad = false;
    std::string CACHE;
    std::string PLATFORM = "android";

    // A pad: the model, lower-cased and trimmed, begins with "pad", or the screen is narrower than 3:2.
    static bool IsPad(const std::string& model, int width, int height);
    // The screen in the lists' reference units: 1920 wide below 16:9, else 1080 high.
    static eng::Vector2 AdaptedScreenSize(int width, int height);
    // The local time as "hhmmss" on a 12-hour clock (13:05:09 is "010509").
    static std::string CacheStamp(const eng::LocalTime& time);
    // The list's address for this app, or empty (logged) when no host is set.
    static std::string RequestUrl(const std::string& cache, const std::string& platform);

    // The start steps: the pad rule, the stamp, the list and (withBadge) the badge picture.
    // `owner` names the component in log lines.
    static eng::Task Fetch(std::shared_ptr<MoreAppSource> source, bool withBadge, std::string owner);
};

}  // namespace tt
