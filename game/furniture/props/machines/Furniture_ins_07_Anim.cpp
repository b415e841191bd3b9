/*
 * Turns seat and outline events into one rotation tween on this object. Someone sitting down
 * starts the rocking and leaving eases it back, but both are ignored while isShowBorder is set.
 * Showing the outline forces the chair upright, and hiding it looks at the seat afresh, which
 * makes up for arrivals missed in between. All paths share rotateTween, so each kills the old
 * motion before it sets a new one.
 */
#include "game/furniture/props/machines/Furniture_ins_07_Anim.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "game/furniture/placement/Furniture_OnGround.h"
#include "game/play/characters/Character.h"
#include "game/play/vessels/Vessel.h"

namespace tt {

namespace {
eng::ComponentRegistration<Furniture_ins_07_Anim> registration("Furniture_ins_07_Anim");
}  // namespace

void Furniture_ins_07_Anim::reflect(eng::FieldTable<Furniture_ins_07_Anim>& t) {
    t.field("furniture", &Furniture_ins_07_Anim::furniture)
        .field("chairVessel", &Furniture_ins_07_Anim::chairVessel)
        .field("endRotateZ", &Furniture_ins_07_Anim::endRotateZ);
}

void Furniture_ins_07_Anim::start() {
    const std::string who = "Furniture_ins_07_Anim '" + gameObject()->path() + "'";
    if (!furniture) furniture = gameObject()->getComponentInParent<Furniture_OnGround>(true);
    if (furniture) {
        subscriptions_ += furniture->onShowBorder.subscribe([this] { ShowBorder(); });
        subscriptions_ += furniture->onHideBorder.subscribe([this] { HideBorder(); });
    } else {
        eng::Log::warning(who + ": no furniture piece, it rocks while being placed too");
    }
    if (!chairVessel) {
        eng::Log::warning(who + ": no seat (chairVessel), it never rocks");
        return;
    }
    subscriptions_ += chairVessel->onChildAdded.subscribe([this](const eng::Handle<Goods>& g) {
        if (!isShowBorder && IsCharacter(g.get())) PlayRotateAnim();
    });
    // Nothing needs easing back while the outline shows, since ShowBorder has already stopped the
    // tween and set the angles to zero.
    subscriptions_ += chairVessel->onChildRemoved.subscribe([this](const eng::Handle<Goods>& g) {
        if (isShowBorder || !IsCharacter(g.get())) return;
        rotateTween.kill();
        rocking_ = false;
        rotateTween =
            eng::Tweens::rotateLocal(transform(), {0, 0, 0}, kBackSeconds).setEase(eng::Ease::InOutQuad);
    });
}

void Furniture_ins_07_Anim::onDestroy() {
    subscriptions_.clear();
}

bool Furniture_ins_07_Anim::IsCharacter(const Goods* goods) {
    return goods && dynamic_cast<const Character*>(goods);
}

// Asks the seat itself instead of remembering events, so it also holds for a character who sat
// down or left while the outline showed.
bool Furniture_ins_07_Anim::CharacterSeated() const {
    if (!chairVessel || chairVessel->itemCount <= 0) return false;
    return chairVessel->gameObject()->getComponentInChildren<Character>() != nullptr;
}

// With endRotateZ at 10, the chair goes from 0 to 10 degrees in 0.7 s, then between 10 and -10 in
// 1.4 s a swing. The first swing covers half the angle in half the time, so the pace matches.
void Furniture_ins_07_Anim::PlayRotateAnim() {
    eng::Log::info("Furniture_ins_07_Anim '" + gameObject()->path() + "': rocking");
    rotateTween.kill();
    rocking_ = true;
    // The callback runs later and may outlive the chair, so it holds a handle and not this.
    eng::Handle<Furniture_ins_07_Anim> self(this);
    rotateTween =
        eng::Tweens::rotateLocal(transform(), {0, 0, endRotateZ}, kFirstSwing).setEase(eng::Ease::InOutQuad);
    rotateTween.onComplete([self] {
        if (!self) return;
        self->rotateTween = eng::Tweens::rotateLocal(self->transform(), {0, 0, -self->endRotateZ}, kSwing)
                                .setEase(eng::Ease::InOutQuad)
                                .setLoops(-1, eng::LoopType::Yoyo);
    });
}

void Furniture_ins_07_Anim::ShowBorder() {
    eng::Log::info("Furniture_ins_07_Anim '" + gameObject()->path() + "': upright while its outline shows");
    isShowBorder = true;
    // A tween left running would overwrite the upright angles set below.
    rotateTween.kill();
    rocking_ = false;
    transform()->setLocalEulerAngles({0, 0, 0});
}

void Furniture_ins_07_Anim::HideBorder() {
    isShowBorder = false;
    if (CharacterSeated()) PlayRotateAnim();
}

}  // namespace tt
