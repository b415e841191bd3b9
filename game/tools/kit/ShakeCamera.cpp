#include "game/tools/kit/ShakeCamera.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace tt::kit {

namespace {
eng::ComponentRegistration<ShakeCamera> registration =
    eng::ComponentRegistration<ShakeCamera>("ShakeCamera").method("Shake", &ShakeCamera::Shake);
}

ShakeCamera* ShakeCamera::GetInstance() {
    if (auto* found = eng::Engine::current().findObjectOfType<ShakeCamera>(true)) return found;
    eng::Camera* camera = eng::Camera::main();
    if (!camera) {
        eng::Log::error("ShakeCamera.GetInstance: no main camera to shake");
        return nullptr;
    }
    eng::Log::warning("震动的物体是相机，请注意这是您想要的吗？");
    auto* shake = camera->gameObject()->addComponent<ShakeCamera>();
    return shake;
}

void ShakeCamera::awake() {
    // Placed by scene data or added in code alike: it shakes its own object from where it stands.
    go = gameObject();
    goStartPos = transform()->position();
}

void ShakeCamera::Shake(float seconds) {
    if (!isShake) {
        // A still object may have moved since the last shake (a panning camera): start from here.
        goStartPos = transform()->position();
        deltaPos = eng::Vector3(0.0f);
    }
    time = seconds;
    isShake = true;
}

void ShakeCamera::update() {
    if (!isShake) return;
    eng::Transform* t = transform();
    time -= eng::Engine::current().time().deltaTime();
    if (time < 0.0f) {
        time = 1.0f;
        isShake = false;
        deltaPos = eng::Vector3(0.0f);
        t->setPosition(goStartPos);
        return;
    }
    t->setLocalPosition(t->localPosition() - deltaPos * ShakeScale);
    deltaPos = eng::Random::insideUnitSphere() / 3.0f * ShakeScale;
    t->setLocalPosition(t->localPosition() + deltaPos * ShakeScale);
}

}  // namespace tt::kit
