/*
 * Decides whether a mouth takes an item, and eats it. CanInVessel tests the slot, the item's
 * collider and its position, and ends in CanEatFood, which looks at the character's face and the
 * refused kinds; PutInVessel repeats only the test for IEdible, so CanInVessel has to be asked
 * first. Eating raises onEatFood, which sets off React on a character, and the end of the scale
 * tween decides whether the food is rebuilt or released. Code outside the class can raise the same
 * event to get the same reaction.
 */
#include "game/play/characters/CharaMouthVessel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/tween/Tweens.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/core/GameObjectPool.h"
#include "game/framework/core/MyUtil.h"
#include "game/framework/shell/MyGlobal.h"
#include "game/play/characters/CantEatTitle.h"
#include "game/play/characters/Character.h"
#include "game/play/characters/FoodTitle.h"
#include "game/play/characters/IEdible.h"
#include "game/play/goods/HitSth.h"

namespace tt {
namespace {

eng::ComponentRegistration<CharaMouthVessel> registration("CharaMouthVessel");

// Eaten food that may not come back home leaves the room as a binned item does.
void releaseEaten(Goods& food) {
    // Eating shrank the item to zero and switched its collider off; both are reversed before the
    // pool takes the object.
    food.transform()->setLocalScale(eng::Vector3(1.0f));
    if (eng::BoxCollider* coll = food.this_Coll()) coll->setEnabled(true);
    GameObjectPool::Instance()->MyDestory(food.gameObject());
}

}  // namespace

void CharaMouthVessel::Reset() {
    Mytitle = _MyTitleEnum::character_Mouth;
    onlyInclude = true;
}

CantEatTitle* CharaMouthVessel::Title() {
    // Looked up on demand, so the mouth can be asked before start has run; a value already set is
    // kept.
    if (!cantEatTitle) cantEatTitle = gameObject()->getComponent<CantEatTitle>();
    return cantEatTitle.get();
}

void CharaMouthVessel::start() {
    Vessel::start();
    if (!Title())
        eng::Log::error("CharaMouthVessel '" + gameObject()->path() +
                        "': no CantEatTitle beside it; it eats nothing");
    // A figure's mouth has no face to show: its own parts (DragonMouth...) hear it being fed.
    if (Chara()) mouthSubscriptions_ += onEatFood.subscribe([this](const eng::Handle<Goods>&) { React(); });
}

bool CharaMouthVessel::Refuses(FoodEnum kind) {
    const CantEatTitle* title = Title();
    if (!title) {
        // A drag can ask again and again, so the flag holds this error to one per mouth.
        if (!warnedNoTitle_)
            eng::Log::error("CharaMouthVessel '" + gameObject()->path() +
                            "': no CantEatTitle; it refuses food");
        warnedNoTitle_ = true;
        return true;
    }
    return title->Refuses(kind);
}

bool CharaMouthVessel::CanEatFood(const Goods* food) {
    if (!food) return false;
    const FoodTitle* kind = food->gameObject()->getComponent<FoodTitle>();
    if (!kind) {
        eng::Log::error("CharaMouthVessel: '" + food->gameObject()->name() + "' has no FoodTitle; not eaten");
        return false;
    }
    // A mouth without a Character has no face to test, and only the kind of food decides.
    if (Character* c = Chara()) {
        const CharacterFace face = c->GetNowFace();
        if (face == CharacterFace::shuijiao || face == CharacterFace::huazhuang) return false;
    }
    return !Refuses(kind->foodType);
}

bool CharaMouthVessel::CanInVessel(Goods* inGoods) {
    if (!inGoods || !gameObject()->activeInHierarchy() || !canHitVessel) return false;
    if (!inGoods->gameObject()->getComponent<IEdible>()) {
        eng::Log::error("CharaMouthVessel '" + gameObject()->path() + "': '" + inGoods->gameObject()->name() +
                        "' is no food; not eaten");
        return false;
    }
    const eng::BoxCollider* coll = inGoods->this_Coll();
    if (!HitSth::IsLive(coll)) return false;
    // The food's box must cover the mouth's point; how far its centre is away does not matter. A
    // box from x 1 to 3 covers a mouth at x 1.2 if y fits too.
    if (!MyUtil::Contains_IgnoreZ(coll->bounds(), HitPointTf()->position())) return false;
    return CanEatFood(inGoods);
}

void CharaMouthVessel::PutInVessel(Goods* inGoods) {
    Goods* food = inGoods;
    if (!food || !food->gameObject()->getComponent<IEdible>()) return;
    // The listeners of onEatFood and EatFoodCall may destroy the food, so this handle is tested
    // after each before the raw pointers are used again.
    const eng::Handle<Goods> eaten(food);
    eng::Transform* tf = food->transform();
    if (eng::BoxCollider* coll = food->this_Coll()) coll->setEnabled(false);
    food->move_Tween.kill();
    food->move_Tween = eng::Tweens::move(tf, transform()->position(), kEatSeconds);
    onEatFood.invoke(eng::Handle<Goods>(food));
    if (!eaten) return;
    if (auto* edible = food->gameObject()->getComponent<IEdible>()) edible->EatFoodCall(this);
    if (!eaten) return;
    food->scaleTween.kill();
    // Runs beside the move with the same 0.2 s, so the food shrinks while it flies. IEdible is
    // fetched again at the end, since the item may have changed by then.
    food->scaleTween = eng::Tweens::scale(tf, 0.0f, kEatSeconds).onComplete([eaten] {
        Goods* f = eaten.get();
        if (!f) return;
        const auto* edible = f->gameObject()->getComponent<IEdible>();
        if (edible && edible->RebuildsAfterEating())
            f->RebuildAndInVessel();
        else
            releaseEaten(*f);
    });
}

void CharaMouthVessel::React() {
    AudioManager::Instance()->PlaySound(
        eng::Random::range(0, 2) == 0 ? SoundType::eatFood1 : SoundType::eatFood2, false);
    if (Character* c = Chara(); c && c->GetNowFace() != CharacterFace::shuijiao) {
        const eng::Handle<Character> eater(c);
        // The faces are chained through completions: chi for 2 s, xiao for 1.5 s, then moren, 3.5
        // s in all if nothing steps in. Each step asks the handle again, as the character may be
        // gone.
        c->ChangeFaceAMinites(CharacterFace::chi, kChewSeconds, [eater] {
            if (Character* e = eater.get())
                e->ChangeFaceAMinites(CharacterFace::xiao, kSmileSeconds, [eater] {
                    if (Character* last = eater.get()) last->ChangeFace(CharacterFace::moren);
                });
        });
    }
    MyGlobal* global = MyGlobal::Instance();
    if (const auto smoke = global->Smoke_Food())
        GameObjectPool::Instance()->CreateObject(smoke, transform()->position(), global->ActiveScene_Tf());
}

}  // namespace tt
