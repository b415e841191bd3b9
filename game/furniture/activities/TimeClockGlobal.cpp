/*
 * Turns the per-frame update into one updateTime event per change of the local second, shared by
 * its subscribers.
 */
#include "game/furniture/activities/TimeClockGlobal.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/services/PlatformInfo.h"

namespace tt {

namespace {
eng::ComponentRegistration<TimeClockGlobal> registration("TimeClockGlobal");
}

void TimeClockGlobal::update() {
    Tick(eng::PlatformInfo::localTime());
}

void TimeClockGlobal::Tick(const eng::LocalTime& now) {
    const long long seconds = now.toSeconds();
    if (lastDateTime && *lastDateTime == seconds) return;
    // Stored before the raise, so a nested Tick with the same second returns at once.
    lastDateTime = seconds;
    updateTime.raise(now);
}

}  // namespace tt
