/*
 * Switches a room between day and night around one shared flag, DontDestory's isDay. Awake wires a
 * single click source to ChangeDay and has InitDay run now and after scene loads. InitDay writes
 * the settled look at once, while ChangeDay fades to the opposite look and then flips the flag.
 * isFinished refuses a new switch while one is under way, and SunDown moves the body on its own,
 * longer timeline.
 */
#include "game/furniture/activities/ChangeWeather.h"

#include <algorithm>
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/math/Ease.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/core/CoroutineUtils.h"
#include "game/framework/core/DelayToInvoke.h"
#include "game/framework/core/MyCollButton.h"
#include "game/framework/core/MyEvent.h"
#include "game/framework/shell/DontDestory.h"
#include "game/framework/shell/MyGlobalLight.h"
#include "game/furniture/activities/Sun_Btn.h"

namespace tt {

namespace {
eng::ComponentRegistration<ChangeWeather> registration("ChangeWeather");

void setAlpha(eng::SpriteRenderer* r, float a) {
    eng::Color c = r->color();
    c.a = a;
    r->setColor(c);
}
}  // namespace

void ChangeWeather::reflect(eng::FieldTable<ChangeWeather>& t) {
    t.field("day", &ChangeWeather::day)
        .field("night", &ChangeWeather::night)
        .field("day_Objs", &ChangeWeather::day_Objs)
        .field("night_Objs", &ChangeWeather::night_Objs)
        .field("haveSunMoon", &ChangeWeather::haveSunMoon)
        .field("sun_Spr", &ChangeWeather::sun_Spr)
        .field("moon_Spr", &ChangeWeather::moon_Spr)
        .field("sun_Tf", &ChangeWeather::sun_Tf);
}

void ChangeWeather::awake() {
    const std::string where = "ChangeWeather: '" + gameObject()->path() + "'";
    // Unequal lists are tolerated: with 3 day and 2 night pictures, pairs() is 2, and neither
    // InitDay nor ChangeDay touches the third day picture.
    if (day.size() != night.size())
        eng::Log::warning(where + " has " + std::to_string(day.size()) + " day and " +
                          std::to_string(night.size()) + " night pictures; only the first " +
                          std::to_string(pairs()) + " pairs switch");
    if (haveSunMoon) {
        Sun_Btn* button = sun_Tf ? sun_Tf->gameObject()->getComponent<Sun_Btn>() : nullptr;
        if (sun_Tf) sunStartPos = sun_Tf->localPosition();
        if (!button) {
            eng::Log::warning(where + (sun_Tf ? " has a body without Sun_Btn" : " has no sun body") +
                              "; nothing switches it");
        } else {
            // The source and the listener's id are kept together so that onDestroy can take the
            // listener off again; the lambda holds a plain this, which must not be called once the
            // component is gone.
            clickSource_ = button;
            clickListener_ = button->onClickSun.addListener([this] { ChangeDay(); });
        }
        if (sun_Tf && !sun_Tf->gameObject()->getComponent<eng::Collider2D>())
            eng::Log::warning(where + ": the body has no 2D collider");
    } else if (MyCollButton* button = gameObject()->getComponent<MyCollButton>()) {
        clickSource_ = button;
        clickListener_ = button->OnMouseClick.addListener([this] { ChangeDay(); });
    } else {
        eng::Log::warning(where + " has neither a body nor a button; nothing switches it");
    }
    subscriptions_ +=
        MyEvent::Instance()->LoadSceneDone.subscribe(this, [this](SceneNameType) { InitDay(); });
    InitDay();
}

void ChangeWeather::onDestroy() {
    subscriptions_.clear();
    if (!clickSource_) return;
    // clickSource_ is a plain Component, so the cast finds out which event holds the id. Sun_Btn
    // has to be tried first: it derives from MyCollButton, and testing the base first would match
    // it too and look for the id in OnMouseClick instead of onClickSun.
    if (auto* sun = dynamic_cast<Sun_Btn*>(clickSource_.get()))
        sun->onClickSun.removeListener(clickListener_);
    else if (auto* button = dynamic_cast<MyCollButton*>(clickSource_.get()))
        button->OnMouseClick.removeListener(clickListener_);
}

void ChangeWeather::showBody(bool sun) {
    if (sun_Spr) sun_Spr->setActive(sun);
    if (moon_Spr) moon_Spr->setActive(!sun);
}

// Does nothing without a body or without a collider on it, both of which awake merely warns about.
void ChangeWeather::setBodyCollider(bool on) {
    if (!sun_Tf) return;
    if (auto* collider = sun_Tf->gameObject()->getComponent<eng::Collider2D>()) collider->setEnabled(on);
}

void ChangeWeather::InitDay() {
    const bool isDay = DontDestory::Instance()->isDay;
    if (haveSunMoon) showBody(isDay);
    for (std::size_t i = 0; i < pairs(); ++i) {
        // The two pictures of a pair get opposite alphas, so exactly one of them is opaque; either
        // handle may be unset without affecting the other.
        if (night[i]) setAlpha(night[i].get(), isDay ? 0.0f : 1.0f);
        if (day[i]) setAlpha(day[i].get(), isDay ? 1.0f : 0.0f);
    }
    for (const auto& o : day_Objs)
        if (o) o->setActive(isDay);
    for (const auto& o : night_Objs)
        if (o) o->setActive(!isDay);
}

void ChangeWeather::ChangeDay() {
    // A tap during a running switch is dropped, not queued.
    if (!isFinished) return;
    isFinished = false;
    AudioManager::Instance()->PlaySound(SoundType::changeWeather);
    DontDestory* manager = DontDestory::Instance();
    // Read before the flag flips near the end, so the steps below all work from the state being
    // left. Leaving day, toNight is true: day pictures fade to 0, night pictures to 1, and SunDown
    // is asked to bring up the moon.
    const bool toNight = manager->isDay;
    if (haveSunMoon) SunDown(!toNight);
    // The fade callbacks hold this handle rather than a bare this, so one that fires after the
    // room is destroyed does nothing.
    eng::Handle<ChangeWeather> self(this);
    for (std::size_t i = 0; i < pairs(); ++i) {
        if (day[i]) eng::Tweens::fade(day[i].get(), toNight ? 0.0f : 1.0f, kFadeSeconds);
        if (night[i])
            eng::Tweens::fade(night[i].get(), toNight ? 1.0f : 0.0f, kFadeSeconds).onComplete([self] {
                if (self) self->isFinished = true;
            });
    }
    // Free again after the fades' second even when there are none to say so (a switch without
    // night pictures); on the shared host, so a room hidden meanwhile does not keep it busy.
    CoroutineUtils::StartCoroutine_z(DelayToInvoke::DelayToInvokeDo(
        this, [self] { self->isFinished = true; }, kFadeSeconds));
    for (const auto& o : day_Objs)
        if (o) o->setActive(!toNight);
    for (const auto& o : night_Objs)
        if (o) o->setActive(toNight);
    manager->isDay = !manager->isDay;
    // The flag has just been flipped, so !isDay now equals toNight; moving this call above the
    // flip would invert the light.
    MyGlobalLight::Instance()->ChangeSunLight(!manager->isDay);
}

void ChangeWeather::SunDown(bool showSun) {
    if (!sun_Tf) return;
    eng::Transform* body = sun_Tf.get();
    eng::Handle<ChangeWeather> self(this);
    // x moves evenly while y starts slowly and speeds up, so the body sinks along a curve. Both
    // tweens take 1.2 s, which lets the end of the y tween stand for the end of the whole descent.
    eng::Tweens::moveLocalX(body, kSetX, kSetSeconds).setEase(eng::Ease::Linear);
    eng::Tweens::moveLocalY(body, 0.0f, kSetSeconds).setEase(eng::Ease::InQuad).onComplete([self, showSun] {
        if (!self || !self->sun_Tf) return;
        eng::Transform* t = self->sun_Tf.get();
        // One transform serves as both sun and moon: once down, it jumps to the rising side at
        // height 0, keeps its z, and changes its picture before it climbs back to the position
        // stored in awake.
        t->setLocalPosition(eng::Vector3(kRiseX, 0.0f, t->localPosition().z));
        // isFinished is true again after about 1 s, but the rise lasts until about 2.2 s (1.2 to
        // set, 1 to rise), so the collider is what bars taps on the rising body.
        self->setBodyCollider(false);
        self->showBody(showSun);
        eng::Tweens::moveLocalX(t, self->sunStartPos.x, kRiseSeconds).setEase(eng::Ease::Linear);
        eng::Tweens::moveLocalY(t, self->sunStartPos.y, kRiseSeconds).onComplete([self] {
            if (self) self->setBodyCollider(true);
        });
    });
}

}  // namespace tt
