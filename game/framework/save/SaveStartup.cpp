#include "game/framework/save/SaveStartup.h"

#include "engine/core/Engine.h"
#include "engine/services/DataPaths.h"
#include "engine/services/Files.h"
#include "game/framework/save/SaveReadInfo.h"

namespace tt {
namespace {

const bool hooked = [] {
    eng::Engine::addGlobalStartupHook([] { SaveStartup::Install(); });
    return true;
}();

}  // namespace

void SaveStartup::Install() {
    // A kill during a picture or download write leaves its temporary file; none is still wanted.
    eng::Files::removeStaleTemporaries(eng::DataPaths::dataDir());
    SaveReadInfo::Instance();
}

}  // namespace tt
