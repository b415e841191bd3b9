#pragma once
// A digital clock: a text mesh showing the local hour and minute with a colon that blinks once a
// second. While enabled it follows the tick of TimeClockGlobal: at each tick the colon shows, and
// half a second later it turns transparent (keeping its width). The half-second write runs on the
// shared host, so it lands even when the clock was disabled meanwhile, and does nothing once the
// text mesh is gone.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/render/TextMesh.h"
#include "engine/services/LocalTime.h"

namespace tt {

class TimeClockItem final : public eng::Behaviour {
public:
    static constexpr double kColonSeconds = 0.5;
    static constexpr const char* kHiddenColon = "<color=#00000000>:</color>";

    eng::Handle<eng::TextMesh> textMesh;
    bool isInit = false;

    void onEnable() override;
    void onDisable() override;
    void UpdateTime(const eng::LocalTime& time);

    // "9:05" with the colon shown, "9<hidden colon>05" without it.
    static std::string Format(const eng::LocalTime& time, bool colonShown);

private:
    void Init();

    eng::Subscription tick_;
};

}  // namespace tt
