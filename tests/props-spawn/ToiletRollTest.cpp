// The toilet roll and its counter: the start call counted, pulls down to none left, sheets binned
// with and without one hanging, a sheet pressed twice, a sheet reused by another roll, and a
// foreign sheet binned.
#include <gtest/gtest.h>

#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/render/TextMesh.h"
#include "game/furniture/props/spawn/Floor_ShowLeftPaper.h"
#include "game/furniture/props/spawn/ToiletPaper.h"
#include "game/furniture/props/spawn/ToiletPaperItem.h"
#include "game/play/goods/Goods.h"
#include "support/PropsWorld.h"

using propstest::PropsWorld;

namespace {

std::shared_ptr<eng::Template> sheetTemplate() {
    return std::make_shared<eng::Template>(
        nlohmann::json{{"name", "Sheet"},
                       {"components",
                        {{{"type", "SpriteRenderer"}},
                         {{"type", "BoxCollider"}, {"size", {0.5, 0.5, 1}}},
                         {{"type", "Goods"}},
                         {{"type", "ToiletPaperItem"}}}}},
        "Sheet.prefab.json");
}

class Roll : public ::testing::Test {
protected:
    void SetUp() override { rollA = makeRoll("RollA", -3.0f, &textA); }

    tt::ToiletPaper* makeRoll(const std::string& name, float x, eng::TextMesh** text) {
        // The counter exists before the roll starts, as in a scene.
        eng::GameObject* counter = w.world.create(name + "Counter");
        counter->setActive(false);
        *text = counter->addComponent<eng::TextMesh>();
        auto* show = counter->addComponent<tt::Floor_ShowLeftPaper>();
        eng::GameObject* o = w.world.create(name);
        o->transform()->setPosition({x, 1, 0});
        auto* roll = o->addComponent<tt::ToiletPaper>();
        roll->toCreate_Obj = sheetTemplate();
        roll->startLocalPos = {0, 0, 0};
        roll->endLocalPos = {0, -0.6f, 0};
        show->toiletPaper = roll;
        counter->setActive(true);
        w.step(2);
        return roll;
    }
    // Presses the sheet hanging at the roll (as a finger taking it does) and lets it settle.
    eng::GameObject* pull(tt::ToiletPaper* roll) {
        eng::GameObject* sheet = roll->createdPaper.get();
        if (sheet) sheet->getComponent<tt::Goods>()->MyOnTouchDown.invoke();
        w.step(2);
        return sheet;
    }
    void bin(eng::GameObject* sheet) {
        sheet->getComponent<tt::Goods>()->OnInTrash.raise();
        w.step(2);
    }

    PropsWorld w;
    tt::ToiletPaper* rollA = nullptr;
    eng::TextMesh* textA = nullptr;
};

TEST_F(Roll, CountsDownFromNineToNoneAndTheTenthPullLeavesItEmpty) {
    EXPECT_EQ(textA->text(), "9") << "the counter hears the start call";
    ASSERT_TRUE(rollA->createdPaper);
    std::vector<eng::GameObject*> pulled;
    for (int i = 1; i <= 9; ++i) {
        pulled.push_back(pull(rollA));
        EXPECT_EQ(textA->text(), std::to_string(9 - i)) << "pull " << i;
        EXPECT_TRUE(rollA->createdPaper) << "the next sheet hangs";
    }
    pulled.push_back(pull(rollA));
    EXPECT_EQ(textA->text(), "0");
    EXPECT_FALSE(rollA->createdPaper) << "the tenth pull leaves the roll empty";
    EXPECT_EQ(rollA->createdCount, 10);

    bin(pulled[0]);  // none hangs: one comes out at once
    EXPECT_TRUE(rollA->createdPaper);
    EXPECT_EQ(textA->text(), "0");
    bin(pulled[1]);  // one hangs: one back
    EXPECT_EQ(textA->text(), "1");
    EXPECT_EQ(rollA->createdCount, 9);
}

TEST_F(Roll, OneSheetPressedTwiceBringsOutOneSheet) {
    eng::GameObject* sheet = rollA->createdPaper.get();
    pull(rollA);
    sheet->getComponent<tt::Goods>()->MyOnTouchDown.invoke();
    w.step(2);
    EXPECT_EQ(textA->text(), "8");
    EXPECT_EQ(rollA->createdCount, 2);
}

TEST_F(Roll, ASheetReusedByAnotherRollBelongsToThatRoll) {
    eng::TextMesh* textB = nullptr;
    tt::ToiletPaper* rollB = makeRoll("RollB", 3.0f, &textB);
    eng::GameObject* fromA = pull(rollA);
    pull(rollA);
    bin(fromA);  // back to the pool, and rollA had one hanging: 9 out -> 8
    EXPECT_EQ(textA->text(), "8");
    EXPECT_FALSE(fromA->activeSelf()) << "released to the pool";
    pull(rollB);  // rollB's next sheet is the pooled one
    ASSERT_EQ(rollB->createdPaper.get(), fromA);
    EXPECT_EQ(fromA->transform()->parent(), rollB->transform());
    pull(rollB);  // pressing it counts on rollB
    EXPECT_EQ(textB->text(), "7");
    EXPECT_EQ(textA->text(), "8");
    bin(fromA);
    EXPECT_EQ(textB->text(), "8");
    EXPECT_EQ(textA->text(), "8");
}

TEST_F(Roll, AForeignSheetBinnedLogsAndNeverCountsBelowZero) {
    eng::GameObject* loose = eng::instantiate(*sheetTemplate());
    w.step(2);
    bin(loose);
    EXPECT_EQ(textA->text(), "9");
    rollA->createdCount = 0;
    rollA->createdPaper = {};
    rollA->AddPaper();  // a sheet came back that was never out
    EXPECT_GE(rollA->createdCount, 0);
    EXPECT_EQ(textA->text(), std::to_string(rollA->LeftCount()));
}

}  // namespace
