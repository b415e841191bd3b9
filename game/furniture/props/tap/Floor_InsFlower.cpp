/*
 * Joins an armature prop's tap action to a sway that follows the furniture piece above it. The
 * piece's border events switch between two displays: ShowBorder hides the armature and stops the
 * sway, HideBorder brings the armature back and starts the sway as two chained tweens.
 */
#include "game/furniture/props/tap/Floor_InsFlower.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "game/furniture/placement/Furniture.h"

namespace tt {

namespace {
eng::ComponentRegistration<Floor_InsFlower> registration("Floor_InsFlower");
}  // namespace

void Floor_InsFlower::start() {
    // Runs first so that UAC is resolved before a border event can reach SetArmatureShown.
    ArmatureTapButton::start();
    furniture = gameObject()->getComponentInParent<Furniture>(true);
    if (Furniture* piece = furniture.get()) {
        pieceEvents_ += piece->onShowBorder.subscribe([this] { ShowBorder(); });
        pieceEvents_ += piece->onHideBorder.subscribe([this] { HideBorder(); });
    } else {
        eng::Log::warning("Floor_InsFlower '" + gameObject()->path() + "': no furniture piece above it");
    }
}

void Floor_InsFlower::onDestroy() {
    // The lean's completion captures `this`, so the tween must not outlive the component.
    flowerRotateTween.kill();
    pieceEvents_.clear();
}

void Floor_InsFlower::OnTap() {
    canClick = false;
    PlayBusy("dj", 1);
}

void Floor_InsFlower::OnAnimComplete(const std::string& name) {
    if (name != "dj") return;
    canClick = true;
    if (eng::Armature* armature = UAC.get()) armature->play("hd", -1);
}

void Floor_InsFlower::SetArmatureShown(bool shown) {
    if (eng::Armature* armature = UAC.get()) armature->gameObject()->setActive(shown);
    if (eng::GameObject* pen = penObj.get()) pen->setActive(!shown);
}

void Floor_InsFlower::ShowBorder() {
    SetArmatureShown(false);
    // A "dj" cut short by hiding the armature never completes: free the button.
    canClick = true;
    flowerRotateTween.kill();
    if (eng::Transform* flower = flowerTf.get()) flower->setLocalEulerAngles({0.0f, 0.0f, 0.0f});
}

void Floor_InsFlower::HideBorder() {
    SetArmatureShown(true);
    eng::Transform* flower = flowerTf.get();
    if (!flower) {
        eng::Log::warning("Floor_InsFlower '" + gameObject()->path() + "': no flowerTf to sway");
        return;
    }
    flowerRotateTween.kill();
    eng::Handle<eng::Transform> target(flower);
    // Leaning from upright to 8 degrees in 0.6 s has the same average speed as the 16-degree swing
    // in 1.2 s, about 13 degrees per second, so the sway takes over without a change of pace.
    flowerRotateTween = eng::Tweens::rotateLocal(flower, {0.0f, 0.0f, kSwayDegrees}, kLeanSeconds)
                            .setEase(eng::Ease::OutSine);
    flowerRotateTween.onComplete([this, target] {
        eng::Transform* t = target.get();
        if (!t) return;
        // Starts where the lean ended, at +8, so the Yoyo loop runs between +8 and -8; started
        // upright it would swing to one side only. Storing it in the same field lets ShowBorder
        // kill whichever phase is running.
        flowerRotateTween = eng::Tweens::rotateLocal(t, {0.0f, 0.0f, -kSwayDegrees}, kSwaySeconds)
                                .setEase(eng::Ease::InOutSine)
                                .setLoops(-1, eng::LoopType::Yoyo);
    });
}

}  // namespace tt
