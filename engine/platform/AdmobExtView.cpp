/*
 * Each frame's update passes the engine's unscaled time to the attached object, then asks it what
 * is showing and draws that. The view keeps no advert state of its own, so the panel vanishes as
 * soon as nothing is reported.
 */
#include "engine/platform/AdmobExtView.h"

#include <cmath>

#include "engine/platform/standins/AdmobExtStandIn.h"
#include "engine/render/Screen.h"
#include "engine/ui/GuiButtons.h"

namespace eng {

AdmobExtView::AdmobExtView(Engine& engine) : engine_(engine) {
    // The hook captures this, so the view must still exist whenever the stage runs.
    engine.addStageHook(FrameStage::Update, [this] { update(); });
}

void AdmobExtView::attach(std::shared_ptr<AdmobExtStandIn> standIn) {
    standIn_ = standIn;
}

std::string AdmobExtView::caption(bool splash, int secondsLeft, bool chinese) {
    std::string text =
        splash ? (chinese ? "开屏广告" : "Splash advert") : (chinese ? "回到应用广告" : "App-open advert");
    return text + "  " + std::to_string(secondsLeft) + (chinese ? " 秒" : " s");
}

void AdmobExtView::update() {
    std::shared_ptr<AdmobExtStandIn> standIn = standIn_.lock();
    // Held weakly, the object may be gone or never attached; the frame is then skipped.
    if (!standIn) return;
    standIn->tick(engine_.time().unscaledTime());
    const std::optional<AdmobExtShowing> shown = standIn->showing();
    if (!shown) return;
    GuiButtons& gui = engine_.service<GuiButtons>();
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    // Rounded up, so 4.2 seconds left reads 5 and 0 appears only once no time remains.
    const int left = static_cast<int>(std::ceil(shown->secondsLeft));
    // Buttons only for their look: the full-screen one keeps taps from the game beneath.
    gui.button(Rect(0, 0, w, h), "");
    gui.button(Rect(w * 0.15f, h * 0.45f, w * 0.7f, h * 0.1f), caption(shown->splash, left, chinese_));
}

}  // namespace eng
