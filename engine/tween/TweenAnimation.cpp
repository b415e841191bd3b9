/*
 * Turns serialised fields into one live tween and passes the component's controls on to it. make()
 * picks the tween by kind, looks up the ease by name and applies the options; tween() calls it on
 * first use, from start() or from an earlier control call. The fields are read only then, so
 * set-up in code has to come before that first use.
 */
#include "engine/tween/TweenAnimation.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

namespace eng {
namespace {

ComponentRegistration<TweenAnimation> registration("TweenAnimation");

struct EaseName {
    const char* name;
    Ease ease;
};
// Matched exactly, case included, against the ease field. An ease without a row here is reported
// as unknown by make().
constexpr EaseName kEases[] = {
    {"Unset", Ease::Unset},           {"Linear", Ease::Linear},
    {"InSine", Ease::InSine},         {"OutSine", Ease::OutSine},
    {"InOutSine", Ease::InOutSine},   {"InQuad", Ease::InQuad},
    {"OutQuad", Ease::OutQuad},       {"InOutQuad", Ease::InOutQuad},
    {"InCubic", Ease::InCubic},       {"OutCubic", Ease::OutCubic},
    {"InOutCubic", Ease::InOutCubic}, {"InQuart", Ease::InQuart},
    {"OutQuart", Ease::OutQuart},     {"InOutQuart", Ease::InOutQuart},
    {"InQuint", Ease::InQuint},       {"OutQuint", Ease::OutQuint},
    {"InOutQuint", Ease::InOutQuint}, {"InExpo", Ease::InExpo},
    {"OutExpo", Ease::OutExpo},       {"InOutExpo", Ease::InOutExpo},
    {"InCirc", Ease::InCirc},         {"OutCirc", Ease::OutCirc},
    {"InOutCirc", Ease::InOutCirc},   {"InElastic", Ease::InElastic},
    {"OutElastic", Ease::OutElastic}, {"InOutElastic", Ease::InOutElastic},
    {"InBack", Ease::InBack},         {"OutBack", Ease::OutBack},
    {"InOutBack", Ease::InOutBack},   {"InBounce", Ease::InBounce},
    {"OutBounce", Ease::OutBounce},   {"InOutBounce", Ease::InOutBounce},
};

}  // namespace

// The strings are the keys used in scene data, so changing one orphans existing data. The tween
// handle and its made flag are run-time state and stay out of the table.
void TweenAnimation::reflect(FieldTable<TweenAnimation>& t) {
    t.field("target", &TweenAnimation::target_)
        .field("kind", &TweenAnimation::kind_)
        .field("endValue", &TweenAnimation::endValue_)
        .field("duration", &TweenAnimation::duration_)
        .field("ease", &TweenAnimation::ease_)
        .field("delay", &TweenAnimation::delay_)
        .field("loops", &TweenAnimation::loops_)
        .field("loopType", &TweenAnimation::loopType_)
        .field("id", &TweenAnimation::id_)
        .field("autoPlay", &TweenAnimation::autoPlay_)
        .field("autoKill", &TweenAnimation::autoKill_)
        .field("relative", &TweenAnimation::relative_)
        .field("from", &TweenAnimation::from_);
}

Tween TweenAnimation::make() {
    GameObject* object = target_ ? target_.get() : gameObject();
    Transform* t = object->transform();
    const Vector3 v(endValue_.x, endValue_.y, endValue_.z);
    Tween tw;
    switch (kind_) {
        case TweenKind::Move:
            tw = Tweens::move(t, v, duration_);
            break;
        case TweenKind::LocalMove:
            tw = Tweens::moveLocal(t, v, duration_);
            break;
        case TweenKind::Rotate:
            tw = Tweens::rotate(t, v, duration_, RotateMode::Beyond360);
            break;
        case TweenKind::LocalRotate:
            tw = Tweens::rotateLocal(t, v, duration_, RotateMode::Beyond360);
            break;
        case TweenKind::Scale:
            tw = Tweens::scale(t, v, duration_);
            break;
        // Colour uses all four components of the end value, fade only w: an end value of (0, 0, 0,
        // 0.5) fades to alpha 0.5.
        case TweenKind::Color:
        case TweenKind::Fade:
            if (auto* r = object->getComponent<SpriteRenderer>()) {
                tw = kind_ == TweenKind::Color
                         ? Tweens::color(r, Color(endValue_.x, endValue_.y, endValue_.z, endValue_.w),
                                         duration_)
                         : Tweens::fade(r, endValue_.w, duration_);
            } else {
                Log::warning("TweenAnimation on '" + gameObject()->path() +
                             "': no sprite renderer to colour");
                // The empty handle makes later control calls do nothing, and tween() does not try
                // again.
                return {};
            }
            break;
    }
    // Fallback for an unknown name: the tween still runs, with a warning.
    Ease ease = Ease::OutQuad;
    bool known = false;
    for (const auto& e : kEases)
        if (ease_ == e.name) {
            ease = e.ease;
            known = true;
        }
    if (!known)
        Log::warning("TweenAnimation on '" + gameObject()->path() + "': unknown ease '" + ease_ + "'");
    tw.setEase(ease)
        .setDelay(delay_)
        .setLoops(loops_, loopType_)
        .setAutoKill(autoKill_)
        .setRelative(relative_);
    if (!id_.empty()) tw.setId(id_);
    // Applies the start value immediately, even when the tween is then paused. The flag is passed
    // again because makeFrom() uses its argument, not the stored relative option.
    if (from_) tw.from(relative_);
    // A new core starts out playing, so it has to be paused here, before its first advance.
    if (!autoPlay_) tw.pause();
    return tw;
}

// The made flag decides, not the handle's state, so a failed or killed tween is not built a second
// time. The reference points into this component and must not outlive it.
Tween& TweenAnimation::tween() {
    if (!made_) {
        made_ = true;
        tween_ = make();
    }
    return tween_;
}

// Leaves a tween already made by an earlier control call as it is.
void TweenAnimation::start() {
    tween();
}
// The target may be another object that outlives this component, so the tween is stopped
// explicitly. Using the handle directly avoids building a tween just to kill it.
void TweenAnimation::onDestroy() {
    tween_.kill();
}

void TweenAnimation::play() {
    tween().play();
}
void TweenAnimation::pause() {
    tween().pause();
}
void TweenAnimation::restart(bool includeDelay) {
    tween().restart(includeDelay);
}
void TweenAnimation::rewind() {
    tween().rewind();
}
// At the start, or before start values were captured, this is a plain rewind that ends paused.
void TweenAnimation::playBackwards() {
    tween().smoothRewind();
}
// Called before start(), this makes the tween and kills it, so start() will not launch one later.
void TweenAnimation::kill() {
    tween().kill();
}

}  // namespace eng
