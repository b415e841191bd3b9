/*
 * Hands its sceneName field to the engine-wide scene name at awake, replacing whatever was set
 * before.
 */
#include "game/tools/kitdemo/KitSceneName.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/tools/kit/scenename.h"

namespace tt::kitdemo {

namespace {
eng::ComponentRegistration<KitSceneName> registration("KitSceneName");
}

void KitSceneName::awake() {
    kit::scenename::SetSceneName(sceneName);
}

}  // namespace tt::kitdemo
