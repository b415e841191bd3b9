#pragma once
// A mouth: a slot at a character's (or a figure's) face that eats the food let go over it. Eating
// takes the food in (it flies to the mouth and shrinks away, coming back home when it may) and, on
// a character, plays an eating sound, shows the eating face for 2 s and a smile for 1.5 s (a
// sleeping face is left alone) and puffs smoke. A cup drunk from while carried raises the same
// reaction. The mouth refuses food while its character sleeps or is made up, and the kinds its
// CantEatTitle lists.
#include "engine/assets/FieldTable.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/play/characters/CharaVessel.h"

namespace tt {

class CantEatTitle;

class CharaMouthVessel final : public CharaVessel {
public:
    static constexpr float kEatSeconds = 0.2f;
    static constexpr float kChewSeconds = 2.0f;
    static constexpr float kSmileSeconds = 1.5f;

    eng::Handle<CantEatTitle> cantEatTitle;

    eng::Transform* HitPointTf() override { return transform(); }
    bool CanInVessel(Goods* inGoods) override;
    void PutInVessel(Goods* inGoods) override;
    // Whether it eats this food now: not asleep or made up, and not a kind it refuses.
    bool CanEatFood(const Goods* food);
    // The food kinds it refuses; true (refused) without a CantEatTitle beside it, which is logged.
    bool Refuses(FoodEnum kind);

    void start() override;
    // Editor defaults: the mouth title, only what covers it.
    void Reset();

    static void reflect(eng::FieldTable<CharaMouthVessel>& t) { reflectCharaVessel(t); }

private:
    // The character's reaction to being fed.
    void React();
    CantEatTitle* Title();

    bool warnedNoTitle_ = false;
    eng::SubscriptionBag mouthSubscriptions_;
};

}  // namespace tt
