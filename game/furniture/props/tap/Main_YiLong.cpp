/*
 * Polls the camera's horizontal extent from a task that lives between onEnable and onDisable.
 * canPlay is the state that matters: true means waiting to appear, false means already shown for
 * this pass. The wait comes before the check, so the first look happens one second after enabling.
 */
#include "game/furniture/props/tap/Main_YiLong.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"

namespace tt {

namespace {
eng::ComponentRegistration<Main_YiLong> registration("Main_YiLong");
}  // namespace

void Main_YiLong::onEnable() {
    loop_ = startTask(checkLoop());
}

void Main_YiLong::onDisable() {
    stopTask(loop_);
}

eng::Task Main_YiLong::checkLoop() {
    for (;;) {
        co_await eng::waitForSeconds(kCheckSeconds);
        Check();
    }
}

void Main_YiLong::Check() {
    eng::Armature* armature = UAC.get();
    eng::Camera* camera = eng::Camera::main();
    if (!armature || !camera) {
        // Checked once a second, so the warning is given only the first time.
        if (!warned_)
            eng::Log::warning("Main_YiLong '" + gameObject()->path() +
                              "': " + (armature ? "no main camera" : "no armature") + ", nothing to show");
        warned_ = true;
        return;
    }
    const float left = camera->viewportToWorldPoint({0.0f, 0.0f, 0.0f}).x;
    const float right = camera->viewportToWorldPoint({1.0f, 1.0f, 1.0f}).x;
    const float x = transform()->position().x;
    // With a view from -5 to 5, x = 3 starts the animation once. It does not replay while x stays
    // inside, because canPlay turns true again only outside the view and after the animation ends.
    // An x exactly on an edge changes nothing.
    if (canPlay && x > left && x < right) {
        canPlay = false;
        armature->gameObject()->setActive(true);
        armature->play("hd", 1);
    } else if (!canPlay && !armature->isPlaying() && (x < left || x > right)) {
        canPlay = true;
        armature->gameObject()->setActive(false);
    }
}

}  // namespace tt
