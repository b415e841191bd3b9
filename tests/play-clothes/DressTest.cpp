// The outfit slot and the drawing of outfits: undressing first, an empty name, missing handlers,
// the change sound only on a character, an outfit that cannot be drawn, and the character's dress
// handler (parts, places, a cape gone after a caped outfit, the effect under the character).
#include <gtest/gtest.h>

#include "ClothesWorld.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "game/framework/audio/AudioManager.h"
#include "game/play/clothes/ClothesPainter.h"

namespace clothestest {
namespace {

// Checks the outfit slot from two sides. Bare slots on plain objects get recording handlers, or
// none, to show the order of undressing, naming and dressing; characters bring their own handler,
// and the sprites, places, sound and effect it leaves behind are read back. The audio helper
// counts the sources now playing a given clip, so it has to be asked while the sound still runs.
// Layout changes go in through the ClothesWorld constructor, before anything is dressed.
int playingCount(const std::string& name) {
    int n = 0;
    for (const auto& h : tt::AudioManager::Instance()->SourceItems)
        if (const tt::AudioSourceItem* item = h.get(); item && !item->IsFree() && item->audioname == name)
            ++n;
    return n;
}

// The object carries nothing but the slot, so a test that wants handlers has to set them itself.
tt::SetClothes* bareSlot(ClothesWorld& w, const std::string& name) {
    return w.world().create(name, w.floor())->addComponent<tt::SetClothes>();
}

TEST(SetClothes, ChangeUndressesFirstAndAnEmptyNameLeavesItUndressed) {
    ClothesWorld w;
    tt::SetClothes* slot = bareSlot(w, "Stand");
    std::vector<std::string> calls;
    slot->undressClothes = [&] { calls.push_back("undress"); };
    slot->changeClothes = [&](const std::string& n) {
        // The slot's own name is recorded at the moment of the call. "dress hero as hero"
        // therefore proves that clothesName is set before the dress handler runs.
        calls.push_back("dress " + n + " as " + slot->clothesName);
    };
    // Writing the name directly runs no handler; it just makes the slot look dressed already.
    slot->clothesName = "sailor";
    EXPECT_TRUE(slot->ChangeClothes("hero"));
    EXPECT_EQ(calls, (std::vector<std::string>{"undress", "dress hero as hero"}));
    calls.clear();
    // An empty name is a successful change: it undresses, skips the dress handler and returns
    // true.
    EXPECT_TRUE(slot->ChangeClothes(""));
    EXPECT_EQ(calls, (std::vector<std::string>{"undress"}));
    EXPECT_EQ(slot->clothesName, "");
    EXPECT_EQ(playingCount("ChangeClothes"), 0) << "no sound off a character";
}

TEST(SetClothes, MissingHandlersAreLoggedAndOnlyTheNameChanges) {
    ClothesWorld w;
    tt::SetClothes* slot = bareSlot(w, "Stand");
    eng::LogCapture log;
    slot->ChangeClothes("hero");
    // The two lines say that no undress method and no dress method is bound.
    EXPECT_TRUE(log.contains("没有绑定脱衣方法"));
    EXPECT_TRUE(log.contains("没有绑定换装方法"));
    EXPECT_EQ(slot->clothesName, "hero");
}

TEST(SetClothes, AnOutfitThatCannotBeDrawnChangesNothing) {
    // Without its kind the pyjama record is left out when the layout is read, so "pyjama" is
    // refused just like "ghost", which was never in it.
    ClothesWorld w([](nlohmann::json& l) { l["AllClothesData"]["pyjama"].erase("clothesType"); });
    tt::Character* c = w.character("yang", {0, -3, 0}, "sailor");
    eng::LogCapture log;
    EXPECT_FALSE(c->setClothes->ChangeClothes("pyjama"));
    EXPECT_FALSE(c->setClothes->ChangeClothes("ghost"));
    EXPECT_EQ(c->setClothes->clothesName, "sailor");
    // The sailor body is still drawn, so the refusal comes before the undressing. Undressing first
    // would leave the character bare under its old name.
    EXPECT_EQ(ClothesWorld::partSprite(c->gameObject(), "CBody"), "sailor_body");
    EXPECT_TRUE(log.contains("outfit 'ghost' cannot be drawn"));
}

TEST(CharacterDress, PartsAndPlacesAreDrawnAndACapeGoesWithItsOutfit) {
    ClothesWorld w;
    // A template with nothing but a name is enough for the effect. It has to be registered before
    // the first change, which looks it up.
    eng::Resources::add("Effect/ChangeClothes",
                        std::make_shared<eng::Template>(nlohmann::json{{"name", "ChangeClothes"}}, "test"));
    tt::Character* c = w.character("songshu", {2, -3, 0});
    ASSERT_TRUE(c->setClothes->ChangeClothes("hero"));
    eng::GameObject* o = c->gameObject();
    EXPECT_EQ(ClothesWorld::partSprite(o, "Cape"), "hero_cape");
    EXPECT_EQ(ClothesWorld::partSprite(o, "CLLeg"), "hero_leg");
    EXPECT_EQ(ClothesWorld::partSprite(o, "CRArm"), "hero_sleeve");
    EXPECT_EQ(ClothesWorld::partSprite(o, "Fur"), "") << "the animal's own art is not a clothes part";
    EXPECT_FLOAT_EQ(o->transform()->find("Body/Cape")->localPosition().y, 0.5f);
    EXPECT_EQ(playingCount("ChangeClothes"), 1);
    // The path has a single step, so the effect must be a direct child of the character to be
    // found.
    eng::Transform* effect = o->transform()->find("ChangeClothes(Clone)");
    ASSERT_TRUE(effect) << "the effect is pooled under the character";

    ASSERT_TRUE(c->setClothes->ChangeClothes("sailor"));
    EXPECT_EQ(ClothesWorld::partSprite(o, "Cape"), "") << "no cape after the caped outfit";
    // The hero outfit moved the cape to 0.5. The sailor draws no cape yet still puts the part back
    // to 0, so no place is left over from the outfit before.
    EXPECT_FLOAT_EQ(o->transform()->find("Body/Cape")->localPosition().y, 0.0f)
        << "the place is set all the same";
    EXPECT_EQ(c->setClothes->clothesType, tt::clothesType::normal);

    ASSERT_TRUE(c->setClothes->ChangeClothes("tutu"));
    // The dress has an empty sprite name for the leg, so the leg drawn by an earlier outfit must
    // be gone.
    EXPECT_EQ(ClothesWorld::partSprite(o, "CLLeg"), "");
    EXPECT_EQ(c->setClothes->clothesType, tt::clothesType::dress);
    EXPECT_FLOAT_EQ(o->transform()->find("LLeg/CLLeg")->localPosition().y, 0.0f);
}

}  // namespace
}  // namespace clothestest
