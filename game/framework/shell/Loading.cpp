/*
 * Runs the timed life of the loading overlay. Each enable places it at the camera, picks a look
 * and, outside the "Start" scene, launches two independent tasks: one lets DontDestory enter the
 * next scene, the other ends the switch and hides the overlay. Both count from the same moment, so
 * their order rests on their delays alone.
 */
#include "game/framework/shell/Loading.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/shell/DontDestory.h"

namespace tt {

namespace {
eng::ComponentRegistration<Loading> registration("Loading");
}

void Loading::reflect(eng::FieldTable<Loading>& t) {
    t.field("delayTime", &Loading::delayTime)
        .field("cpObj", &Loading::cpObj)
        .field("normalLoadObj", &Loading::normalLoadObj);
}

void Loading::onEnable() {
    FollowCamera();
    // The counter is read before it is raised: 0 gives the promotion look, 1 the normal look, 2
    // promotion again.
    const bool promotion = showLoadTimes % 2 == 0;
    if (cpObj)
        cpObj->setActive(promotion);
    else
        eng::Log::error("Loading: the overlay has no promotion look (cpObj)");
    if (normalLoadObj)
        normalLoadObj->setActive(!promotion);
    else
        eng::Log::error("Loading: the overlay has no normal look (normalLoadObj)");
    ++showLoadTimes;

    // In "Start" only the look and the counter change; no task is started, so the overlay stays
    // until CloseLoading is called.
    if (eng::Engine::current().scenes().activeScene().name() == "Start") return;
    AudioManager::Instance()->StopAllSound();
    // With the default delayTime of 3, the next scene is enabled at 2.5 s and the overlay closes
    // at 3 s.
    startTask(enableNext(delayTime - 0.5));
    startTask(close(delayTime));
}

void Loading::FollowCamera() {
    // Floors pan their camera, so an overlay left at the world's centre would cover only part of
    // the screen: it stands where the main camera looks, keeping its own depth.
    const eng::Camera* camera = eng::Camera::main();
    if (!camera) return;
    const eng::Vector3 at = camera->transform()->position();
    eng::Transform* own = transform();
    own->setPosition({at.x, at.y, own->position().z});
}

eng::Task Loading::enableNext(double delay) {
    co_await eng::waitForSeconds(delay);
    DontDestory::Instance()->EnterNextScene();
}

eng::Task Loading::close(double delay) {
    co_await eng::waitForSeconds(delay);
    DontDestory::Instance()->EndSwitch();
    CloseLoading();
}

void Loading::CloseLoading() {
    gameObject()->setActive(false);
}

}  // namespace tt
