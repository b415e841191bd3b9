/*
 * Static accessors over one engine service, so callers under the same engine share the name and
 * flag, and each engine keeps its own.
 */
#include "game/tools/kit/scenename.h"

#include "engine/core/Engine.h"

namespace tt::kit {

namespace {
struct SceneNameState : eng::EngineService {
    explicit SceneNameState(eng::Engine&) {}
    std::string name;
    bool needClone = false;
};

SceneNameState& state() {
    return eng::Engine::current().service<SceneNameState>();
}
}  // namespace

// Returns a copy, which a later SetSceneName leaves unchanged.
std::string scenename::SceneName() {
    return state().name;
}

void scenename::SetSceneName(std::string name) {
    state().name = std::move(name);
}

bool scenename::needClone() {
    return state().needClone;
}

void scenename::SetNeedClone(bool value) {
    state().needClone = value;
}

}  // namespace tt::kit
