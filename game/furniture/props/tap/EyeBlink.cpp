/*
 * Blinks an eye by swapping two sprites on one renderer, in a coroutine that onEnable starts and
 * onDisable stops.
 */
#include "game/furniture/props/tap/EyeBlink.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace tt {

namespace {
eng::ComponentRegistration<EyeBlink> registration("EyeBlink");
}  // namespace

void EyeBlink::onEnable() {
    eng::SpriteRenderer* eye = eye_SR.get();
    if (!eye) eye = gameObject()->getComponent<eng::SpriteRenderer>();
    if (!eye) {
        eng::Log::warning("EyeBlink '" + gameObject()->path() + "': no eye renderer");
        return;
    }
    eye_SR = eye;
    // Read only once: disabling during the closed phase leaves the closed sprite on the renderer,
    // and a second reading would take it for the open one.
    if (!isInited) {
        openEye_Spr = eye->sprite();
        isInited = true;
    }
    eye->setSprite(openEye_Spr);
    loop_ = startTask(blinkLoop());
}

void EyeBlink::onDisable() {
    stopTask(loop_);
}

eng::Task EyeBlink::blinkLoop() {
    for (;;) {
        // A draw of 0 out of 0 to 3 skips the wait, so the next blink follows after just the 0.2 s
        // of open eye that end the loop.
        if (eng::Random::range(0, 4) != 0) co_await eng::waitForSeconds(eng::Random::range(2.0f, 4.0f));
        if (eng::SpriteRenderer* eye = eye_SR.get()) eye->setSprite(closeEye_Spr);
        co_await eng::waitForSeconds(kBlinkSeconds);
        if (eng::SpriteRenderer* eye = eye_SR.get()) eye->setSprite(openEye_Spr);
        co_await eng::waitForSeconds(kBlinkSeconds);
    }
}

}  // namespace tt
