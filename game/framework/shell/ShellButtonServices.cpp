/*
 * Forwards button requests to the shell's shared objects; the class keeps no state of its own, so
 * each call looks its target up afresh.
 */
#include "game/framework/shell/ShellButtonServices.h"

#include "engine/render/Camera.h"
#include "game/framework/core/Binding.h"
#include "game/framework/shell/DontDestory.h"
#include "game/framework/shell/SceneProperty.h"

namespace tt {
namespace {
// The engine is looked up when the lambda runs, not when this static object is built.
Binding<IButtonServices> binding([]() -> IButtonServices* {
    return &eng::Engine::current().service<ShellButtonServices>();
});
}  // namespace

void ShellButtonServices::PlayClickSound() {
    DontDestory::Instance()->PlayClickSound();
}

bool ShellButtonServices::IsPointerHitUI(eng::Vector2 screenPosition) {
    return DontDestory::IsPointerHitUI(screenPosition);
}

eng::Camera* ShellButtonServices::MainCamera() {
    if (eng::Camera* cam = SceneProperty::Instance()->MainCam()) return cam;
    return eng::Camera::main();
}

}  // namespace tt
