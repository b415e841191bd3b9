/*
 * Puts a character to sleep when it becomes the bed's child and wakes it when it leaves.
 * HowDoInVessel handles the landing movement, while the child listeners set up in start change the
 * face, body slots and particles. The tray hooks reuse the same Sleep and Wake, so both routes
 * leave the character in the same state. The quilt works apart from all this, with its own open
 * flag and a button that is locked while it moves.
 */
#include "game/play/containers/Bed_Vessel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/services/EnumNames.h"
#include "engine/tween/Tweens.h"
#include "game/framework/core/FindHelper.h"
#include "game/play/characters/Character.h"
#include "game/play/goods/HitSth.h"

namespace tt {
namespace {
// Building the registration in a lambda lets the static also carry QuiltClick, so the method can
// be reached by name as well as through the button listener.
eng::ComponentRegistration<Bed_Vessel> registration = [] {
    eng::ComponentRegistration<Bed_Vessel> r("Bed_Vessel");
    r.method("QuiltClick", &Bed_Vessel::QuiltClick);
    return r;
}();
}  // namespace

void Bed_Vessel::start() {
    MyTitle::start();
    if (eng::Transform* z = FindHelper::FindChild(transform(), kParticleName)) z_Particle = z->gameObject();
    onChildAdded.addListener([this](const eng::Handle<Goods>& item) {
        if (auto* chara = dynamic_cast<Character*>(item.get())) Sleep(*chara);
    });
    onChildRemoved.addListener([this](const eng::Handle<Goods>& item) {
        if (auto* chara = dynamic_cast<Character*>(item.get())) Wake(*chara);
    });
    // The button is looked up only when a quilt is set, so a bed without one needs no MyCollButton
    // and logs no error.
    if (quilt) {
        myCollButton = gameObject()->getComponent<MyCollButton>();
        if (MyCollButton* button = myCollButton.get())
            button->OnMouseClick.addListener([this] { QuiltClick(); });
        else
            eng::Log::error("Bed_Vessel '" + gameObject()->name() +
                            "': a quilt but no MyCollButton to open it");
    }
}

void Bed_Vessel::HowDoInVessel(Goods* inGoods, eng::Vector3 dropPos) {
    auto* chara = dynamic_cast<Character*>(inGoods);
    // Panel goods land like characters but do not lie down: they rest on the outline. So does a
    // character on a bed with a whole outline rather than a lying point.
    if (!chara || pointCount > 1) {
        Vessel::HowDoInVessel(inGoods, dropPos);
        return;
    }
    Lie(*chara);
}

void Bed_Vessel::Lie(Character& chara) {
    eng::Transform* tf = chara.transform();
    // Movement still running from the drop would pull against the new tweens, so each one that can
    // move or turn the character is stopped first.
    chara.move_Tween.kill();
    chara.moveX_Tween.kill();
    chara.moveY_Tween.kill();
    chara.rotateTween.kill();
    // With a pointCount of 0 the target stays at the bed's own origin; with 1 it is replaced by
    // the place and angles of child 0.
    eng::Vector3 at{0.0f};
    eng::Vector3 angles = transform()->localEulerAngles();
    if (pointCount == 1) {
        if (transform()->childCount() == 0) {
            eng::Log::error("Bed_Vessel '" + gameObject()->name() + "': no lying point (child 0)");
            return;
        }
        eng::Transform* point = transform()->child(0);
        at = point->localPosition();
        angles = point->localEulerAngles();
    }
    chara.move_Tween = eng::Tweens::moveLocal(tf, at, kLieSeconds);
    chara.rotateTween = eng::Tweens::rotateLocal(tf, angles, kLieSeconds);
    // Sorting is given the end position, because the tween has only just begun and the character
    // is not there yet.
    HitSth::Instance()->SortingGoods(this, at, &chara);
}

void Bed_Vessel::ShowParticles(bool show) {
    if (eng::GameObject* z = z_Particle.get()) z->setActive(show);
}

// The face is changed before the log line, which reads it back from the character and so shows
// what was really set.
void Bed_Vessel::Sleep(Character& chara) {
    ShowParticles(true);
    chara.ChangeFace(CharacterFace::shuijiao);
    chara.SetBodyVesselCanUse(false);
    eng::Log::info("Bed_Vessel '" + gameObject()->path() + "': '" + chara.gameObject()->name() +
                   "' asleep (face " + std::string(eng::enumName(chara.GetNowFace()).value_or("?")) +
                   "), its slots off");
}

void Bed_Vessel::Wake(Character& chara) {
    ShowParticles(false);
    chara.ChangeFace(CharacterFace::moren);
    chara.SetBodyVesselCanUse(true);
    eng::Log::info("Bed_Vessel '" + gameObject()->path() + "': '" + chara.gameObject()->name() +
                   "' awake (face " + std::string(eng::enumName(chara.GetNowFace()).value_or("?")) +
                   "), its slots on");
}

// The trip to the tray wakes the character through this hook, and BackScene undoes it; both ignore
// a null character.
void Bed_Vessel::BackBan(Character* chara) {
    if (chara) Wake(*chara);
}

void Bed_Vessel::BackScene(Character* chara) {
    if (chara) Sleep(*chara);
}

void Bed_Vessel::QuiltClick() {
    eng::Transform* q = quilt.get();
    if (!q) return;
    isOpened = !isOpened;
    MyCollButton* button = myCollButton.get();
    // The button is locked here and unlocked when the scale tween completes, half a second later.
    // Without the lock a second tap could start another scale on the same quilt.
    if (button) button->canClick = false;
    eng::Log::info("Bed_Vessel '" + gameObject()->path() + "': quilt " + (isOpened ? "opening" : "closing"));
    // The tween may outlive the button, so the callback holds a handle and checks it instead of
    // keeping the raw pointer.
    eng::Handle<MyCollButton> unlock(button);
    eng::Tweens::scale(q, isOpened ? openScale : eng::Vector3(1, 1, 1), kQuiltSeconds).onComplete([unlock] {
        if (unlock) unlock->canClick = true;
    });
}

}  // namespace tt
