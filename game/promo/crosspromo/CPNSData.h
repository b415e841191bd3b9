#pragma once
// The cross-promotion module's shared hook: every analytics text of the module is raised on
// OnLogEvent, and whoever records analytics (the start screen) listens there. The event belongs to
// the running engine, so a new run (and each test) starts without listeners; listeners hold the
// returned token and are removed with it.
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Event.h"

namespace tt {

class CPNSData {
public:
    using LogEvent = eng::Event<const std::string&>;
    static LogEvent& OnLogEvent();
};

}  // namespace tt
