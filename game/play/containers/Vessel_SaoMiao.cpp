/*
 * Runs a scanner from the arrival and departure of its items. Open shows the objects and starts a
 * rise that leads into an endless bob; Close hides them and lowers the arm. Both work through the
 * single moveTween, so starting one motion ends the other.
 */
#include "game/play/containers/Vessel_SaoMiao.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/tween/Tweens.h"

namespace tt {
namespace {
eng::ComponentRegistration<Vessel_SaoMiao> registration("Vessel_SaoMiao");
}  // namespace

void Vessel_SaoMiao::start() {
    MyTitle::start();
    // The resting height is read before any item can raise the arm; Close returns to it.
    if (eng::Transform* arm = moveUpTf.get()) moveUpTfStartLocalY = arm->localPosition().y;
    onChildAdded.addListener([this](const eng::Handle<Goods>&) { Open(); });
    onChildRemoved.addListener([this](const eng::Handle<Goods>&) {
        // Taking one of two items leaves the other still scanned.
        if (itemCount <= 0) Close();
    });
}

void Vessel_SaoMiao::ShowObjs(bool show) {
    for (const auto& obj : needOpenObjs)
        if (eng::GameObject* o = obj.get()) o->setActive(show);
}

void Vessel_SaoMiao::Open() {
    ShowObjs(true);
    moveTween.kill();
    eng::Transform* arm = moveUpTf.get();
    if (!arm) return;
    eng::Handle<Vessel_SaoMiao> self(this);
    // The bob replaces the finished rise in moveTween, so Close can stop it. With moveUpTflocalY
    // at 2 the arm swings between 2 and 1.5.
    moveTween = eng::Tweens::moveLocalY(arm, moveUpTflocalY, kRiseSeconds).onComplete([self] {
        if (!self || !self->moveUpTf) return;
        self->moveTween =
            eng::Tweens::moveLocalY(self->moveUpTf.get(), self->moveUpTflocalY - kBobDepth, kBobSeconds)
                .setEase(eng::Ease::InOutSine)
                .setLoops(-1, eng::LoopType::Yoyo);
    });
}

void Vessel_SaoMiao::Close() {
    ShowObjs(false);
    moveTween.kill();
    if (eng::Transform* arm = moveUpTf.get())
        moveTween = eng::Tweens::moveLocalY(arm, moveUpTfStartLocalY, kLowerSeconds);
}

}  // namespace tt
