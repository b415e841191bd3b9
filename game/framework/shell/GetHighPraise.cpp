/*
 * Counts rating prompt requests on the engine's service and logs them.
 */
#include "game/framework/shell/GetHighPraise.h"

#include "engine/core/Log.h"

namespace tt {

void GetHighPraise::HighPraise() {
    ++get().shown_;
    eng::Log::info("rating prompt shown");
}

}  // namespace tt
