// Touch routing: which finger gets which item, the order of down, up and click, releases when
// fingers vanish, and handlers that change the item list while the router walks it.
#include <gtest/gtest.h>

#include "PlayWorld.h"
#include "engine/physics/BoxCollider.h"

using namespace playtest;
using eng::Vector2;
using eng::Vector3;

namespace {

struct Routing : ::testing::Test {
    PlayWorld w;
    EventLog log;
    void SetUp() override {
        w.stepSeconds(1.0);  // LoadSceneDone and CloseLoading of Floor1
        w.setCamX(0);
    }
};

}  // namespace

TEST_F(Routing, TapGivesDownUpClickAndAnyMotionTakesTheClickAway) {
    struct Case {
        float movePixels;
        std::vector<std::string> events;
    };
    const std::vector<Case> cases = {
        {0.0f, {"box:down", "box:up", "box:click"}},
        {1.0f, {"box:down", "box:up"}},   // one pixel is 1/72 unit: a drag, not a click
        {0.05f, {"box:down", "box:up"}},  // well below a pixel still moves the world point
    };
    tt::TouchItem* item = w.addItem("box", {2, 1, 0}, &log);
    w.step();
    for (const Case& c : cases) {
        log.order.clear();
        const Vector2 at = w.screenOf({2, 1, 0});
        w.in().touchDown(0, at);
        w.step();
        EXPECT_EQ(item->FingerID, 0);
        EXPECT_TRUE(item->touchOn);
        EXPECT_EQ(w.router()->fingerCount, 1);
        if (c.movePixels > 0) {
            w.in().touchMove(0, at + Vector2(c.movePixels, 0));
            w.step();
        }
        w.in().touchUp(0);
        w.step();
        EXPECT_EQ(log.order, c.events) << "moved " << c.movePixels << " px";
        EXPECT_EQ(item->FingerID, -1);
        EXPECT_FALSE(item->touchOn);
        EXPECT_EQ(w.router()->fingerCount, 0);
        w.step(2);
    }
}

TEST_F(Routing, TapBeganAndEndedInOneFrameStillClicks) {
    tt::TouchItem* item = w.addItem("box", {0, 0, 0}, &log);
    w.step();
    w.in().touchDown(0, w.screenOf({0, 0, 0}));
    w.in().touchUp(0);
    w.step(3);
    EXPECT_EQ(log.order, (std::vector<std::string>{"box:down", "box:up", "box:click"}));
    EXPECT_EQ(item->FingerID, -1);
}

TEST_F(Routing, ItemFollowsItsFingerWithOffsetAndStartPointKeepsItsOwnDepth) {
    tt::TouchItem* item = w.addItem("box", {0, 0, 3}, &log);
    item->canMove = true;
    item->offset = {0.5f, 0, 0};
    w.step();
    w.in().touchDown(0, w.screenOf({0, 0, 0}));
    w.step();
    EXPECT_NEAR(item->startTouchPos_W.z, 3, 1e-5);
    w.in().touchMove(0, w.screenOf({-3, 2, 0}));
    w.step();
    const Vector3 p = item->transform()->position();
    EXPECT_NEAR(p.x, -2.5f, 1e-4);
    EXPECT_NEAR(p.y, 2.0f, 1e-4);
    EXPECT_NEAR(p.z, 3.0f, 1e-4);
    EXPECT_NEAR(item->touchPos_W.z, 3.0f, 1e-4);
    w.in().touchUp(0);
    w.step();
    EXPECT_EQ(log.count("box:click"), 0);
}

TEST_F(Routing, SecondFingerOnAHeldItemRaisesNothingButRewritesItsUiFlag) {
    // The strip covers the right part of the box only, so the first finger is off the UI.
    tt::TouchItem* item = w.addItem("box", {0, 0, 0}, &log);
    item->transform()->setLocalScale({4, 1, 1});
    item->canMove = true;
    w.addUiStrip(660, 900);
    w.step();
    w.in().touchDown(0, w.screenOf({-1, 0, 0}));
    w.step();
    ASSERT_EQ(item->FingerID, 0);
    EXPECT_FALSE(item->hitUI);

    // The box has followed finger 0 to x -1 (it spans -3 to 1); this is on it, under the strip.
    w.in().touchDown(1, w.screenOf({0.5f, 0, 0}));
    w.step();
    EXPECT_EQ(item->FingerID, 0);
    EXPECT_EQ(w.router()->fingerCount, 1);
    EXPECT_EQ(log.order, (std::vector<std::string>{"box:down"}));
    EXPECT_TRUE(item->hitUI);  // by design: the other finger's UI test is written to the item

    // While the flag stands the item no longer follows its own finger, and gives no click.
    const Vector3 before = item->transform()->position();
    w.in().touchMove(0, w.screenOf({-2, 0, 0}));
    w.step();
    EXPECT_EQ(item->transform()->position(), before);
    w.in().touchUp(1);
    w.step();
    EXPECT_EQ(item->FingerID, 0);  // the second finger's end releases nothing
    w.in().touchUp(0);
    w.step();
    EXPECT_EQ(log.order, (std::vector<std::string>{"box:down", "box:up"}));
    EXPECT_EQ(w.router()->fingerCount, 0);
}

TEST_F(Routing, ATouchBeginningOverTheUiIsDroppedUnlessTheItemIgnoresIt) {
    tt::TouchItem* item = w.addItem("box", {0, 0, 0}, &log);
    w.addUiStrip(600, 680);
    w.step();
    const float camBefore = w.camX();
    w.in().touchDown(0, w.screenOf({0, 0, 0}));
    w.step();
    EXPECT_TRUE(item->hitUI);
    EXPECT_EQ(item->FingerID, -1);
    w.in().touchMove(0, w.screenOf({-2, 0, 0}));  // nor does it pan
    w.step();
    EXPECT_FLOAT_EQ(w.camX(), camBefore);
    w.in().touchUp(0);
    w.step(2);
    EXPECT_TRUE(log.order.empty());

    item->ignoreUI = true;
    w.in().touchDown(0, w.screenOf({0, 0, 0}));
    w.in().touchUp(0);
    w.step(3);
    EXPECT_FALSE(item->hitUI);
    EXPECT_EQ(log.order, (std::vector<std::string>{"box:down", "box:up", "box:click"}));
}

TEST_F(Routing, FingersThatVanishReleaseEveryItemWithoutClicksOrGlide) {
    tt::TouchItem* a = w.addItem("a", {-3, 0, 0}, &log);
    tt::TouchItem* b = w.addItem("b", {3, 0, 0}, &log);
    w.step();
    w.in().touchDown(0, w.screenOf({-3, 0, 0}));
    w.in().touchDown(1, w.screenOf({3, 0, 0}));
    w.in().touchDown(2, w.screenOf({0, 3, 0}));  // pans
    w.step();
    ASSERT_EQ(w.router()->fingerCount, 2);
    ASSERT_EQ(w.pan()->fingerID, 2);
    w.in().touchMove(2, w.screenOf({-1, 3, 0}));  // a pan motion that would glide on release
    w.step();
    const float camAtCancel = w.camX();

    for (int f = 0; f < 3; ++f) w.in().touchCancel(f);
    w.step();  // the cancelled phase: nothing yet
    EXPECT_EQ(w.router()->fingerCount, 2);
    w.step();  // no touch left
    EXPECT_EQ(w.router()->fingerCount, 0);
    EXPECT_EQ(a->FingerID, -1);
    EXPECT_EQ(b->FingerID, -1);
    EXPECT_FALSE(a->touchOn || b->touchOn);
    EXPECT_EQ(log.order, (std::vector<std::string>{"a:down", "b:down", "a:up", "b:up"}));
    EXPECT_EQ(w.pan()->fingerID, -1);
    w.stepSeconds(0.5);
    EXPECT_FLOAT_EQ(w.camX(), camAtCancel);
    EXPECT_FALSE(w.pan()->HasCamTween());
}

TEST_F(Routing, RoutingSwitchedOffReleasesHeldItemsAndTakesNoNewOnes) {
    tt::TouchItem* item = w.addItem("box", {0, 0, 0}, &log);
    w.step();
    w.in().touchDown(0, w.screenOf({0, 0, 0}));
    w.step();
    w.router()->SetTouchItemCanUse(false);
    w.step();
    EXPECT_EQ(item->FingerID, -1);
    EXPECT_EQ(log.order, (std::vector<std::string>{"box:down", "box:up"}));
    w.in().touchUp(0);
    w.step();
    w.in().touchDown(0, w.screenOf({0, 0, 0}));
    w.step();
    EXPECT_EQ(item->FingerID, -1);
    EXPECT_EQ(w.router()->touchCount, 0);
}

TEST_F(Routing, DisabledOrColliderlessItemsAreNotTakenAndTheTouchPans) {
    tt::TouchItem* item = w.addItem("box", {0, 0, 0}, &log);
    w.step();
    item->setEnabled(false);  // the collider stays live
    w.in().touchDown(0, w.screenOf({0, 0, 0}));
    w.step();
    EXPECT_EQ(item->FingerID, -1);
    EXPECT_EQ(w.router()->fingerCount, 0);
    EXPECT_EQ(w.pan()->fingerID, 0);
    w.in().touchUp(0);
    w.step(2);

    item->setEnabled(true);
    item->SetCanDrag(false);
    w.in().touchDown(0, w.screenOf({0, 0, 0}));
    w.step();
    EXPECT_EQ(item->FingerID, -1);
    EXPECT_EQ(w.pan()->fingerID, 0);
    EXPECT_TRUE(log.order.empty());
}

TEST_F(Routing, EnablingAndDisablingKeepsEnableOrderWithoutDuplicates) {
    tt::TouchItem* a = w.addItem("a", {-3, 0, 0});
    tt::TouchItem* b = w.addItem("b", {3, 0, 0});
    a->setEnabled(false);
    a->setEnabled(true);
    b->gameObject()->setActive(false);
    b->gameObject()->setActive(true);
    a->onEnable();  // a second enable call must not list it twice
    const auto& items = w.router()->touchItems;
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].get(), a);
    EXPECT_EQ(items[1].get(), b);
}

// Handlers run while the router walks its list; the walk goes over a copy and checks each item
// when it reaches it.
TEST_F(Routing, HandlerDisablingAnotherHeldItemDuringReleaseAllLeavesItHeldUntilRoutableAgain) {
    tt::TouchItem* a = w.addItem("a", {-3, 0, 0}, &log);
    tt::TouchItem* b = w.addItem("b", {3, 0, 0}, &log);
    tt::TouchItem* late = nullptr;
    a->MyOnTouchUp.addListener([&] {
        b->gameObject()->setActive(false);
        late = w.addItem("late", {0, -3, 0}, &log);  // enabled during the walk: not visited
    });
    w.step();
    w.in().touchDown(0, w.screenOf({-3, 0, 0}));
    w.in().touchDown(1, w.screenOf({3, 0, 0}));
    w.step();
    w.in().touchCancel(0);
    w.in().touchCancel(1);
    w.step(2);
    EXPECT_EQ(log.order, (std::vector<std::string>{"a:down", "b:down", "a:up"}));
    EXPECT_EQ(b->FingerID, 1);  // disabled while held: keeps its finger
    EXPECT_EQ(w.router()->fingerCount, 1);
    ASSERT_NE(late, nullptr);
    EXPECT_EQ(late->FingerID, -1);

    b->gameObject()->setActive(true);
    w.step(3);
    EXPECT_EQ(log.order, (std::vector<std::string>{"a:down", "b:down", "a:up", "b:up"}));
    EXPECT_EQ(b->FingerID, -1);
    EXPECT_EQ(w.router()->fingerCount, 0);
}

TEST_F(Routing, HandlerReleasingOrDestroyingItemsDuringAnEndedTouchReleasesEachFingerOnce) {
    // Three fingers end in one frame; the first item's up handler force-drops the second item
    // and destroys the third, both still held.
    tt::TouchItem* a = w.addItem("a", {-4, 0, 0}, &log);
    tt::TouchItem* b = w.addItem("b", {0, 0, 0}, &log);
    tt::TouchItem* c = w.addItem("c", {4, 0, 0}, &log);
    a->MyOnTouchUp.addListener([&] {
        b->ReleaseFinger();
        eng::destroyImmediate(c->gameObject());
    });
    w.step();
    w.in().touchDown(0, w.screenOf({-4, 0, 0}));
    w.in().touchDown(1, w.screenOf({0, 0, 0}));
    w.in().touchDown(2, w.screenOf({4, 0, 0}));
    w.step();
    ASSERT_EQ(w.router()->fingerCount, 3);
    w.in().touchUp(0);
    w.in().touchUp(1);
    w.in().touchUp(2);
    w.step();
    EXPECT_EQ(w.router()->fingerCount, 0);
    EXPECT_EQ(log.count("a:up"), 1);
    EXPECT_EQ(log.count("b:up"), 1);
    EXPECT_EQ(log.count("c:up"), 0);  // destroyed: gone without an event
    // b's finger ended while it was free already: no click for it either.
    EXPECT_EQ(log.count("b:click"), 0);
    EXPECT_EQ(log.count("a:click"), 1);
    w.step(3);
    EXPECT_EQ(w.router()->fingerCount, 0);
}

TEST_F(Routing, DestroyingAHeldItemGivesItsFingerBack) {
    tt::TouchItem* item = w.addItem("box", {0, 0, 0}, &log);
    w.step();
    w.in().touchDown(0, w.screenOf({0, 0, 0}));
    w.step();
    ASSERT_EQ(w.router()->fingerCount, 1);
    eng::destroy(item->gameObject());
    w.step();
    EXPECT_EQ(w.router()->fingerCount, 0);
    EXPECT_TRUE(w.router()->touchItems.empty());
}
