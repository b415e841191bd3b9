#include "game/framework/save/SaveStartup.h"

#include "engine/core/Engine.h"
#include "game/framework/save/SaveReadInfo.h"

namespace tt {
namespace {

const bool hooked = [] {
    eng::Engine::addGlobalStartupHook([] { SaveStartup::Install(); });
    return true;
}();

}  // namespace

void SaveStartup::Install() {
    SaveReadInfo::Instance();
}

}  // namespace tt
