/*
 * Runs a cup through a drag: FoodHandling picks it up, each drag call tests it against hands,
 * mouths and the trash, and a release offers it to the body slots and then to the vessels. Whether
 * it is full is kept in two places, the isEmpty flag and the active state of the drink children.
 * SetFull(), SetEmpty() and ChangeCupState() each touch just one of them, so callers must pair
 * them. start() records the home that RebuildThis() later restores, so it has to run first.
 */
#include "game/play/food/Cup.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/core/GameObjectPool.h"
#include "game/framework/shell/MyGlobal.h"
#include "game/play/characters/FoodTitle.h"
#include "game/play/food/FoodHandling.h"
#include "game/play/goods/HitSth.h"
#include "game/play/vessels/Vessel.h"

namespace tt {
namespace {

eng::ComponentRegistration<Cup> registration("Cup");

// A search from position 0 can match at index 0 alone, which makes this a starts-with test:
// "water_coffee" passes, "my_water_coffee" does not.
bool isDrink(const eng::Transform* child) {
    return child->gameObject()->name().rfind(Cup::kDrinkPrefix, 0) == 0;
}

}  // namespace

void Cup::SetFull(const std::string& waterName) {
    if (eng::Transform* drink = transform()->find(kDrinkPrefix + waterName))
        drink->gameObject()->setActive(true);
}

void Cup::SetEmpty() {
    eng::Transform* tf = transform();
    for (int i = 0; i < tf->childCount(); ++i)
        if (isDrink(tf->child(i))) tf->child(i)->gameObject()->setActive(false);
}

// The parent check accepts direct children only, the same set SetEmpty() walks, so a drink that
// can be shown here can also be hidden again.
bool Cup::CanHold(const std::string& waterName) const {
    const eng::Transform* drink = transform()->find(kDrinkPrefix + waterName);
    return drink && drink->parent() == transform();
}

void Cup::RebuildThis() {
    eng::Transform* tf = transform();
    // The parent goes first, because the recorded position and scale are local to it.
    tf->setParent(startParent.get(), false);
    tf->setLocalPosition(startPos);
    tf->setLocalScale(startScale);
    SetThisSortingOrder(startSortingOrder);
}

void Cup::start() {
    Goods::start();
    // The home as the cup stands at its start.
    eng::Transform* tf = transform();
    startPos = tf->localPosition();
    startParent = tf->parent();
    startScale = tf->localScale();
    startSortingOrder = ThisSortingOrder();
    if (isEmpty) {
        // Hides a drink child the scene may have left active, so that the picture agrees with the
        // flag.
        SetEmpty();
        ChangeCupState(true);
    } else {
        ChangeCupState(false);
    }
}

void Cup::MouseDown() {
    FoodHandling::PickUp(*this);
}

void Cup::OnTouchDrag() {
    HitSth* hit = HitSth::Instance();
    hit->_HitHand_OnDrag(this_Coll(), hand_Tf);
    if (!isEmpty) TryDrink();
    if (!hand_Tf && canInTrash) hit->_HitVessel_OnDrag(this_Coll(), _MyTitleEnum::trash);
}

void Cup::TryDrink() {
    eng::Handle<eng::Transform> mouth;
    if (!HitSth::Instance()->_HitMouth_OnDrag(this_Coll(), mouth)) return;
    // Emptied before the listeners run, so they find an empty cup and the next drag frame does not
    // drink it again.
    ChangeCupState(true);
    SetEmpty();
    eng::Log::info("Cup '" + gameObject()->name() + "': drunk at '" +
                   (mouth ? mouth->gameObject()->path() : std::string()) + "'");
    // Listeners may destroy the cup or the mouth, so both handles are tested again before the
    // smoke is placed at the mouth.
    const eng::Handle<Cup> self(this);
    if (auto* slot = mouth ? mouth->gameObject()->getComponent<Vessel>() : nullptr)
        slot->onEatFood.invoke(eng::Handle<Goods>(this));
    if (!self || !mouth) return;
    MyGlobal* global = MyGlobal::Instance();
    if (const auto smoke = global->Smoke_Food())
        GameObjectPool::Instance()->CreateObject(smoke, mouth->position(), global->ActiveScene_Tf());
    AudioManager::Instance()->PlaySound(SoundType::drink, false);
}

void Cup::MouseUp() {
    canMove = false;
    eng::Transform* tf = transform();
    // The pick-up's growth may still be running and would pull against the return to scale 1.
    scaleTween.kill();
    scaleTween = eng::Tweens::scale(tf, 1.0f, 0.1f);
    SetThisSortingOrder(0);
    FoodHandling::SetEdgeScroll(*this, false);
    const eng::Handle<Cup> self(this);
    // A body slot that takes the cup ends the release. The handle covers a cup destroyed during
    // that call, on which HitVessel() must not run.
    if (HitSth::Instance()->HitCharaVessel(this) || !self) return;
    HitVessel();
}

void Cup::RebuildAndInVessel() {
    RebuildThis();
    Goods::RebuildAndInVessel();
}

void Cup::Reset() {
    Goods::Reset();
    hitTitles = {_MyTitleEnum::ground, _MyTitleEnum::groundVessel, _MyTitleEnum::rock,
                 _MyTitleEnum::chair,  _MyTitleEnum::shelf,        _MyTitleEnum::cup};
    canHitCharacter = true;
    canRebuild = true;
    canInTrash = true;
    FoodTitle* title = gameObject()->getComponent<FoodTitle>();
    if (!title) title = gameObject()->addComponent<FoodTitle>();
    title->foodType = FoodEnum::water;
    // FoodRecipes::Qualifies() refuses a title with this flag off, so the cup is not taken as a
    // recipe partner.
    title->canComplate = false;
}

}  // namespace tt
