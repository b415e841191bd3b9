/*
 * Sets up an engine for tests on a fixed-step clock, with scenes built from JSON held in memory.
 * The system link opener is turned off before the engine exists, and this switch is process-wide:
 * destroying the world does not turn it back on.
 */
#include "engine/testing/TestWorld.h"

#include "engine/assets/SceneFiles.h"
#include "engine/core/Log.h"
#include "engine/services/UrlOpener.h"

namespace eng {

TestWorld::TestWorld(double step, bool appStartupHooks) {
    // A test never hands a link to the system: links the app opens are logged instead.
    UrlOpener::setSystemOpener(false);
    auto clock = std::make_unique<FixedClock>(step);
    // Taken before the move; the engine owns the clock from then on.
    clock_ = clock.get();
    engine_ = std::make_unique<Engine>(std::move(clock), EngineOptions{appStartupHooks});
    SceneFiles::install(engine_->scenes());
}

TestWorld::~TestWorld() = default;

GameObject* TestWorld::find(const std::string& path) const {
    // With several scenes loaded, the first one holding the path wins.
    for (Scene* scene : engine_->scenes().loadedScenes())
        if (GameObject* o = scene->find(path)) return o;
    return nullptr;
}

GameObject* TestWorld::create(const std::string& name, GameObject* parent) {
    return createObject(name, parent ? parent->transform() : nullptr);
}

Scene* TestWorld::loadScene(const std::string& name, const nlohmann::json& data, bool additive) {
    // Captures copies, so the scene can be built again after the caller's JSON is gone.
    engine_->scenes().registerScene(name, [data, name](Scene& scene, std::string& error) {
        return SceneFiles::buildInto(scene, data, name, error);
    });
    return engine_->scenes().loadSceneNow(name, additive);
}

}  // namespace eng
