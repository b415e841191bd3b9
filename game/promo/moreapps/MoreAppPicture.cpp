/*
 * Downloads one picture with a bounded number of tries and hands back a sprite through a shared
 * Result. The outcome is read from that Result: done is set on every way out, and an empty sprite
 * with done set means failure.
 */
#include "game/promo/moreapps/MoreAppPicture.h"

#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/services/Web.h"
#include "engine/services/WebRequestWait.h"
#include "game/promo/crosspromo/PromoJson.h"
#include "game/promo/crosspromo/PromoLimits.h"

namespace tt {

bool MoreAppPicture::IsWebAddress(const std::string& url) {
    return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
}

eng::Task MoreAppPicture::Fetch(std::string url, int gapFrames, std::shared_ptr<Result> out) {
    if (!IsWebAddress(url)) {
        eng::Log::warning("more apps: picture address refused (not http or https): " +
                          PromoJson::Quote(url, 80));
        out->done = true;
        co_return;
    }
    eng::WebOptions options = PromoLimits::Current().webOptions();
    // The general promo limits apply, except that the size cap is the picture's own.
    options.maxBytes = kMaxBytes;
    while (out->attempts < kAttempts) {
        ++out->attempts;
        eng::WebRequest request = eng::Web::get().getTexture(url, {}, options);
        co_await eng::untilDone(request);
        eng::WebResult result = request.result();
        if (result.ok()) {
            // The size is read before the image is moved into the texture below.
            const float width = static_cast<float>(result.image.width);
            const float height = static_cast<float>(result.image.height);
            out->sprite = eng::Sprite::create(eng::Texture::fromImage(std::move(result.image)),
                                              eng::Rect(0.0f, 0.0f, width, height), eng::Vector2(0.0f, 0.0f));
            out->done = true;
            co_return;
        }
        eng::Log::warning("more apps: picture " + url + " did not come, attempt " +
                          std::to_string(out->attempts) + " of " + std::to_string(kAttempts) + " (" +
                          eng::webErrorName(result.error) +
                          (result.status ? " " + std::to_string(result.status) : std::string()) + ")");
        // No wait follows the last try: with 3 attempts and a gap of 10, the pauses come after the
        // first and second only.
        for (int i = 0; i < gapFrames && out->attempts < kAttempts; ++i) co_await eng::nextFrame();
    }
    out->done = true;
}

}  // namespace tt
