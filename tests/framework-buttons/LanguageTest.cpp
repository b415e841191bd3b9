// Chinese or English scene content: hint object pairs and an armature slot, chosen by the device
// language, and the demo templates that carry them.
#include <gtest/gtest.h>

#include "ButtonsWorld.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "game/framework/shell/SetHintLanguage.h"
#include "game/framework/shell/SetLanguage_DB.h"

using buttonstest::ButtonsWorld;

namespace {

// The parameter is true for Chinese and false for English. It goes to the world's constructor, so
// the language is set before any tested object starts.
class Languages : public ::testing::TestWithParam<bool> {};

TEST_P(Languages, HintPairsShowTheDeviceLanguage) {
    const bool zh = GetParam();
    ButtonsWorld w(zh);
    auto* hints = w.world.add<tt::SetHintLanguage>("Hints");
    std::vector<eng::GameObject*> en, cn;
    for (int i = 0; i < 2; ++i) {
        en.push_back(w.world.create("en" + std::to_string(i), hints->gameObject()));
        cn.push_back(w.world.create("zh" + std::to_string(i), hints->gameObject()));
        hints->englishs.emplace_back(en.back());
        hints->chineses.emplace_back(cn.back());
    }
    // One object of each language starts hidden, so both runs cover switching and leaving alone.
    // In Chinese cn[1] must come on and en[1] go off, while cn[0] and en[0] are already right;
    // English is the mirror of this.
    cn[1]->setActive(false);  // whatever the scene had, the language decides
    en[0]->setActive(false);
    w.world.step();
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(cn[i]->activeSelf(), zh) << i;
        EXPECT_EQ(en[i]->activeSelf(), !zh) << i;
    }
}

TEST_P(Languages, TheSlotShowsItsDisplayAfterTheDelay) {
    const bool zh = GetParam();
    ButtonsWorld w(zh);
    // The slot starts on display 2, the board, which belongs to neither language. A choice made
    // too early, or not at all, is therefore visible in both runs.
    auto json = nlohmann::json::parse(R"({"name": "Sign", "bones": [{"name": "root"}],
        "slots": [{"name": "label", "bone": "root", "displayIndex": 2,
                   "displays": ["Sprites/Anim/Sign_zh", "Sprites/Anim/Sign_en", "Sprites/Anim/Sign_Board"]}],
        "animations": [{"name": "idle", "duration": 1, "playTimes": 0}]})");
    std::string error;
    auto data = eng::ArmatureData::parse(json, error);
    ASSERT_TRUE(data) << error;
    eng::GameObject* o = w.world.create("Sign");
    auto* armature = o->addComponent<eng::Armature>();
    armature->setData(data);
    auto* lang = o->addComponent<tt::SetLanguage_DB>();
    lang->slotName = "label";
    lang->index_CH = 0;
    lang->index_EN = 1;
    w.world.stepSeconds(0.1);
    EXPECT_EQ(armature->slotDisplayIndex("label"), 2);  // not yet
    // 0.3 s in total. The delay has to end between the 0.1 s checked above and this point.
    w.world.stepSeconds(0.2);
    EXPECT_EQ(armature->slotDisplayIndex("label"), zh ? 0 : 1);
}

// Names the two runs zh and en in the test output in place of their numbers.
INSTANTIATE_TEST_SUITE_P(ZhAndEn, Languages, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? std::string("zh") : std::string("en"); });

TEST(SetHintLanguage, UnequalListsAreLoggedAndChangeNothing) {
    ButtonsWorld w(true);
    eng::LogCapture log;
    auto* hints = w.world.add<tt::SetHintLanguage>("Hints");
    eng::GameObject* en = w.world.create("en", hints->gameObject());
    // One English object and no Chinese one. The world is Chinese, so a player that went on in
    // spite of the unequal lists would hide `en`, and the check on activeSelf would catch it.
    hints->englishs.emplace_back(en);
    w.world.step();
    EXPECT_TRUE(en->activeSelf());
    EXPECT_TRUE(log.contains("中英文个数不一样"));
}

TEST(SetLanguage_DB, AFloorLeftBeforeTheDelayStillChoosesOnReturn) {
    ButtonsWorld w(false);
    eng::GameObject* floor = w.world.create("Floor");
    eng::GameObject* o = w.world.create("Sign", floor);
    auto* armature = o->addComponent<eng::Armature>();
    armature->setData(ButtonsWorld::actorData());
    auto* lang = o->addComponent<tt::SetLanguage_DB>();
    lang->slotName = "label";
    // The label slot of actorData has no displays, so this test is about the index alone and no
    // sprite is needed.
    lang->index_EN = 4;
    w.world.stepSeconds(0.1);
    // Leaves after 0.1 s, before the choice is made. The whole second spent away must not finish
    // the delay, and 0.3 s after the return is enough to do so.
    floor->setActive(false);
    w.world.stepSeconds(1);
    EXPECT_FALSE(lang->applied());
    floor->setActive(true);
    w.world.stepSeconds(0.3);
    EXPECT_TRUE(lang->applied());
    EXPECT_EQ(armature->slotDisplayIndex("label"), 4);
}

// The demo templates switch with the language: the sign's label slot and the hint board.
TEST_P(Languages, DemoSignAndHintBoardSwitch) {
    const bool zh = GetParam();
    ButtonsWorld w(zh);
    eng::LogCapture log;
    auto sign = eng::Resources::load<eng::Template>("Prefabs/Buttons/Sign_Lang");
    auto board = eng::Resources::load<eng::Template>("Prefabs/Buttons/HintBoard");
    ASSERT_TRUE(sign && board);
    eng::GameObject* s = eng::instantiate(*sign, nullptr);
    eng::GameObject* b = eng::instantiate(*board, nullptr);
    ASSERT_TRUE(s && b);
    // Longer than the 0.3 s within which the slot tests expect the choice.
    w.world.stepSeconds(0.5);
    auto* armature = s->getComponent<eng::Armature>();
    EXPECT_EQ(armature->slotDisplayIndex("label"), zh ? 0 : 1);
    // The index alone would not show that the display was really loaded and drawn, so the path of
    // the sprite is compared as well.
    EXPECT_EQ(armature->slotRenderer("label")->sprite()->resourcePath(),
              zh ? "Sprites/Anim/Sign_zh" : "Sprites/Anim/Sign_en");
    // The children are found by name, so renaming them in the template breaks this line with a
    // null pointer.
    EXPECT_EQ(b->transform()->find("Hint_zh")->gameObject()->activeSelf(), zh);
    EXPECT_EQ(b->transform()->find("Hint_en")->gameObject()->activeSelf(), !zh);
}

}  // namespace
