// The character templates of the demo building: each builds without errors, carries the parts a
// character needs, plays all five faces from its own armature, says its own name, and lands on a
// seat and on a floor area like a scene-built character.
#include <gtest/gtest.h>

#include "support/CharacterWorld.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "game/play/characters/CharacterHand.h"
#include "game/play/characters/SetClothes.h"

using namespace tt;
using charactertest::CharacterWorld;

TEST(CharacterTemplates, EveryAnimalBuildsWithItsPartsFacesAndVoice) {
    const char* names[] = {"mao", "lu",  "shizi", "tuzi",     "houzi",  "niao",
                           "gou", "zhu", "yang",  "xiongmao", "songshu"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        eng::LogCapture log;
        CharacterWorld w;
        auto tpl = eng::Resources::load<eng::Template>(std::string("Prefabs/Characters/") + name);
        ASSERT_TRUE(tpl);
        eng::GameObject* made = eng::instantiate(*tpl, w.floor()->transform());
        ASSERT_NE(made, nullptr);
        made->setName(name);  // as a scene file names its instances; the voice follows the name
        w.step();
        auto* c = made->getComponent<Character>();
        ASSERT_NE(c, nullptr);
        EXPECT_TRUE(c->lArm_Hand && c->rArm_Hand && c->LLeg_Tf && c->RLeg_Tf);
        EXPECT_TRUE(c->transform()->find("Body/HitBodyPoint") && c->transform()->find("Body/CBody"));
        ASSERT_TRUE(c->setClothes);
        // The outfit its scene draws on "Body/CBody": yang starts as a sailor, the rest undressed.
        EXPECT_EQ(c->setClothes->clothesName, std::string(name) == "yang" ? "sailor" : "");
        EXPECT_EQ(c->charaVessels.size(), 6u);  // two hands, the mouth, the body, the head, the back
        ASSERT_TRUE(c->face_UAC);
        for (CharacterFace face : {CharacterFace::xiao, CharacterFace::chi, CharacterFace::shuijiao,
                                   CharacterFace::huazhuang, CharacterFace::moren}) {
            EXPECT_GT(c->ChangeFace(face), 0.0f);
            EXPECT_EQ(c->GetNowFace(), face);
        }
        c->SayName();
        EXPECT_EQ(c->nameSourceItem.audioname(), name);
        for (const auto& line : log.lines()) {
            EXPECT_EQ(line.find("Character"), std::string::npos) << line;
            EXPECT_EQ(line.find("missing"), std::string::npos) << line;
        }
    }
}

TEST(CharacterTemplates, ATemplateCharacterCarriedOntoASeatSitsAndOntoTheFloorStands) {
    CharacterWorld w;
    w.vessel("Ground", _MyTitleEnum::groundVessel, {0, -3, 2}, 10, {20, 1}, {0, -0.5f});
    Vessel* chair = w.vessel("Chair", _MyTitleEnum::chair, {3, -1.5f, 1}, 0.6f, {1.2f, 0.4f}, {0, -0.2f});
    auto tpl = eng::Resources::load<eng::Template>("Prefabs/Characters/tuzi");
    ASSERT_TRUE(tpl);
    auto* c = eng::instantiate(*tpl, w.floor()->transform())->getComponent<Character>();
    w.step();
    w.carry(c, {3, 0, 0});
    EXPECT_EQ(c->parentVessel.get(), chair);
    w.seconds(0.5);
    w.carry(c, {-4, 0, 0});
    EXPECT_EQ(c->parentVessel->gameObject()->name(), "Ground");
    w.seconds(0.5);
    EXPECT_NEAR(c->transform()->position().y, -3, 0.01f);
    EXPECT_NEAR(c->transform()->position().z, -3, 0.01f);
}

TEST(CharacterTemplates, TheRoomPiecesSeatACharacterAndStandItBehindOrInFrontByDepth) {
    CharacterWorld w;
    const auto place = [&](const char* name, eng::Vector3 pos) {
        auto tpl = eng::Resources::load<eng::Template>(std::string("Prefabs/Characters/Room/") + name);
        EXPECT_TRUE(tpl) << name;
        eng::GameObject* o = eng::instantiate(*tpl, w.floor()->transform());
        o->transform()->setPosition(pos);
        return o->getComponent<Vessel>();
    };
    // A seated character sinks 0.6 below the seat line (its legs hang over the front), keeping
    // the seat line's depth.
    // The layout suggested for Floor1: a front floor band, a back strip behind a table, a seat.
    Vessel* front = place("CharaFloor_Front", {0, -3.6f, 0});
    Vessel* back = place("CharaFloor_Back", {6, -2.3f, 2});
    Vessel* seat = place("CharaSeat", {-4, -3.3f, 1});
    Vessel* spot = place("CharaSpot", {-10, -3.4f, 0});
    auto tpl = eng::Resources::load<eng::Template>("Prefabs/Characters/lu");
    eng::GameObject* made = eng::instantiate(*tpl, w.floor()->transform());
    made->setName("lu");
    auto* c = made->getComponent<Character>();
    w.step();

    struct Case {
        eng::Vector3 drop;
        Vessel* taker;
        float restY;
        float restZ;
    };
    for (const Case& k : {Case{{-4, 0, 0}, seat, -3.35f, -2.75f}, Case{{6, -2.0f, 0}, back, -2.3f, -2.3f},
                          Case{{6, -3.0f, 0}, front, -3.6f, -3.6f}, Case{{0, -2.0f, 0}, front, -3.6f, -3.6f},
                          Case{{-10, -3.2f, 0}, spot, -3.4f, -3.4f}}) {
        SCOPED_TRACE(testing::Message() << "drop " << k.drop.x << ", " << k.drop.y);
        w.carry(c, k.drop);
        EXPECT_EQ(c->parentVessel.get(), k.taker);
        w.seconds(1.5);
        EXPECT_NEAR(c->transform()->position().x, k.drop.x, 0.01f);
        EXPECT_NEAR(c->transform()->position().y, k.restY, 0.01f);
        EXPECT_NEAR(c->transform()->position().z, k.restZ, 0.01f);  // lower stands nearer
    }
}
