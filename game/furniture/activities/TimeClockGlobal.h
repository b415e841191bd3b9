#pragma once
// The one tick of every digital clock: each frame it reads the local time and, when the whole
// second differs from the last tick's, raises `updateTime` with it. "Differs" rather than "a
// second later": a clock set back (summer time's end, a manual change) ticks at once instead of
// waiting for the old time to come round. Lives in "Main"; made on first use when the scene has
// none.
#include <optional>

#include "engine/core/Event.h"
#include "engine/services/LocalTime.h"
#include "game/framework/core/MonoSingleton.h"

namespace tt {

class TimeClockGlobal final : public MonoSingleton<TimeClockGlobal> {
public:
    eng::Event<const eng::LocalTime&> updateTime;
    // The last tick's time in whole local seconds; none before the first tick.
    std::optional<long long> lastDateTime;

    void update() override;
    // One frame's check, also run by the benchmark: ticks when the second changed.
    void Tick(const eng::LocalTime& now);
};

}  // namespace tt
