#include "app/SceneSwitchLog.h"

#include <string>

#include "engine/core/Log.h"
#include "game/framework/core/MyEvent.h"
#include "game/framework/shell/DontDestory.h"

namespace app {
namespace {

// The switch's two ends as the scene manager has them; it has raised the event, so it exists.
std::string fromTo() {
    const tt::DontDestory* manager = tt::DontDestory::Instance();
    return tt::sceneName(manager->lastSceneName) + " -> " + tt::sceneName(manager->nextSceneName);
}

}  // namespace

SceneSwitchLog::SceneSwitchLog() {
    tt::MyEvent* hub = tt::MyEvent::Instance();
    subscriptions_ += hub->startLoadingScene.subscribe(
        [] { eng::Log::info("scene switch: startLoadingScene " + fromTo()); });
    subscriptions_ += hub->GetMyData.subscribe([] { eng::Log::info("scene switch: GetMyData " + fromTo()); });
    subscriptions_ += hub->LoadSceneDone.subscribe([](tt::SceneNameType scene) {
        eng::Log::info("scene switch: LoadSceneDone " + tt::sceneName(scene));
    });
    subscriptions_ += hub->CloseLoading.subscribe([](tt::SceneNameType scene) {
        eng::Log::info("scene switch: CloseLoading " + tt::sceneName(scene));
    });
}

}  // namespace app
