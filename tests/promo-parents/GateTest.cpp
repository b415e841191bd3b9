// The parental gate: its seeded questions, one answer per question, a wrong answer's half-second
// pause, shake along x and new question, the right answer and the back button, a back tap during
// the shake, and the answer counts it refuses. The gate comes from the shipped template where the
// count does not matter and is built in code where it does.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/promo/crosspromo/CPManager.h"
#include "game/promo/parents/ForParents.h"
#include "game/promo/parents/ParentVerify.h"

namespace gatetest {
namespace {

using tt::ParentVerify;

// Fixture with a fresh world and a CPManager on a canvas for every test. Tests get a gate either
// through shipped(), which goes through the manager and records answers, or through built(), which
// leaves a hidden gate for the test to show.
class Gate : public ::testing::Test {
protected:
    Gate() {
        world.engine().service<eng::EventSystem>();
        eng::GameObject* canvas = world.create("CPManager");
        canvas->addComponent<eng::RectTransform>();
        canvas->addComponent<eng::Canvas>();
        manager = canvas->addComponent<tt::CPManager>();
        world.step();
    }

    // The shipped gate, shown with a recording callback.
    ParentVerify* shipped() {
        // Answers are appended in order, so an empty vector means the gate has not called back
        // yet, and a double callback would show up as two entries.
        manager->ShowParentVerify([this](bool passed) { answers.push_back(passed); });
        ParentVerify* gate = manager->parentVerify.get();
        world.step();  // its buttons are bound when it starts
        return gate;
    }
    // A gate with `count` answer buttons, each with its text as first child.
    ParentVerify* built(int count) {
        eng::GameObject* root = world.create("Gate", manager->gameObject());
        root->addComponent<eng::RectTransform>();
        auto* gate = root->addComponent<ParentVerify>();
        auto text = [&](const std::string& name, eng::GameObject* parent) {
            eng::GameObject* o = world.create(name, parent);
            o->addComponent<eng::RectTransform>();
            return o->addComponent<eng::Text>();
        };
        // These fields are set by hand here because there is no template to fill them. The answer
        // text needs a box of its own: the shake is measured on the text's parent, which would
        // otherwise be the gate's root.
        gate->qTxt = text("Q", root);
        eng::GameObject* box = world.create("AnswerBox", root);
        box->addComponent<eng::RectTransform>();
        gate->answerTxt = text("Answer", box);
        eng::GameObject* options = world.create("Options", root);
        options->addComponent<eng::RectTransform>();
        for (int j = 0; j < count; ++j) {
            eng::GameObject* option = world.create("Option" + std::to_string(j), options);
            option->addComponent<eng::RectTransform>();
            option->addComponent<eng::UIImage>();
            option->addComponent<eng::Button>();
            text("Text", option);
        }
        // The options must be complete before the step below, since the gate binds its buttons
        // when it starts.
        gate->options = options->transform();
        world.step();  // it starts
        // Hidden again after starting, so that an active gate later on can only be the work of
        // Show.
        root->setActive(false);
        return gate;
    }
    // Invokes the button's event directly, with no pointer or hit test, so whether the tap counts
    // is decided by the gate alone.
    void tapOption(ParentVerify* gate, int j) {
        gate->options->child(j)->gameObject()->getComponent<eng::Button>()->onClick.invoke();
    }
    // Takes option 0 unless that is the right one: answerIndex 0 gives 1, answerIndex 3 gives 0.
    // The gate must have at least two options.
    int wrongOption(ParentVerify* gate) { return gate->answerIndex == 0 ? 1 : 0; }
    eng::Transform* shaken(ParentVerify* gate) { return gate->answerTxt->transform()->parent(); }

    eng::TestWorld world;
    tt::CPManager* manager = nullptr;
    std::vector<bool> answers;
};

// Reads "b + c = " back.
std::pair<int, int> addends(const std::string& question) {
    // Where sscanf finds no number the -1 stays, and the lower bound of 10 in the test then fails.
    // "12 + 35 = " gives 12 and 35.
    int b = -1, c = -1;
    std::sscanf(question.c_str(), "%d + %d = ", &b, &c);
    return {b, c};
}

TEST_F(Gate, SeededQuestionsFollowTheRules) {
    for (int count : {4, 6}) {
        ParentVerify* gate = built(count);
        // Show is needed once per gate; after that CreateQ is called directly to draw 200
        // questions without closing and reopening.
        ASSERT_TRUE(gate->Show({}));
        for (unsigned seed = 1; seed <= 200; ++seed) {
            SCOPED_TRACE("answers " + std::to_string(count) + ", seed " + std::to_string(seed));
            // Seeding before each question makes it independent of the earlier ones, so a failure
            // can be repeated from the seed in its trace.
            eng::Random::seed(seed);
            gate->CreateQ();
            const auto [b, c] = addends(gate->qTxt->text());
            // The sum is worked out from the printed question, not read from the gate, so the text
            // the player sees is checked against the stored answers.
            const int a = b + c;
            EXPECT_GE(b, 10);
            EXPECT_GE(c, 10);
            EXPECT_GE(a, 40);
            EXPECT_LE(a, 79);
            const auto& shown = gate->shownAnswers;
            ASSERT_EQ(static_cast<int>(shown.size()), count);
            // A set drops repeats, so the two sizes agree only when all answers differ.
            EXPECT_EQ(std::set<int>(shown.begin(), shown.end()).size(), shown.size()) << "distinct";
            EXPECT_EQ(std::count(shown.begin(), shown.end(), a), 1);
            for (int v : shown) {
                EXPECT_GE(v, 0);
                // The range 0 to 94 holds 95 values, which is also the largest answer count that
                // the refusal test below accepts.
                EXPECT_LE(v, 94);
            }
            // answerIndex has to serve both shownAnswers and the children of options, because a
            // tap arrives as a child's position and is judged by the same index.
            EXPECT_EQ(shown[static_cast<std::size_t>(gate->answerIndex)], a);
            EXPECT_EQ(gate->options->child(gate->answerIndex)
                          ->child(0)
                          ->gameObject()
                          ->getComponent<eng::Text>()
                          ->text(),
                      std::to_string(a));
            EXPECT_TRUE(gate->canCheck);
            EXPECT_EQ(gate->answerTxt->text(), "");
        }
        eng::destroyImmediate(gate->gameObject());
    }
}

TEST_F(Gate, TwoQuickTapsCountOnce) {
    ParentVerify* gate = shipped();
    // Both indices are read before the first tap, since a new question could change which option
    // is right.
    const int wrong = wrongOption(gate);
    const int right = gate->answerIndex;
    tapOption(gate, wrong);
    tapOption(gate, right);
    EXPECT_TRUE(answers.empty()) << "the second tap is ignored";
    EXPECT_TRUE(gate->gameObject()->activeSelf());
    // The box still shows the wrong pick. Had the second tap counted, the gate would have answered
    // true and hidden itself.
    EXPECT_EQ(gate->answerTxt->text(),
              gate->options->child(wrong)->child(0)->gameObject()->getComponent<eng::Text>()->text());
}

TEST_F(Gate, AWrongAnswerPausesShakesAlongXAndAsksAgain) {
    ParentVerify* gate = shipped();
    const std::string question = gate->qTxt->text();
    const int wrong = wrongOption(gate);
    const std::string chosen = std::to_string(gate->shownAnswers[static_cast<std::size_t>(wrong)]);
    // The resting place is read before the tap, as later positions are compared with it on every
    // axis.
    const eng::Vector3 rest = shaken(gate)->position();
    tapOption(gate, wrong);
    EXPECT_EQ(gate->answerTxt->text(), chosen);
    world.stepSeconds(0.45);
    EXPECT_EQ(shaken(gate)->position(), rest) << "nothing moves before half a second";
    bool movedX = false;
    for (int i = 0; i < 50; ++i) {
        world.step();
        const eng::Vector3 p = shaken(gate)->position();
        // Remembers that the box has moved at least once. A single frame would not do, because a
        // shake also passes through its resting place.
        movedX = movedX || std::abs(p.x - rest.x) > 0.5f;
        EXPECT_FLOAT_EQ(p.y, rest.y);
        EXPECT_FLOAT_EQ(p.z, rest.z);
        tapOption(gate, gate->answerIndex);  // taps are ignored meanwhile
    }
    EXPECT_TRUE(movedX);
    // The loop tapped the right option in every frame, so one tap getting through would have left
    // a true here.
    EXPECT_TRUE(answers.empty());
    world.stepSeconds(0.4);  // past 1.5 s
    EXPECT_EQ(shaken(gate)->position(), rest);
    EXPECT_TRUE(gate->canCheck);
    EXPECT_EQ(gate->answerTxt->text(), "") << "a new question with an empty answer";
    EXPECT_TRUE(gate->gameObject()->activeSelf()) << "a wrong answer never closes the gate";
}

TEST_F(Gate, TheRightAnswerOpensTheParentsPageAndBackDoesNot) {
    ParentVerify* gate = shipped();
    tapOption(gate, gate->answerIndex);
    EXPECT_EQ(answers, (std::vector<bool>{true}));
    EXPECT_FALSE(gate->gameObject()->activeSelf()) << "hidden before it answers";

    // Emptied so that the second showing is judged by its own answer.
    answers.clear();
    manager->ShowParentVerify([this](bool passed) {
        // Checked inside the callback: whatever the callback opens must not find the gate still on
        // screen.
        EXPECT_FALSE(manager->parentVerify->gameObject()->activeSelf());
        answers.push_back(passed);
    });
    world.step();
    // The pointer from the first showing is used again: the manager shows the same gate a second
    // time instead of making another.
    gate->btnBack->onClick.invoke();
    EXPECT_EQ(answers, (std::vector<bool>{false}));
    // Still null after a right answer and a back tap alike: with these callbacks the gate makes no
    // parents page.
    EXPECT_EQ(manager->forParents.get(), nullptr);
}

TEST_F(Gate, TheParentsPageOpensAndItsHomeButtonClosesIt) {
    // Opens the page directly, without passing the gate, and the pointer is asserted because the
    // lines below dereference it.
    manager->ShowParent();
    tt::ForParents* page = manager->forParents.get();
    ASSERT_NE(page, nullptr);
    world.step();
    EXPECT_TRUE(page->gameObject()->activeSelf());
    page->btnHome->onClick.invoke();
    EXPECT_FALSE(page->gameObject()->activeSelf());
}

TEST_F(Gate, ABackTapDuringTheShakeLeavesNoLateQuestionBehind) {
    for (double backAt : {0.2, 0.9}) {  // during the pause, during the shake
        SCOPED_TRACE(backAt);
        ParentVerify* gate = shipped();
        const eng::Vector3 rest = shaken(gate)->position();
        tapOption(gate, wrongOption(gate));
        world.stepSeconds(backAt);
        gate->btnBack->onClick.invoke();
        EXPECT_EQ(shaken(gate)->position(), rest) << "a shake cut short puts the answer back";
        // Showing the gate again at once puts a new question up while anything left of the old
        // wrong answer could still fire.
        manager->ShowParentVerify([](bool) {});
        world.step();
        const std::string question = gate->qTxt->text();
        // Two seconds outlast the 1.5 s that a wrong answer takes, so a leftover step would have
        // replaced the question by now.
        world.stepSeconds(2.0);
        EXPECT_EQ(gate->qTxt->text(), question) << "the old shake does not replace the new question";
        EXPECT_TRUE(gate->canCheck);
        EXPECT_EQ(shaken(gate)->position(), rest);
        // Closed so that the next pass starts from a hidden gate.
        gate->Close();
    }
}

TEST_F(Gate, AnswerCountsThatCannotWorkAreRefused) {
    struct Case {
        int count;
        bool works;
    };
    // The limits on both sides: one option leaves no room for a wrong answer, and 96 options
    // cannot all differ when answers run from 0 to 94, while 95 just fit.
    for (const Case& c : {Case{0, false}, Case{1, false}, Case{2, true}, Case{95, true}, Case{96, false}}) {
        SCOPED_TRACE(c.count);
        ParentVerify* gate = built(c.count);
        eng::LogCapture log;
        EXPECT_EQ(gate->Show({}), c.works);
        // built() left the gate hidden, so a refused Show must leave it that way.
        EXPECT_EQ(gate->gameObject()->activeSelf(), c.works);
        if (!c.works) {
            EXPECT_TRUE(log.contains("the gate cannot work"));
        }
        if (c.works) {
            EXPECT_EQ(static_cast<int>(gate->shownAnswers.size()), c.count);
        }
        eng::destroyImmediate(gate->gameObject());
    }
}

}  // namespace
}  // namespace gatetest
