/*
 * Drives the star's height and the string's size with two endless yoyo tweens that share one
 * random duration and one easing, so they stay in step. The first enable builds them paused; every
 * enable then restarts them and every disable rewinds them. Without a string sprite only the
 * star's tween is built.
 */
#include "game/framework/shell/SR_StarFloat.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "game/framework/core/FindHelper.h"

namespace tt {

namespace {
eng::ComponentRegistration<SR_StarFloat> registration("SR_StarFloat");
// The string sprite's object when the scene does not name one.
constexpr const char* kStringName = "Xuanze2_81";
}  // namespace

void SR_StarFloat::reflect(eng::FieldTable<SR_StarFloat>& t) {
    t.field("lineSR", &SR_StarFloat::lineSR);
}

void SR_StarFloat::init() {
    isInit = true;
    // A sprite set in the scene wins; the search by name is only the fallback.
    if (!lineSR) {
        if (eng::Transform* found = FindHelper::FindChild(transform(), kStringName))
            lineSR = found->gameObject()->getComponent<eng::SpriteRenderer>();
    }
    const float half = kSwing / 2;
    eng::Transform* star = transform();
    eng::Vector3 local = star->localPosition();
    // Starting half a swing lower centres the bob on the placed height: placed at y 2.0, the star
    // starts at 1.75 and the relative move of 0.5 takes it to 2.25.
    local.y -= half;
    star->setLocalPosition(local);
    // One draw serves both tweens; separate draws would let the string's top wander.
    const float seconds = eng::Random::range(1.0f, 2.0f);
    moveYTween = eng::Tweens::moveLocalY(star, kSwing, seconds)
                     .setRelative()
                     .setEase(eng::Ease::InOutSine)
                     .setLoops(-1, eng::LoopType::Yoyo)
                     .setAutoKill(false)
                     .setPaused();

    eng::SpriteRenderer* line = lineSR.get();
    if (!line) {
        eng::Log::error("SR_StarFloat '" + gameObject()->path() + "': no string sprite; the star bobs alone");
        return;
    }
    eng::Vector2 size = line->size();
    // The star now hangs 0.25 lower, so the string grows by as much to reach the same top: a
    // height of 3 becomes 3.25, and the tween shortens it to 2.75 at the top of the swing.
    size.y += half;
    line->setSize(size);
    eng::Handle<eng::SpriteRenderer> handle(line);
    // Both callbacks hold a handle instead of the raw pointer, so a step after the sprite is gone
    // does nothing.
    lineMoveYTween = eng::Tweens::to([handle] { return handle ? handle->size() : eng::Vector2(0.0f); },
                                     [handle](eng::Vector2 v) {
                                         if (handle) handle->setSize(v);
                                     },
                                     eng::Vector2(size.x, size.y - kSwing), seconds, line)
                         .setEase(eng::Ease::InOutSine)
                         .setLoops(-1, eng::LoopType::Yoyo)
                         .setAutoKill(false)
                         .setPaused();
}

void SR_StarFloat::onEnable() {
    // init must run once only: a second run would lower the star and lengthen the string again.
    if (!isInit) init();
    moveYTween.restart();
    lineMoveYTween.restart();
}

void SR_StarFloat::onDisable() {
    moveYTween.rewind();
    lineMoveYTween.rewind();
}

}  // namespace tt
