/*
 * Turns a countdown's fields into text each time the countdown raises its text event. start
 * subscribes Show, Show formats and writes the label, and onDestroy removes the listener, because
 * its lambda holds this component.
 */
#include "game/tools/kitdemo/KitCountDownLabel.h"

#include <cstdio>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace tt::kitdemo {

namespace {
eng::ComponentRegistration<KitCountDownLabel> registration =
    eng::ComponentRegistration<KitCountDownLabel>("KitCountDownLabel")
        .method("Show", &KitCountDownLabel::Show);
}

// Picks the form by the largest unit above zero: 1 day 2:03:04 gives "1 02:03:04", the same
// without the day gives "02:03:04", and 3 minutes 4 seconds gives "03:04". The last form shows
// negative values as 0.
std::string KitCountDownLabel::format(const kit::CountDown& c) {
    char buffer[64];
    if (c.leftDays > 0)
        std::snprintf(buffer, sizeof buffer, "%d %02d:%02d:%02d", c.leftDays, c.leftHours, c.leftMinutes,
                      c.leftSeconds);
    else if (c.leftHours > 0)
        std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d", c.leftHours, c.leftMinutes, c.leftSeconds);
    else
        std::snprintf(buffer, sizeof buffer, "%02d:%02d", c.leftMinutes < 0 ? 0 : c.leftMinutes,
                      c.leftSeconds < 0 ? 0 : c.leftSeconds);
    return buffer;
}

void KitCountDownLabel::start() {
    if (auto* c = count.get())
        listener_ = c->onSetTextValue.addListener([this] { Show(); });
    else
        eng::Log::warning("KitCountDownLabel on '" + gameObject()->name() + "': no countdown to show");
}

void KitCountDownLabel::onDestroy() {
    if (auto* c = count.get()) c->onSetTextValue.removeListener(listener_);
}

void KitCountDownLabel::Show() {
    const kit::CountDown* c = count.get();
    eng::TextMesh* text = label.get();
    // Both handles must resolve; otherwise the text stays as it is and nothing is logged.
    if (!c || !text) return;
    text->setText(format(*c));
    eng::Log::info("kit countdown '" + gameObject()->name() + "': " + text->text());
}

}  // namespace tt::kitdemo
