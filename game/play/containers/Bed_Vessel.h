#pragma once
// A bed a character sleeps in: it lies at the bed's lying point (child 0; with no lying point, at
// the bed's own place and angle), closes its eyes, its slots take nothing while it sleeps, and the
// bed's sleep particles show. A tap on the bed opens or closes its quilt, if it has one. A
// character packed into the tray from the bed wakes for the trip and falls asleep again when it
// comes back to the bed.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"
#include "game/framework/core/MyCollButton.h"
#include "game/play/characters/tray/ICharaVessel_LoadScene.h"
#include "game/play/vessels/Vessel.h"

namespace tt {

class Character;

class Bed_Vessel : public Vessel, public ICharaVessel_LoadScene {
public:
    static constexpr const char* kParticleName = "Z_Particle";
    static constexpr float kLieSeconds = 0.3f;
    static constexpr float kQuiltSeconds = 0.5f;

    eng::Handle<eng::Transform> quilt;
    eng::Vector3 openScale{1, 1, 1};
    bool isOpened = false;
    eng::Handle<MyCollButton> myCollButton;
    eng::Handle<eng::GameObject> z_Particle;

    Bed_Vessel() { Reset(); }

    void start() override;
    void HowDoInVessel(Goods* inGoods, eng::Vector3 dropPos) override;
    void BackBan(Character* chara) override;
    void BackScene(Character* chara) override;
    // Opens or closes the quilt; taps are ignored until it has finished.
    void QuiltClick();
    // Editor defaults.
    void Reset() {
        pointCount = 1;
        Mytitle = _MyTitleEnum::justCharacter;
        maxCount = 1;
    }

    static void reflect(eng::FieldTable<Bed_Vessel>& t) {
        reflectVessel(t);
        t.field("quilt", &Bed_Vessel::quilt).field("openScale", &Bed_Vessel::openScale);
    }

private:
    void Lie(Character& chara);
    void Sleep(Character& chara);
    void Wake(Character& chara);
    void ShowParticles(bool show);
};

}  // namespace tt
