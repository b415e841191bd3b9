// The character's own slots: found in its descendants and registered once, its direct slots by
// title, switching them all off and on, and making what it holds untouchable.
#include <gtest/gtest.h>

#include "support/CharacterWorld.h"
#include "engine/physics/BoxCollider.h"
#include "game/framework/shell/DontDestory.h"
#include "game/play/characters/CharaVessel.h"
#include "game/play/characters/CharacterHand.h"
#include "game/play/goods/Toys.h"

using namespace tt;
using charactertest::CharacterWorld;

TEST(CharacterSlots, SlotsAreCollectedOnceRegisteredByTitleAndGroupedFromDirectChildren) {
    CharacterWorld w;
    Character* c = w.character("Mao", {0, 0, 0});
    ASSERT_EQ(c->charaVessels.size(), 2u);  // the two hands
    // This is a reference to the shared list, so the later count sees new entries. A copy would
    // still give 1 if enabling registered the hand again.
    auto& registry = DontDestory::Instance()->AllCharaVesselDic[_MyTitleEnum::characters_hand];
    const auto count = [&](const CharacterHand* hand) {
        return std::count_if(registry.begin(), registry.end(),
                             [hand](const eng::Handle<CharaVessel>& h) { return h.get() == hand; });
    };
    EXPECT_EQ(count(c->lArm_Hand.get()), 1);
    // Switching the object off and on makes its components go through enabling a second time, the
    // moment at which a double entry could appear.
    c->gameObject()->setActive(false);
    c->gameObject()->setActive(true);
    EXPECT_EQ(count(c->lArm_Hand.get()), 1);  // enabling again registers nothing twice

    // A slot deeper down counts among charaVessels but is not a direct slot.
    eng::GameObject* body = c->transform()->find("Body")->gameObject();
    // This slot is a grandchild of the character and has a title no direct slot here uses, so
    // grouping it by mistake would add a second key and make the size below 2.
    w.world().create("Deep", body)->addComponent<CharaVessel>()->Mytitle = _MyTitleEnum::characters_body;
    const CharaVesselMap& dic = c->ChildCharaVesselDic();
    ASSERT_EQ(dic.size(), 1u);
    ASSERT_EQ(dic.at(_MyTitleEnum::characters_hand).size(), 2u);
    // The order within a title counts too: the left hand comes before the right.
    EXPECT_EQ(dic.at(_MyTitleEnum::characters_hand)[0].get(), c->lArm_Hand.get());
    EXPECT_EQ(dic.at(_MyTitleEnum::characters_hand)[1].get(), c->rArm_Hand.get());
    EXPECT_EQ(c->This_Tran(), c->transform());
}

TEST(CharacterSlots, BodySlotsSwitchOffAndOnTogether) {
    CharacterWorld w;
    Character* c = w.character("Mao", {0, 0, 0});
    // canHitVessel is the same flag the slot search test clears by hand to keep the hat from
    // taking a ball; here one call sets it on both hands.
    c->SetBodyVesselCanUse(false);
    EXPECT_FALSE(c->lArm_Hand->canHitVessel);
    EXPECT_FALSE(c->rArm_Hand->canHitVessel);
    c->SetBodyVesselCanUse(true);
    EXPECT_TRUE(c->lArm_Hand->canHitVessel);
    EXPECT_TRUE(c->rArm_Hand->canHitVessel);
}

TEST(CharacterSlots, WhatItHoldsBecomesUntouchableAndTouchableWhileItselfStaysTouchable) {
    CharacterWorld w;
    Character* c = w.character("Mao", {0, 0, 0});
    // The cup hangs under the hand, not directly under the character, so SetChildCanDrag has to
    // reach deeper than the direct children.
    eng::GameObject* held = w.world().create("Cup", c->lArm_Hand->gameObject());
    auto* coll = held->addComponent<eng::BoxCollider>();
    held->addComponent<eng::SpriteRenderer>();
    held->addComponent<Toys>();
    w.step();
    c->SetChildCanDrag(false);
    // Untouchable means that the held item's collider is disabled. The character's own collider
    // must stay on.
    EXPECT_FALSE(coll->enabled());
    EXPECT_TRUE(c->this_Coll()->enabled());
    c->SetChildCanDrag(true);
    EXPECT_TRUE(coll->enabled());
}

TEST(CharacterSlots, EditorDefaultsAreTheCharacterTitlesAndIgnoreUI) {
    CharacterWorld w;
    Character* c = w.character("Mao", {0, 0, 0});
    // Both values are first set to something other than the defaults, so the checks pass only if
    // Reset writes them.
    c->hitTitles.clear();
    c->ignoreUI = false;
    c->Reset();
    // The vectors are compared in order, and the order matters: among targets holding the drop
    // point the later title wins, so a chair beats a rock.
    const std::vector<_MyTitleEnum> want{_MyTitleEnum::ground, _MyTitleEnum::groundVessel, _MyTitleEnum::rock,
                                         _MyTitleEnum::chair, _MyTitleEnum::justCharacter};
    EXPECT_EQ(c->hitTitles, want);
    EXPECT_TRUE(c->ignoreUI);
}
