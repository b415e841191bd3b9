// The goods templates of the demo building load and build with the parts the rules need.
#include <gtest/gtest.h>

#include "GoodsWorld.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "game/play/goods/DragToCreateSth.h"
#include "game/play/vessels/Trash.h"

using namespace tt;

namespace {

// Each check runs on the freshly instantiated object, before any frame, so it sees what the
// template itself set up. The frame comes afterwards, once all the goods stand together on one
// floor, and the log is judged last.
TEST(GoodsTemplates, EveryTemplateBuildsWithoutErrors) {
    // Declared before the world, so lines logged while the floor is being built are captured too.
    eng::LogCapture log;
    goodstest::GoodsWorld w;
    struct Expect {
        const char* name;
        std::function<bool(eng::GameObject*)> check;
    };
    // The Table check searches the children because its Vessel need not sit on the root, while the
    // Shelf check demands one on the root.
    const std::vector<Expect> all{
        {"Ground", [](eng::GameObject* o) { return o->transform()->find("GroundLine") != nullptr; }},
        {"Table", [](eng::GameObject* o) { return o->getComponentInChildren<Vessel>()->pointCount == 4; }},
        {"Shelf", [](eng::GameObject* o) { return o->getComponent<Vessel>()->maxCount == 2; }},
        {"Bin", [](eng::GameObject* o) { return o->getComponent<Trash>() && o->transform()->find("Gaizi"); }},
        {"Toy_Ball", [](eng::GameObject* o) { return o->getComponent<Toys>()->canRebuild; }},
        {"Toy_Duck", [](eng::GameObject* o) { return o->getComponent<Toys>()->DragRotateZ == 12; }},
        {"Toy_Car", [](eng::GameObject* o) { return o->getComponent<Toys>() != nullptr; }},
        {"Toy_SpawnBall", [](eng::GameObject* o) { return !o->getComponent<Toys>()->canRebuild; }},
        {"BallDispenser",
         [](eng::GameObject* o) { return o->getComponent<DragToCreateSth>()->toCreate_Obj != nullptr; }},
    };
    // A template that fails to load or build ends the test here, since the check needs an object.
    // A failed check only records the name and goes on.
    for (const auto& e : all) {
        auto tpl = eng::Resources::load<eng::Template>(std::string("Prefabs/Goods/") + e.name);
        ASSERT_TRUE(tpl) << e.name;
        eng::GameObject* made = eng::instantiate(*tpl, w.floor()->transform());
        ASSERT_NE(made, nullptr) << e.name;
        EXPECT_TRUE(e.check(made)) << e.name;
    }
    // Components start in this frame, so complaints from their start reach the log before it is
    // scanned. A line quoting a "Prefabs/Goods/" path fails the first scan.
    w.step();
    for (const auto& line : log.lines()) EXPECT_EQ(line.find("Goods"), std::string::npos) << line;
    for (const auto& line : log.lines()) EXPECT_EQ(line.find("missing"), std::string::npos) << line;
}

}  // namespace
