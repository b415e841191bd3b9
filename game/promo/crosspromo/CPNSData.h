#pragma once
// The cross-promotion module's shared state: the run's one configuration, and the analytics hook
// OnLogEvent on which every analytics text of the module is raised (whoever records analytics,
// the start screen, listens there). Both belong to the running engine, so a new run (and each
// test) starts afresh; listeners hold the returned token and are removed with it.
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "game/promo/crosspromo/Config.h"

namespace tt {

class CPNSData {
public:
    using LogEvent = eng::Event<const std::string&>;
    static Config& config();
    static LogEvent& OnLogEvent();
    // Nothing raises or reads it.
    static eng::Event<bool>& OnParentVerified();
    // Whether the pages speak Chinese (the app's one language rule).
    static bool IsZh();
};

}  // namespace tt
