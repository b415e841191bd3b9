/*
 * Gathers what a more-apps component needs before it can build cells: the pad rule, the time
 * stamp, the server's list and, on request, the badge. Fetch runs these in order as one task and
 * writes into the shared source. Its early exits leave serverData as it was, so callers test that
 * pointer after awaiting.
 */
#include "game/promo/moreapps/MoreAppSource.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/services/Web.h"
#include "engine/services/WebRequestWait.h"
#include "game/promo/crosspromo/PromoHosts.h"
#include "game/promo/crosspromo/PromoJson.h"
#include "game/promo/crosspromo/PromoLimits.h"
#include "game/promo/moreapps/MoreAppPicture.h"

namespace tt {

bool MoreAppSource::IsPad(const std::string& model, int width, int height) {
    std::string text = model;
    // The unsigned char parameter matters, as tolower is undefined for negative values.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    // Only leading blanks are cut, which is enough for a prefix test; an all-blank model becomes
    // empty.
    const auto first = text.find_first_not_of(" \t\r\n");
    text = first == std::string::npos ? std::string() : text.substr(first);
    if (text.rfind(PAD_MATCH, 0) == 0) return true;
    // 2048 x 1536 gives 1.33 and counts as a pad, 1920 x 1080 gives 1.78 and does not. A zero
    // height skips the division.
    return height > 0 && static_cast<float>(width) / static_cast<float>(height) < 1.5f;
}

// 1024 x 768 is below 16:9 and gives 1920 x 1440; 1600 x 720 is above it and gives 2400 x 1080. A
// size of zero or less falls back to 1920 x 1080.
eng::Vector2 MoreAppSource::AdaptedScreenSize(int width, int height) {
    if (width <= 0 || height <= 0) return {kStandardWidth, kStandardHeight};
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    if (w / h < 16.0f / 9.0f) return {kStandardWidth, kStandardWidth * h / w};
    return {kStandardHeight * w / h, kStandardHeight};
}

std::string MoreAppSource::CacheStamp(const eng::LocalTime& time) {
    // Midnight and noon both give 0 here and are written as 12, so 00:07:30 becomes "120730".
    int hour = time.hour % 12;
    if (hour == 0) hour = 12;
    char text[16];
    std::snprintf(text, sizeof text, "%02d%02d%02d", hour, std::clamp(time.minute, 0, 59),
                  std::clamp(time.second, 0, 59));
    return text;
}

// The stamp makes the address change from second to second, though it repeats every twelve hours.
std::string MoreAppSource::RequestUrl(const std::string& cache, const std::string& platform) {
    return PromoHosts::Url(PromoHost::MoreApps,
                           "/appinfo/getKelvoInfo/?app_id=" + eng::PlatformInfo::packageId() +
                               "&platform=" + platform + "&_cache=" + cache,
                           "more apps");
}

// The source is taken by value, so the task's own reference keeps it alive across the waits.
eng::Task MoreAppSource::Fetch(std::shared_ptr<MoreAppSource> source, bool withBadge, std::string owner) {
    source->ifPad = IsPad(eng::PlatformInfo::deviceModel(), eng::Screen::width(), eng::Screen::height());
    source->CACHE = CacheStamp(eng::PlatformInfo::localTime());
    const std::string url = RequestUrl(source->CACHE, source->PLATFORM);
    if (url.empty()) co_return;
    eng::Log::info(owner + ": asking " + url);
    eng::WebRequest request = eng::Web::get().getText(url, {}, PromoLimits::Current().webOptions());
    co_await eng::untilDone(request);
    const eng::WebResult& result = request.result();
    if (!result.ok()) {
        eng::Log::warning(owner + ": the app list did not come (" + eng::webErrorName(result.error) +
                          (result.status ? " " + std::to_string(result.status) : std::string()) +
                          (result.message.empty() ? "" : ": " + result.message) + "); nothing is shown");
        co_return;
    }
    nlohmann::json document;
    if (!PromoJson::Parse(result.body, document, owner + " app list")) co_return;
    std::string why;
    std::optional<ServerData> data = ServerData::FromJson(document, why);
    if (!data) {
        eng::Log::warning(owner + ": the app list cannot be read (" + why +
                          "): " + PromoJson::Quote(result.body));
        co_return;
    }
    eng::Log::info(owner + ": " + std::to_string(data->apps.size()) + " apps");
    // Stored before the badge is asked for, so a failed badge costs only the badge and the list
    // stays usable.
    source->serverData = std::make_shared<const ServerData>(std::move(*data));
    if (!withBadge) co_return;
    if (source->serverData->more.empty()) {
        eng::Log::warning(owner + ": the answer names no badge picture; no badges");
        co_return;
    }
    auto badge = std::make_shared<MoreAppPicture::Result>();
    // The two paths are joined as they are, with no separator added. A gap of 0 means failed tries
    // are repeated without waiting frames.
    co_await MoreAppPicture::Fetch(source->serverData->baseUrl + source->serverData->more, 0, badge);
    source->MoreAppSprite = badge->sprite;
    if (!badge->sprite) eng::Log::warning(owner + ": no badge picture; the icons show none");
}

}  // namespace tt
