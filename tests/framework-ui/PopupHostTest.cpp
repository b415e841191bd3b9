// The pop-up host: the order of a show and a hide, the scale tween, the sound, a show during a
// hide, the mask that keeps taps from what lies beneath, and scene data without its parts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/core/Game.h"

using namespace eng;
using tt::Game;

namespace {

// Builds the host's object tree in code, with the names "Mask" and "panel" given before the host
// component is added. The constructor leaves the mask and the panel inactive, so each test starts
// with nothing shown and opens the pop-up itself through ShowHideObj.
struct PopupWorld {
    TestWorld world{0.05};
    GameObject* canvas = nullptr;
    GameObject* mask = nullptr;
    GameObject* panel = nullptr;
    Game* game = nullptr;

    RectTransform* element(const std::string& name, GameObject* parent, Vector2 size) {
        GameObject* o = world.create(name, parent);
        auto* r = o->addComponent<RectTransform>();
        r->setSizeDelta(size);
        o->addComponent<UIImage>();
        return r;
    }
    PopupWorld() {
        canvas = world.create("Canvas");
        canvas->addComponent<RectTransform>();
        canvas->addComponent<Canvas>()->setRenderMode(Canvas::RenderMode::ScreenSpaceOverlay);
        GameObject* host = world.create("Game", canvas);
        host->addComponent<RectTransform>();
        // Created before the prompt, so the mask is the earlier sibling and the panel lies over
        // it. At 4000 by 4000 it reaches far past the button the tap test puts beneath it.
        mask = element("Mask", host, {4000, 4000})->gameObject();
        mask->setActive(false);
        GameObject* prompt = world.create("WatchAdHintPanel", host);
        prompt->addComponent<RectTransform>();
        panel = element("panel", prompt, {400, 300})->gameObject();
        panel->setActive(false);
        // The component comes last, when its parts already stand under the host, and one step runs
        // before the constructor returns. The tests read darkMask02 and watchAdHint_Panel straight
        // afterwards.
        game = host->addComponent<Game>();
        world.step();
    }
    // Counts the sources that carry the closing sound and are still in use. Empty slots are
    // skipped, and an item that has become free no longer counts even if it keeps the name.
    int closeSounds() {
        int n = 0;
        for (auto& item : tt::AudioManager::Instance()->SourceItems)
            if (item && item->audioname == "closeBanshi" && !item->IsFree()) ++n;
        return n;
    }
};

TEST(PopupHost, FindsItsPartsAndShowsThePanelScalingInOverTheMask) {
    PopupWorld w;
    ASSERT_EQ(w.game->darkMask02.get(), w.mask);
    ASSERT_EQ(w.game->watchAdHint_Panel.get(), w.panel);
    w.game->ShowHideObj(w.panel, true);
    EXPECT_TRUE(w.mask->activeSelf());
    EXPECT_TRUE(w.panel->activeSelf());
    // Read before any step: the show sets the scale to zero at once, so the panel is active but
    // has no size until the tween moves it.
    EXPECT_EQ(w.panel->transform()->localScale().x, 0.0f);
    EXPECT_EQ(w.closeSounds(), 1);
    // Halfway through the 0.3 s tween. The bounds are wide on purpose of the check: they ask for a
    // value in between and not for a certain easing curve.
    w.world.stepSeconds(0.15);
    const float half = w.panel->transform()->localScale().x;
    EXPECT_GT(half, 0.1f);
    EXPECT_LT(half, 1.0f);
    // 0.15 and 0.2 make 0.35 s, just past the end of the tween.
    w.world.stepSeconds(0.2);
    EXPECT_FLOAT_EQ(w.panel->transform()->localScale().x, 1.0f);
}

TEST(PopupHost, HideRunsFinishHideBeforeTheMaskAndPanelGo) {
    PopupWorld w;
    w.game->ShowHideObj(w.panel, true);
    w.world.stepSeconds(0.4);
    std::vector<std::string> order;
    // The callback writes down what is active at the moment it runs. The single entry compared
    // below therefore proves both the order and that it ran once.
    w.game->ShowHideObj(w.panel, false, [&]() {
        order.push_back(std::string("finishHide, mask ") + (w.mask->activeSelf() ? "on" : "off") +
                        ", panel " + (w.panel->activeSelf() ? "on" : "off"));
    });
    w.world.stepSeconds(0.2);
    EXPECT_TRUE(order.empty()) << "not before the 0.3 s scale";
    EXPECT_TRUE(w.panel->activeSelf());
    w.world.stepSeconds(0.15);
    EXPECT_EQ(order, std::vector<std::string>{"finishHide, mask on, panel on"});
    EXPECT_FALSE(w.mask->activeSelf());
    EXPECT_FALSE(w.panel->activeSelf());
    EXPECT_EQ(w.panel->transform()->localScale().x, 0.0f);
}

TEST(PopupHost, AShowDuringAHideEndsShown) {
    PopupWorld w;
    w.game->ShowHideObj(w.panel, true);
    w.world.stepSeconds(0.4);
    int hidden = 0;
    w.game->ShowHideObj(w.panel, false, [&]() { ++hidden; });
    w.world.stepSeconds(0.1);
    w.game->ShowHideObj(w.panel, true);
    // The hide had about 0.2 s left when it was replaced. A full second would be enough for its
    // callback to fire if it were still running.
    w.world.stepSeconds(1.0);
    EXPECT_EQ(hidden, 0) << "the replaced hide never completes";
    EXPECT_TRUE(w.panel->activeSelf());
    EXPECT_TRUE(w.mask->activeSelf());
    EXPECT_FLOAT_EQ(w.panel->transform()->localScale().x, 1.0f);
}

TEST(PopupHost, TheMaskStopsTapsOnWhatLiesBeneath) {
    PopupWorld w;
    // A button under the host (earlier sibling: drawn and hit beneath it).
    RectTransform* below = w.element("Below", w.canvas, {200, 100});
    // Index 0 puts the button before the host under the canvas, and the mask is a child of that
    // host.
    below->transform()->setSiblingIndex(0);
    auto* button = below->gameObject()->addComponent<Button>();
    int clicks = 0;
    auto sub = button->onClick.subscribe([&] { ++clicks; });
    ScriptedInput& in = w.world.engine().service<Input>().scripted();
    // Press and release each get a step of their own, so the input is processed once with the
    // finger down and once with it up.
    auto tap = [&]() {
        in.touchDown(0, {640, 360});
        w.world.step();
        in.touchUp(0);
        w.world.step();
    };
    // The control tap: without a first click counted here, an unchanged count later could just
    // mean that the point misses the button.
    tap();
    ASSERT_EQ(clicks, 1);
    w.game->ShowHideObj(w.panel, true);
    w.world.stepSeconds(0.4);
    tap();
    EXPECT_EQ(clicks, 1) << "the mask takes the tap";
}

TEST(PopupHost, MissingPartsAreLoggedAndAShowWithoutAPanelIsRefused) {
    // Capturing starts before the world exists, so the message about the absent mask is caught
    // whenever the component logs it.
    LogCapture log;
    TestWorld world;
    Game* game = world.add<Game>("Game");
    world.step();
    EXPECT_TRUE(log.contains("no \"Mask\""));
    EXPECT_FALSE(game->watchAdHint_Panel);
    // Nothing is asserted on this call itself; the test has only to get past it with a null object
    // and go on to the next show.
    game->ShowHideObj(nullptr, true);
    GameObject* lone = world.create("Lone");
    game->ShowHideObj(lone, true);  // no mask: the panel alone
    world.stepSeconds(0.4);
    EXPECT_TRUE(lone->activeSelf());
}

}  // namespace
