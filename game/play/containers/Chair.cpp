/*
 * Bends a character's legs when it becomes the chair's child and straightens them when it leaves.
 * The listeners and helpers need nothing from the chair itself: the running tweens are kept on the
 * character, so a later seat or reset can stop them.
 */
#include "game/play/containers/Chair.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/render/SortingGroup.h"
#include "engine/tween/Tweens.h"
#include "game/play/characters/Character.h"
#include "game/play/characters/SetClothes.h"

namespace tt {
namespace {
eng::ComponentRegistration<Chair> registration("Chair");

void turnLeg(Character& chara, const char* name, eng::Tween& tween, float angle) {
    // The old tween is stopped even when the leg is not found, so no earlier turn keeps running.
    tween.kill();
    if (eng::Transform* leg = chara.transform()->find(name))
        tween = eng::Tweens::rotateLocal(leg, {0, 0, angle}, Chair::kSitSeconds);
}
}  // namespace

void Chair::Reset() {
    pointCount = 1;
    onlyInclude = true;
    Mytitle = _MyTitleEnum::chair;
    maxCount = 1;
    // The check keeps a repeated Reset from adding a second group.
    if (!gameObject()->getComponent<eng::SortingGroup>()) gameObject()->addComponent<eng::SortingGroup>();
}

void Chair::start() {
    MyTitle::start();
    onChildAdded.addListener([](const eng::Handle<Goods>& item) {
        if (auto* chara = dynamic_cast<Character*>(item.get())) Sit(*chara);
    });
    onChildRemoved.addListener([](const eng::Handle<Goods>& item) {
        if (auto* chara = dynamic_cast<Character*>(item.get())) Stand(*chara);
    });
}

void Chair::Sit(Character& chara) {
    const SetClothes* clothes = chara.setClothes.get();
    // A dress takes the same path as getting up, which also clears any bend left from before. A
    // character with no SetClothes bends its legs.
    if (clothes && clothes->clothesType == clothesType::dress) {
        Stand(chara);
        return;
    }
    turnLeg(chara, "LLeg", chara.LLeg_Tween, -kLegAngle);
    turnLeg(chara, "RLeg", chara.RLeg_Tween, kLegAngle);
}

void Chair::Stand(Character& chara) {
    chara.ResetLimbsRotate();
}

}  // namespace tt
