/*
 * Draws the current placeholder advert anew each frame and moves its countdown on. The Update hook
 * asks the attached SDK for a placeholder, advances it, draws the panel, title and close button,
 * and closes the advert on a press or, if so set, at the end of the countdown. Until attach() is
 * called the hook does nothing.
 */
#include "engine/platform/PlaceholderAdvertView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/platform/AdvertSdk.h"
#include "engine/render/Screen.h"
#include "engine/ui/GuiButtons.h"

namespace eng {

namespace {

const char* formatName(AdFormat format, bool chinese) {
    switch (format) {
        case AdFormat::Interstitial:
            return chinese ? "插屏广告" : "Interstitial advert";
        case AdFormat::Rewarded:
            return chinese ? "激励广告" : "Rewarded advert";
        case AdFormat::RewardedInterstitial:
            return chinese ? "激励插屏广告" : "Rewarded interstitial advert";
        case AdFormat::Banner:
            return chinese ? "横幅广告" : "Banner advert";
    }
    return chinese ? "广告" : "Advert";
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

std::string PlaceholderAdvertView::caption(AdFormat format, int secondsLeft, bool finished, bool chinese) {
    std::string text = formatName(format, chinese);
    if (!finished) text += "  " + std::to_string(secondsLeft) + (chinese ? " 秒" : " s");
    return text;
}

Rect PlaceholderAdvertView::closeButtonRect() {
    // A tenth of the screen height, but at least 48 pixels. On a screen 1080 high the side is 108
    // and the offset 135, which leaves a margin of 27 pixels to the top and right edges.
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
    // Rounded up, so 0.2 s left still reads 1. The clamp is needed because the last update usually
    // takes the countdown a little below zero.
    const int left = static_cast<int>(std::ceil(std::max(0.0, advert->secondsLeft())));
    const std::string text = caption(advert->format(), left, advert->finished(), chinese_);
    // The panel and its title are buttons only for their look; a tap on them does nothing, as on
    // a real advert.
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    gui.button(Rect(0, 0, w, h), "");
    gui.button(Rect(w * 0.15f, h * 0.45f, w * 0.7f, h * 0.1f), text);
    // Drawn after the full-screen panel, whose rect covers this one too.
    const bool pressed = gui.button(closeButtonRect(), "X");
    if (pressed || (closeWhenDone_ && advert->finished())) advert->close();
}

}  // namespace eng
