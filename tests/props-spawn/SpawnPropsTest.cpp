// The effect and coin props, and the printer: one page per print, draggable only once it has
// arrived, the blank sheet back at the bottom of the stack.
#include <gtest/gtest.h>

#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/framework/core/GameObjectPool.h"
#include "game/furniture/props/spawn/ClickCreateDropCoin.h"
#include "game/furniture/props/spawn/ClickToCreateEffect.h"
#include "game/furniture/props/spawn/Printer.h"
#include "support/PropsWorld.h"

using propstest::PropsWorld;

namespace {

// Taps props that spawn things and checks what appears, where, and with which sound. The effect
// and coin tests build bare templates, tap, and then look in the shared object pool for active
// copies under the template's name. The printer tests use a fixture with a stack of blank sheets
// and an outlet, and follow one print through time: the blank goes in, the page comes out, and
// only then do the page's collider and the printer's next click open up.
std::shared_ptr<eng::Template> effectTemplate(const std::string& name) {
    auto t = std::make_shared<eng::Template>(nlohmann::json{{"name", name}}, name + ".prefab.json");
    t->setResourcePath("Effect/" + name);
    return t;
}

// The pool also keeps objects that were released, and its handles can be empty, so only existing,
// active ones count. A key the pool has never seen gives an empty list.
std::vector<eng::GameObject*> live(const std::string& key) {
    std::vector<eng::GameObject*> out;
    const auto& cache = tt::GameObjectPool::Instance()->Cache();
    if (auto it = cache.find(key); it != cache.end())
        for (const auto& h : it->second)
            if (eng::GameObject* o = h.get(); o && o->activeSelf()) out.push_back(o);
    return out;
}

TEST(EffectProp, AtTheCreatePointOrTheFingerAndItsSoundDoesNotStack) {
    PropsWorld w;
    eng::GameObject* wand = w.touchable("Wand", {1, 0.5f, 0});
    auto* tip = w.world.create("Tip", wand);
    tip->transform()->setPosition({1.5f, 1.5f, 0});
    auto* atTip = wand->addComponent<tt::ClickToCreateEffect>();
    atTip->effect = effectTemplate("Sparkle");
    atTip->createPoint = tip->transform();
    atTip->soundType = tt::SoundType::spirit;
    eng::GameObject* clam = w.touchable("Clam", {-2, -1, 0});
    auto* atFinger = clam->addComponent<tt::ClickToCreateEffect>();
    atFinger->effect = effectTemplate("Bubbles");
    w.step();

    w.tap(wand);
    w.tap(wand);
    // The second tap still makes its effect; only its sound is held back.
    ASSERT_EQ(live("Sparkle").size(), 2u);
    for (eng::GameObject* o : live("Sparkle")) {
        EXPECT_NEAR(o->transform()->position().x, 1.5f, 1e-4f);
        EXPECT_NEAR(o->transform()->position().y, 1.5f, 1e-4f);
    }
    EXPECT_EQ(PropsWorld::playing("spirit"), 1) << "a tap while the sound plays stays silent";

    w.tap(clam, 0.1f);  // released 0.1 right of the press
    ASSERT_EQ(live("Bubbles").size(), 1u);
    // The clam stands at x -2 and the finger lifts 0.1 further right, so -1.9 shows that the
    // release point decides the place, not the press or the clam's centre.
    EXPECT_NEAR(live("Bubbles")[0]->transform()->position().x, -1.9f, 0.02f);
    EXPECT_NEAR(live("Bubbles")[0]->transform()->position().y, -1.0f, 0.02f);
}

TEST(CoinProp, DropsACoinWithTheCoinSound) {
    PropsWorld w;
    eng::GameObject* chest = w.touchable("Chest");
    chest->addComponent<tt::ClickCreateDropCoin>()->effect = effectTemplate("Coin");
    eng::GameObject* empty = w.touchable("Empty", {2, 0, 0});
    empty->addComponent<tt::ClickCreateDropCoin>();
    w.step();
    w.tap(chest);
    EXPECT_EQ(live("Coin").size(), 1u);
    EXPECT_EQ(PropsWorld::playing("getCoin"), 1);
    w.tap(empty);  // no template: logged, the sound still plays
    // Two at once: unlike the wand's sound, the coin sound stacks while the first is still
    // playing.
    EXPECT_EQ(PropsWorld::playing("getCoin"), 2);
}

class PrinterTest : public ::testing::Test {
protected:
    void SetUp() override {
        o = w.touchable("Printer");
        stack = w.world.create("Stack", o);
        // The sheets lie at heights 0, 0.01 and 0.02, so the last child is the top one, and that
        // is the sheet a print feeds.
        for (int i = 0; i < 3; ++i) {
            eng::GameObject* sheet = w.world.create("Blank" + std::to_string(i), stack);
            sheet->transform()->setLocalPosition({0, 0.01f * static_cast<float>(i), 0});
        }
        out = w.world.create("Out", o);
        out->transform()->setLocalPosition({0, -1, 0});
        printer = o->addComponent<tt::Printer>();
        printer->paper_Par = stack->transform();
        printer->createPaper_Par = out->transform();
        // Both end heights are compared with local positions in the tests, so they are measured
        // under the stack and the outlet, not in the world.
        printer->whitePaperEndPosY_L = 0.5f;
        printer->createPaperEndPosY_L = -1.0f;
        printer->createPaper_Obj = std::make_shared<eng::Template>(
            nlohmann::json{{"name", "Page"},
                           {"components",
                            {{{"type", "SpriteRenderer"}},
                             {{"type", "BoxCollider"}, {"size", {0.5, 0.5, 1}}},
                             {{"type", "Goods"}}}}},
            "Page.prefab.json");
        printer->paperSprs = {PropsWorld::sprite("a"), PropsWorld::sprite("b")};
        w.step();
    }
    // Draggable here means that the page's collider is on. The template must therefore include a
    // BoxCollider, or this dereferences null.
    bool pageDraggable(eng::GameObject* page) { return page->getComponent<eng::BoxCollider>()->enabled(); }

    PropsWorld w;
    eng::GameObject* o = nullptr;
    eng::GameObject* stack = nullptr;
    eng::GameObject* out = nullptr;
    tt::Printer* printer = nullptr;
};

TEST_F(PrinterTest, TwoQuickTapsPrintOnePageDraggableOnlyOnArrival) {
    // Taken before the print, because the sheet's index changes from 2 to 0 once it has been fed.
    eng::GameObject* top = stack->transform()->child(2)->gameObject();
    w.tap(o);
    EXPECT_EQ(PropsWorld::playing("DaYin"), 1);
    w.stepSeconds(0.1);
    // Falls within the first print, while canClick is still false, so it must not start a second
    // page.
    w.tap(o);
    ASSERT_EQ(out->transform()->childCount(), 1) << "one page";
    eng::GameObject* page = out->transform()->child(0)->gameObject();
    EXPECT_NE(page->getComponent<eng::SpriteRenderer>()->sprite(), nullptr);
    EXPECT_FALSE(pageDraggable(page));
    w.stepSeconds(0.35);  // 0.5 s: the blank sheet is in
    EXPECT_NEAR(top->transform()->localPosition().y, 0.5f, 1e-3f);
    EXPECT_FALSE(pageDraggable(page));
    // The blank sheet arriving does not free the printer; the page has to arrive as well.
    EXPECT_FALSE(printer->canClick);
    w.stepSeconds(0.25);  // 0.75 s: the page is out
    EXPECT_NEAR(page->transform()->localPosition().y, -1.0f, 1e-3f);
    EXPECT_TRUE(pageDraggable(page));
    EXPECT_TRUE(printer->canClick);
    EXPECT_EQ(stack->transform()->child(0)->gameObject(), top) << "the blank sheet goes to the bottom";
    // Only the sibling order changes. The sheet becomes child 0 but returns to height 0.02, so
    // order and height no longer agree after a print.
    EXPECT_NEAR(top->transform()->localPosition().y, 0.02f, 1e-4f) << "at its old place";
    // The next print feeds the next sheet.
    w.tap(o);
    w.stepSeconds(0.8);
    EXPECT_EQ(out->transform()->childCount(), 2);
    // After the first print the order is Blank2, Blank0, Blank1. The second feeds the last child,
    // Blank1, and moves it to the front.
    EXPECT_EQ(stack->transform()->child(0)->gameObject()->name(), "Blank1");
}

TEST_F(PrinterTest, NoBlankSheetNoPicturesOrNoTemplateLogsAndNeverStaysBusy) {
    // Destruction has to be immediate: the loop ends only when childCount drops, and a delayed
    // destroy would leave it spinning on the same child.
    while (stack->transform()->childCount() > 0)
        eng::destroyImmediate(stack->transform()->child(0)->gameObject());
    printer->paperSprs.clear();
    w.tap(o);
    w.stepSeconds(0.8);
    EXPECT_EQ(out->transform()->childCount(), 1) << "printed without a blank sheet";
    EXPECT_TRUE(printer->canClick);
    printer->createPaper_Obj = nullptr;
    w.tap(o);
    // Checked with no further wait: without a template the printer must be ready again straight
    // after the tap.
    EXPECT_TRUE(printer->canClick);
    // The one page is left over from the print above; this tap added none.
    EXPECT_EQ(out->transform()->childCount(), 1);
}

}  // namespace
