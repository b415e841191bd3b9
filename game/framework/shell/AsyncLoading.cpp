/*
 * Loads the main scene in the background while a counter climbs to 100, then lets the scene
 * activate. A load that cannot start or fails is logged and ends the task.
 */
#include "game/framework/shell/AsyncLoading.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace tt {

namespace {
eng::ComponentRegistration<AsyncLoading> registration("AsyncLoading");
}

void AsyncLoading::start() {
    startTask(load());
}

eng::Task AsyncLoading::load() {
    co_await eng::nextFrame();
    async = eng::Engine::current().scenes().loadSceneAsync(kMainScene, true);
    if (!async) {
        eng::Log::error("AsyncLoading: the engine scene 'Main' cannot be loaded");
        co_return;
    }
    // Held back before the first wait, or the scene could come up before the counter is full.
    async->allowSceneActivation = false;
    int shown = 0;
    int target = 0;
    while (async->progress < 0.9f && !async->failed) {
        target = static_cast<int>(async->progress * 100);
        // One step per frame at most, even when progress jumps from 0.1 to 0.8.
        if (shown < target) ++shown;
        co_await eng::nextFrame();
    }
    if (async->failed) {
        eng::Log::error("AsyncLoading: loading 'Main' failed");
        co_return;
    }
    target = 100;
    while (shown < target) {
        ++shown;
        co_await eng::nextFrame();
    }
    async->allowSceneActivation = true;
}

}  // namespace tt
