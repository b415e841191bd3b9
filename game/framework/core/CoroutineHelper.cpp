#include "game/framework/core/CoroutineHelper.h"

#include "engine/assets/ComponentRegistry.h"

namespace tt {
namespace {
eng::ComponentRegistration<CoroutineHelper> registration("CoroutineHelper");
}

eng::TaskHandle CoroutineHelper::StartCoroutineStatic(eng::Task routine) {
    return Instance()->startTask(std::move(routine));
}

void CoroutineHelper::StopCoroutineStatic(eng::TaskHandle handle) {
    // Stopping by id: a task already ended (or hosted by an earlier scene's host) is ignored.
    eng::Engine::current().tasks().stop(handle);
}

}  // namespace tt
