/*
 * Turns key presses into scene switch requests and echoes the switch events to the console.
 * start() subscribes to the MyEvent hub, while update() polls the keyboard and hands requests to
 * DontDestory, which may still refuse them.
 */
#include "game/framework/shell/DevSceneKeys.h"

#include <cstdio>
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "game/framework/core/MyEvent.h"
#include "game/framework/core/SceneNameType.h"
#include "game/framework/shell/DontDestory.h"

namespace tt {

namespace {
eng::ComponentRegistration<DevSceneKeys> registration("DevSceneKeys");
}

namespace {
void print(const std::string& event) {
    std::printf("frame %llu %s\n",
                static_cast<unsigned long long>(eng::Engine::current().time().frameCount()), event.c_str());
    // Flushed per line, so the output appears at once even when standard output is a pipe or a
    // file.
    std::fflush(stdout);
}
}  // namespace

void DevSceneKeys::start() {
    MyEvent* hub = MyEvent::Instance();
    subscriptions_ += hub->startLoadingScene.subscribe(this, [] { print("startLoadingScene"); });
    subscriptions_ += hub->GetMyData.subscribe(this, [] { print("GetMyData"); });
    subscriptions_ +=
        hub->LoadSceneDone.subscribe(this, [](SceneNameType s) { print("LoadSceneDone " + sceneName(s)); });
    subscriptions_ +=
        hub->CloseLoading.subscribe(this, [](SceneNameType s) { print("CloseLoading " + sceneName(s)); });
}

void DevSceneKeys::update() {
    const eng::Input& input = eng::Input::current();
    for (int floor = 1; floor <= 6; ++floor) {
        // Relies on the digit keys and the floors being consecutive enumerators: for floor 3 the
        // key is Alpha0 + 3 and the scene Floor1 + 2.
        const auto key = static_cast<eng::Key>(static_cast<int>(eng::Key::Alpha0) + floor);
        if (input.getKeyDown(key)) {
            const auto scene =
                static_cast<SceneNameType>(static_cast<int>(SceneNameType::Floor1) + floor - 1);
            DontDestory::Instance()->LoadSceneFakeAsync(scene, true);
            // One request per frame: a second key pressed in the same frame is dropped.
            return;
        }
    }
    if (input.getKeyDown(eng::Key::Backspace))
        DontDestory::Instance()->LoadSceneFakeAsync(SceneNameType::Nothing, false);
}

}  // namespace tt
