/*
 * Writes the local time into a text mesh and blinks the colon. onEnable finds the mesh, shows the
 * current time and subscribes to TimeClockGlobal; each tick then calls UpdateTime, which writes
 * the text with the colon and schedules a second write without it. The subscription lives in
 * tick_, so the clock follows the ticks only between onEnable and onDisable.
 */
#include "game/furniture/activities/TimeClockItem.h"

#include <cstdio>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/services/PlatformInfo.h"
#include "game/framework/core/CoroutineUtils.h"
#include "game/framework/core/DelayToInvoke.h"
#include "game/furniture/activities/TimeClockGlobal.h"

namespace tt {

namespace {
eng::ComponentRegistration<TimeClockItem> registration("TimeClockItem");
}

// isInit is set before the lookup, so a missing mesh is searched for and reported once, not at
// each enable. Rich text must be on, or the colour tag of the hidden colon would show as plain
// text.
void TimeClockItem::Init() {
    if (isInit) return;
    isInit = true;
    textMesh = gameObject()->getComponent<eng::TextMesh>();
    if (!textMesh)
        eng::Log::warning("TimeClockItem: '" + gameObject()->path() +
                          "' has no text mesh; the clock shows nothing");
    else
        textMesh->setRichText(true);
}

std::string TimeClockItem::Format(const eng::LocalTime& time, bool colonShown) {
    char minutes[8];
    std::snprintf(minutes, sizeof minutes, "%02d", time.minute);
    return std::to_string(time.hour) + (colonShown ? ":" : kHiddenColon) + minutes;
}

void TimeClockItem::onEnable() {
    Init();
    if (textMesh) {
        // Until the first tick: the numbers as they are, without a leading zero, colon hidden.
        const eng::LocalTime now = eng::PlatformInfo::localTime();
        textMesh->setText(std::to_string(now.hour) + kHiddenColon + std::to_string(now.minute));
    }
    tick_ = TimeClockGlobal::Instance()->updateTime.subscribe(
        [self = eng::Handle<TimeClockItem>(this)](const eng::LocalTime& t) {
            if (self) self->UpdateTime(t);
        });
}

void TimeClockItem::onDisable() {
    tick_ = {};
}

void TimeClockItem::UpdateTime(const eng::LocalTime& time) {
    if (!textMesh) return;
    textMesh->setText(Format(time, true));
    eng::Handle<eng::TextMesh> mesh = textMesh;
    // Formatted now, so the delayed write shows the same minute as this tick. The callback holds
    // the mesh and not the clock, as it needs nothing else.
    const std::string hidden = Format(time, false);
    CoroutineUtils::StartCoroutine_z(DelayToInvoke::DelayToInvokeDo(
        [mesh, hidden] {
            if (mesh) mesh->setText(hidden);
        },
        kColonSeconds));
}

}  // namespace tt
