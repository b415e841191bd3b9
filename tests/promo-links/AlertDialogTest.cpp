// The native dialog as the desktop draws it: the app's own UI over everything, its buttons named
// in order, Chinese texts drawn, taps beneath it stopped, one dialog at a time, and kept across
// engine scene loads.
#include <gtest/gtest.h>

#include "LinksWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/UiAlertPresenter.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

using linkstest::LinksWorld;
using nlohmann::json;

namespace {

// A missing object reads as "(none)", so the comparison fails with a readable value instead of
// following a null pointer.
std::string text(LinksWorld& w, const std::string& path) {
    eng::GameObject* o = w.find(path);
    return o ? o->getComponent<eng::Text>()->text() : "(none)";
}

TEST(AlertDialog, ShowsTitleMessageAndButtonsNamedInOrderAndAnswersTheIndex) {
    LinksWorld w;
    auto dialog = std::make_shared<eng::UiAlertPresenter>();
    std::vector<int> answers;
    // The button texts are given in the order their objects are numbered: the first becomes
    // Button0, the third Button2, and there is no Button3.
    dialog->present({"请给个好评吧", "动动小手给个好评吧", {"稍后提醒", "给好评", "不再提醒"}},
                    [&](int i) { answers.push_back(i); });
    w.step();
    EXPECT_TRUE(dialog->showing());
    EXPECT_EQ(text(w, "Alert/Panel/Title"), "请给个好评吧");
    EXPECT_EQ(text(w, "Alert/Button0/Text"), "稍后提醒");
    EXPECT_EQ(text(w, "Alert/Button1/Text"), "给好评");
    EXPECT_EQ(text(w, "Alert/Button2/Text"), "不再提醒");
    EXPECT_EQ(w.find("Alert/Button3"), nullptr);
    // Chinese is drawn (the CJK font stands in where the Latin one has no glyph).
    EXPECT_TRUE(w.find("Alert/Panel/Title")->getComponent<eng::Text>()->texture());
    ASSERT_TRUE(w.tap("Alert/Button2"));
    // The answer is the zero-based index of the button, so the third one gives 2.
    EXPECT_EQ(answers, std::vector<int>{2});
    EXPECT_FALSE(dialog->showing());
    // The dialog counts as closed right after the tap, but its objects are looked for only after
    // one more frame.
    w.step();
    EXPECT_EQ(w.find("Alert"), nullptr);
}

// The dialog lies above the app's highest canvas; a tap beside its buttons reaches nothing.
TEST(AlertDialog, StandsOverEveryCanvasAndStopsTapsBeneathIt) {
    LinksWorld w;
    // A 1280 by 720 button spreads over the area tapped below, so a tap that leaks through the
    // dialog is counted.
    const json under = {{"name", "Under"},
                        {"components",
                         {{{"type", "RectTransform"}, {"sizeDelta", {1280, 720}}},
                          {{"type", "Image"}},
                          {{"type", "Button"}}}}};
    const json overlay = {
        {"name", "Overlay"},
        {"components",
         {{{"type", "RectTransform"}},
          {{"type", "Canvas"}, {"renderMode", "ScreenSpaceOverlay"}, {"sortingOrder", 1000}}}},
        {"children", json::array({under})}};
    w.load(json::array({overlay}));
    int clicked = 0;
    auto sub = w.find("Overlay/Under")->getComponent<eng::Button>()->onClick.subscribe([&] { ++clicked; });
    // Shows that the button can be reached without a dialog. Otherwise the unchanged count at the
    // end would prove nothing.
    ASSERT_TRUE(w.tap("Overlay/Under"));
    ASSERT_EQ(clicked, 1);
    auto dialog = std::make_shared<eng::UiAlertPresenter>();
    dialog->present({"t", "m", {"OK"}}, [](int) {});
    w.step();
    const auto hits = eng::EventSystem::current().raycastAll({640, 360});
    ASSERT_FALSE(hits.empty());
    // The first hit may be any part of the dialog, so its root is compared, not the object itself.
    EXPECT_EQ(hits.front().gameObject->transform()->root()->gameObject()->name(), "Alert");
    // The middle of the 1280 by 720 area falls on the dialog's panel, the point near the corner on
    // its backdrop. Neither is a button, so the dialog also stays open.
    w.tapAt({640, 360});
    w.tapAt({20, 20});
    EXPECT_EQ(clicked, 1) << "taps on the dialog's panel and backdrop go no further";
    EXPECT_TRUE(dialog->showing());
}

TEST(AlertDialog, OneDialogAtATimeEachAnsweringItsOwnHandler) {
    LinksWorld w;
    auto dialog = std::make_shared<eng::UiAlertPresenter>();
    std::vector<std::string> answers;
    dialog->present({"first", "m", {"a", "b"}},
                    [&](int i) { answers.push_back("first " + std::to_string(i)); });
    // Presented while the first is still up, so it is queued; waiting() counts the queue without
    // the dialog on screen.
    dialog->present({"second", "m", {"c"}}, [&](int i) { answers.push_back("second " + std::to_string(i)); });
    w.step();
    EXPECT_EQ(text(w, "Alert/Panel/Title"), "first");
    EXPECT_EQ(dialog->waiting(), 1u);
    ASSERT_TRUE(w.tap("Alert/Button1"));
    EXPECT_EQ(text(w, "Alert/Panel/Title"), "second");
    // The second dialog has one button, so a Button1 left here would belong to the first.
    EXPECT_EQ(w.find("Alert/Button1"), nullptr);
    ASSERT_TRUE(w.tap("Alert/Button0"));
    // Each answer carries its dialog's name, which shows that index 0 went to the second handler
    // and not to the first.
    EXPECT_EQ(answers, (std::vector<std::string>{"first 1", "second 0"}));
    EXPECT_FALSE(dialog->showing());
}

TEST(AlertDialog, StaysUpWhenAnotherEngineSceneReplacesTheOneItOpenedIn) {
    LinksWorld w;
    w.load(json::array());
    auto dialog = std::make_shared<eng::UiAlertPresenter>();
    int answer = 0;
    // Adding 10 tells an answer of index 0 apart from the starting value, which is also 0.
    dialog->present({"t", "m", {"OK"}}, [&](int i) { answer = i + 10; });
    w.step();
    w.world().loadScene("Other", {{"objects", json::array()}});
    w.step();
    // Makes sure the scene the dialog opened in is really gone, so the tap below proves that the
    // dialog outlived it.
    EXPECT_EQ(w.engine().scenes().find("Links"), nullptr);
    ASSERT_TRUE(w.tap("Alert/Button0"));
    EXPECT_EQ(answer, 10);
}

}  // namespace
