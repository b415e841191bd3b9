// The panel page tool: the numbered names (two digits at least), the items' catalogue types and
// new names, children it cannot type left as they are while the numbering goes on, and the tool
// removing itself after acting or outside the authoring mode.
#include <gtest/gtest.h>

#include "SceneWorld.h"
#include "engine/core/Log.h"
#include "game/furniture/panel/BanshiItem_Furniture.h"
#include "game/furniture/panel/BanshiItem_Toy.h"
#include "game/tools/scene/A2.h"

using namespace tt;
using scenetest::SceneWorld;

// The padding is a least width, not a fixed one: 9 gains a zero and becomes 09, while 100 keeps
// its three digits. The cases sit on both sides of each change of width, 9 to 10 and 99 to 100.
TEST(A2, NumbersWithAtLeastTwoDigits) {
    const std::pair<int, const char*> cases[] = {{1, "bedroom_ins_01"},
                                                 {9, "bedroom_ins_09"},
                                                 {10, "bedroom_ins_10"},
                                                 {99, "bedroom_ins_99"},
                                                 {100, "bedroom_ins_100"}};
    for (const auto& [n, name] : cases) EXPECT_EQ(A2::NumberedName("bedroom_ins_", n), name) << n;
}

// Act is called directly, before the world has stepped, so the names and types are checked as its
// immediate result. The children start with empty names, which means every name seen afterwards
// was written by the tool.
TEST(A2, NamesAndTypesEachItemOfThePageInOrderAndGoes) {
    SceneWorld w;
    eng::GameObject* page = w.world().create("Page");
    std::vector<BanshiItem_Furniture*> items;
    for (int i = 0; i < 7; ++i) {
        // The toy items of a page are panel items too.
        eng::GameObject* child = w.world().create("", page);
        // The fourth child carries the toy type but is kept through the base pointer, so the
        // checks below treat it like its neighbours. It must come out as bedroom_ins_04, which
        // shows that the tool finds derived items too.
        items.push_back(i == 3 ? static_cast<BanshiItem_Furniture*>(child->addComponent<BanshiItem_Toy>())
                               : child->addComponent<BanshiItem_Furniture>());
    }
    auto* tool = page->addComponent<A2>();
    tool->startWith = "bedroom_ins_";
    // The result is the number of items typed, here one for each child of the page.
    EXPECT_EQ(tool->Act(), 7);
    const furnitureType expected[] = {furnitureType::bedroom_ins_01, furnitureType::bedroom_ins_02,
                                      furnitureType::bedroom_ins_03, furnitureType::bedroom_ins_04,
                                      furnitureType::bedroom_ins_05, furnitureType::bedroom_ins_06,
                                      furnitureType::bedroom_ins_07};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(items[i]->furnitureType, expected[i]) << i;
        // Numbers start at 1 while the loop starts at 0, so items[0] becomes bedroom_ins_01 and
        // items[6] becomes bedroom_ins_07.
        EXPECT_EQ(items[i]->gameObject()->name(), A2::NumberedName("bedroom_ins_", i + 1));
    }
    // The tool's removal is looked for only after a frame has run, not straight after Act.
    w.step();
    EXPECT_EQ(page->getComponent<A2>(), nullptr);
}

TEST(A2, LeavesAChildWithoutAnItemOrAMemberAsItIsAndGoesOnNumbering) {
    SceneWorld w;
    eng::LogCapture log;
    eng::GameObject* page = w.world().create("Page");
    auto* first = w.world().create("keep", page)->addComponent<BanshiItem_Furniture>();
    first->furnitureType = furnitureType::bedroom_tong_05;
    eng::GameObject* bare = w.world().create("Divider", page);  // no panel item
    auto* third = w.world().create("x", page)->addComponent<BanshiItem_Furniture>();
    auto* tool = page->addComponent<A2>();
    // bedroom_ins_ has seven members: a page of 3 types the first and third; a prefix with no
    // members types nothing.
    tool->startWith = "bedroom_ins_";
    // Two children are typed, yet the last one gets number 3: the number follows the child's place
    // on the page, not the count of successes. Divider uses up number 2 without being renamed.
    EXPECT_EQ(tool->Act(), 2);
    EXPECT_EQ(first->gameObject()->name(), "bedroom_ins_01");
    EXPECT_EQ(bare->name(), "Divider");
    EXPECT_EQ(third->gameObject()->name(), "bedroom_ins_03");
    EXPECT_EQ(third->furnitureType, furnitureType::bedroom_ins_03);
    EXPECT_TRUE(log.contains("Page/Divider")) << "the child without an item is named";

    eng::GameObject* other = w.world().create("Other");
    auto* untouched = w.world().create("keep", other)->addComponent<BanshiItem_Furniture>();
    // A type set beforehand makes an unwanted write visible: both this value and the name "keep"
    // must survive the failed call.
    untouched->furnitureType = furnitureType::bedroom_tong_05;
    auto* wrong = other->addComponent<A2>();
    wrong->startWith = "no_such_piece_";
    EXPECT_EQ(wrong->Act(), 0);
    EXPECT_EQ(untouched->gameObject()->name(), "keep");
    EXPECT_EQ(untouched->furnitureType, furnitureType::bedroom_tong_05);
    EXPECT_TRUE(log.contains("no_such_piece_01")) << "the name that is no member is named";
    // No frame has run since either Act, so this one step has to clear both tools, the one that
    // typed two items and the one that typed none.
    w.step();
    EXPECT_EQ(page->getComponent<A2>(), nullptr);
    EXPECT_EQ(other->getComponent<A2>(), nullptr) << "the tool goes even when it typed nothing";
}

TEST(A2, OutsideTheAuthoringModeLogsAndGoesWithoutActing) {
    SceneWorld w(false);
    eng::LogCapture log;
    eng::GameObject* page = w.world().create("Page");
    auto* item = w.world().create("keep", page)->addComponent<BanshiItem_Furniture>();
    // The prefix is one that works in the first test, so the unchanged name below comes from the
    // mode and not from a bad prefix. Act is not called here: the tool has to notice the mode by
    // itself while the world steps.
    page->addComponent<A2>()->startWith = "bedroom_ins_";
    w.step(3);
    EXPECT_EQ(page->getComponent<A2>(), nullptr);
    EXPECT_EQ(item->gameObject()->name(), "keep");
    EXPECT_TRUE(log.contains("works only in the authoring mode"));
}
