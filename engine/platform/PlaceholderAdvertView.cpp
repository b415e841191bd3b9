#include "engine/platform/PlaceholderAdvertView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/platform/AdvertSdk.h"
#include "engine/render/Screen.h"
#include "engine/ui/GuiButtons.h"

namespace eng {

namespace {

const char* formatName(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial:
            return "Interstitial advert";
        case AdFormat::Rewarded:
            return "Rewarded advert";
        case AdFormat::RewardedInterstitial:
            return "Rewarded interstitial advert";
        case AdFormat::Banner:
            return "Banner advert";
    }
    return "Advert";
}

}  // namespace

PlaceholderAdvertView::PlaceholderAdvertView(Engine& engine) : engine_(engine) {
    engine.addStageHook(FrameStage::Update, [this] { update(); });
}

void PlaceholderAdvertView::attach(AdvertSdk& sdk, double seconds, bool closeWhenDone) {
    sdk_ = &sdk;
    closeWhenDone_ = closeWhenDone;
    sdk.setPlaceholderMode(true, seconds);
}

Rect PlaceholderAdvertView::closeButtonRect() {
    const float side = std::max(48.0f, static_cast<float>(Screen::height()) * 0.1f);
    return Rect(static_cast<float>(Screen::width()) - side * 1.25f,
                static_cast<float>(Screen::height()) - side * 1.25f, side, side);
}

void PlaceholderAdvertView::update() {
    if (!sdk_) return;
    std::shared_ptr<PlaceholderAdvert> advert = sdk_->placeholder();
    if (!advert || advert->closed()) return;
    advert->update(engine_.time().unscaledDeltaTime());

    GuiButtons& gui = engine_.service<GuiButtons>();
    const int left = static_cast<int>(std::ceil(std::max(0.0, advert->secondsLeft())));
    const std::string text = std::string(formatName(advert->format())) +
                             (advert->finished() ? "" : "  " + std::to_string(left) + " s");
    // The panel and its title are buttons only for their look; a tap on them does nothing, as on
    // a real advert.
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    gui.button(Rect(0, 0, w, h), "");
    gui.button(Rect(w * 0.15f, h * 0.45f, w * 0.7f, h * 0.1f), text);
    const bool pressed = gui.button(closeButtonRect(), "X");
    if (pressed || (closeWhenDone_ && advert->finished())) advert->close();
}

}  // namespace eng
