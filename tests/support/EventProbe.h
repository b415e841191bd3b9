#pragma once
// A component that scene data can name as the listener of an event ("EventProbe.Heard"), for
// tests that check an event is bound from scene data as the scene author writes it: it counts
// the calls it heard.
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Behaviour.h"

namespace testsupport {

class EventProbe : public eng::Behaviour {
public:
    int heard = 0;
    void Heard() { ++heard; }
};

inline const auto eventProbeRegistration =
    eng::ComponentRegistration<EventProbe>("EventProbe").method("Heard", &EventProbe::Heard);

// A listener entry naming the probe on the object at `path`.
inline nlohmann::json probeListener(const std::string& path) {
    return nlohmann::json::array({{{"target", path}, {"component", "EventProbe"}, {"method", "Heard"}}});
}

}  // namespace testsupport
