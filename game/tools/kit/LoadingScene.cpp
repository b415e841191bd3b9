/*
 * Loads the scene named by scenename in the background while a bar fills, and lets it activate
 * only when the bar is full. If start() finds no scene to load, `async` stays empty and update()
 * does nothing.
 */
#include "game/tools/kit/LoadingScene.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "game/tools/kit/scenename.h"

namespace tt::kit {

namespace {
eng::ComponentRegistration<LoadingScene> registration("LoadingScene");
}

void LoadingScene::start() {
    const std::string name = scenename::SceneName();
    auto& scenes = eng::Engine::current().scenes();
    if (name.empty() || !scenes.sceneExists(name)) {
        // A load of nothing would end the app on its failure screen; the bar stays empty instead.
        eng::Log::error(
            "LoadingScene: " + (name.empty() ? std::string("no scene named") : "no scene '" + name + "'") +
            " to load; staying here");
        return;
    }
    async = scenes.loadSceneAsync(name, false);
    // Holds the loaded scene back until update() has brought the bar to 100.
    async->allowSceneActivation = false;
}

void LoadingScene::update() {
    if (!async) return;
    // Progress of 0.5 gives a target of 50, while 0.9 or more counts as 100.
    const int target = async->progress >= 0.9f ? 100 : static_cast<int>(async->progress * 100.0f);
    // The bar rises by at most one point per update, so filling it from 0 takes at least 100
    // updates even when the load is quick.
    if (nowProcess < target) ++nowProcess;
    const float shown = static_cast<float>(nowProcess) / 100.0f;
    if (auto* img = image.get()) {
        eng::Color c = img->color();
        c.a = shown;
        img->setColor(c);
    }
    if (auto* bar = processBar.get()) bar->setValue(shown);
    if (nowProcess >= 100) async->allowSceneActivation = true;
}

}  // namespace tt::kit
