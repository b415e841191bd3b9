// The slide: a character set on its seat rides down and lands; the colliders during and after,
// the slide's own "huati1" tweens, the seat's count, a second rider, a toy, and a ride cut short.
#include <gtest/gtest.h>

#include "GadgetsWorld.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/framework/shell/MyGlobal.h"
#include "game/furniture/props/gadgets/HuaTi.h"
#include "game/play/characters/Character.h"
#include "game/play/characters/SetClothes.h"
#include "game/play/goods/Toys.h"
#include "game/play/input/DragMoveCam.h"
#include "game/play/vessels/Vessel.h"

namespace gadgetstest {
namespace {

class SlideTest : public ::testing::Test {
protected:
    // Builds a slide at x 2 that is also a chair. The seat's InVessel is what sets a ride off, so
    // the tests put a character in and do not call the slide itself.
    void SetUp() override {
        eng::GameObject* o = w.create("Slide", {2, 0, 0});
        // Two points at x 1.5 and 2.5, matching the pointCount of 2 below.
        for (float x : {-0.5f, 0.5f}) w.create("p", {2 + x, 0.5f, 0}, o);
        o->addComponent<eng::BoxCollider2D>()->setSize({2, 1});
        seat = o->addComponent<tt::Vessel>();
        seat->Mytitle = tt::_MyTitleEnum::chair;
        seat->pointCount = 2;
        seat->maxCount = 1;
        slide = o->addComponent<tt::HuaTi>();
        slide->fromRotateZ = 30;
        slide->toRotateZ = 40;
        slide->HuaTiTime = 1;
        coll = o->getComponent<eng::BoxCollider2D>();
        // The slide's own "huati1" tween carries the seat (and its rider) down the chute.
        splash = eng::Tweens::moveX(o->transform(), 5.0f, 1.0f).setId("huati1").setAutoKill(false);
        // The tween runs from x 2 to 5 in one second. Rewinding leaves the slide at x 2 until a
        // ride plays it, and with auto-kill off the tests can still read the tween after it has
        // ended.
        splash.rewind();
        w.step();
    }

    // Makes a character with the named parts all at `at`. The step at the end lets its components
    // start before it is put on the seat.
    tt::Character* character(const std::string& name, eng::Vector3 at) {
        eng::GameObject* object = w.create(name, at);
        object->addComponent<eng::SortingGroup>();
        object->addComponent<eng::BoxCollider>()->setSize({1, 2, 1});
        object->addComponent<tt::DragMoveCam>();
        object->addComponent<tt::SetClothes>();
        for (const char* part : {"Head", "Body", "LArm", "RArm", "LLeg", "RLeg", "Sit_Banshi"})
            w.create(part, at, object);
        auto* c = object->addComponent<tt::Character>();
        c->Reset();
        w.step();
        return c;
    }

    bool riderCollider(tt::Character* c) { return c->this_Coll()->enabled(); }

    GadgetsWorld w;
    tt::Vessel* seat = nullptr;
    tt::HuaTi* slide = nullptr;
    eng::BoxCollider2D* coll = nullptr;
    eng::Tween splash;
};

TEST_F(SlideTest, ACharacterRidesDownAndLands) {
    tt::Character* c = character("songshu", {2, 0.5f, 0});  // let go on the seat
    seat->InVessel(c, {2, 0.5f, 0});
    // Checked without a step in between: the ride begins inside InVessel itself.
    EXPECT_TRUE(slide->IsRiding());
    EXPECT_EQ(c->transform()->parent(), slide->transform());
    EXPECT_FALSE(riderCollider(c));
    EXPECT_FALSE(coll->enabled());
    // The seat lets go of the character in its books at once, while the transform stays a child of
    // the slide so that it is carried along.
    EXPECT_EQ(seat->itemCount, 0);
    EXPECT_FALSE(c->parentVessel);
    EXPECT_TRUE(splash.isPlaying());
    w.stepSeconds(0.22);  // turned to 30 in 0.2 s, then on toward 40 over the ride
    // About 0.02 s of the onward turn has passed. Ten degrees spread over roughly a second make
    // some 0.2 degrees by then, well within the tolerance of 0.7.
    EXPECT_NEAR(c->transform()->localEulerAngles().z, 30.0f, 0.7f);
    // 0.72 s into a ride of 1 s, so the character must still be on its way down.
    w.stepSeconds(0.5);
    EXPECT_TRUE(slide->IsRiding());
    // Carried down the chute with the seat.
    EXPECT_GT(c->transform()->position().x, 2.5f);
    while (slide->IsRiding() && w.props.world.engine().time().time() < 10) w.step();
    // Off the seat, which goes back up without it.
    EXPECT_NE(c->transform()->parent(), slide->transform());
    // The loop above stops in the frame in which the ride ends, so the slide must be back at its
    // starting x of 2 by that same frame.
    EXPECT_NEAR(slide->transform()->position().x, 2.0f, 1e-4f);
    // A little more time before the landing is checked: the parent, both colliders and the rewound
    // tween are read 0.02 s after the ride.
    w.stepSeconds(0.02);
    EXPECT_EQ(c->transform()->parent(), tt::MyGlobal::Instance()->ActiveScene_Tf());
    EXPECT_TRUE(riderCollider(c));
    EXPECT_TRUE(coll->enabled());
    EXPECT_FALSE(splash.isPlaying());
    EXPECT_EQ(splash.elapsed(), 0.0);
    w.stepSeconds(0.6);  // upright again, also after the floor line's own landing turn
    // Angles can be read as 0 to 360, so one such as 359.8 is brought to -0.2 before it is
    // compared with upright.
    const float z = c->transform()->eulerAngles().z;
    EXPECT_NEAR(z > 180 ? z - 360 : z, 0.0f, 0.5f);
}

TEST_F(SlideTest, OneRiderAtATimeAndToysStaySeated) {
    tt::Character* first = character("songshu", {-3, 0, 0});
    tt::Character* second = character("yang", {-5, 0, 0});
    seat->InVessel(first, {2, 0.5f, 0});
    // Asks for a second ride directly, while the first rider is under way. The request has to be
    // ignored completely: the rider stays the same and the second character keeps its collider.
    slide->RideFromSeat(second);
    EXPECT_EQ(slide->Rider(), first->transform());
    EXPECT_TRUE(riderCollider(second));
    // Outlasts the ride of 1 s, so the slide is free again and a toy that does not ride is not
    // merely being turned away.
    w.stepSeconds(1.1);

    eng::GameObject* toyObject = w.create("Toy", {-4, 0, 0});
    toyObject->addComponent<eng::SpriteRenderer>();
    toyObject->addComponent<eng::BoxCollider>()->setSize({0.5f, 0.5f, 1});
    auto* toy = toyObject->addComponent<tt::Toys>();
    toy->Reset();
    w.step();
    seat->InVessel(toy, {2, 0.5f, 0});
    EXPECT_FALSE(slide->IsRiding());
    EXPECT_TRUE(coll->enabled());
}

TEST_F(SlideTest, AFloorLeftMidRideEndsTheRideAtOnce) {
    tt::Character* c = character("songshu", {-3, 0, 0});
    seat->InVessel(c, {2, 0.5f, 0});
    w.stepSeconds(0.5);
    // Switching the object off must finish the ride within this call, since the checks below
    // follow without a step. The character may not stay a child of an inactive slide.
    slide->gameObject()->setActive(false);
    EXPECT_FALSE(slide->IsRiding());
    EXPECT_EQ(c->transform()->parent(), tt::MyGlobal::Instance()->ActiveScene_Tf());
    EXPECT_TRUE(riderCollider(c));
    EXPECT_TRUE(coll->enabled());
    // Taken elsewhere meanwhile (the tray), the character is never pulled back.
    eng::GameObject* tray = w.create("Tray", {9, 0, 0});
    c->transform()->setParent(tray->transform());
    slide->gameObject()->setActive(true);
    // Longer than the half second that was left of the ride, so anything still pending from it
    // would have moved the character by now.
    w.stepSeconds(1.5);
    EXPECT_EQ(c->transform()->parent(), tray->transform());
}

TEST_F(SlideTest, ARiderMovedOrGoneRestoresOnlyTheSlide) {
    tt::Character* c = character("songshu", {-3, 0, 0});
    seat->InVessel(c, {2, 0.5f, 0});
    eng::GameObject* tray = w.create("Tray", {9, 0, 0});
    // The character is moved to another parent in mid-ride. When the ride's time is up, the slide
    // restores its own state but must leave this new parent alone.
    c->transform()->setParent(tray->transform());
    w.stepSeconds(1.1);
    EXPECT_FALSE(slide->IsRiding());
    EXPECT_TRUE(coll->enabled());
    EXPECT_EQ(c->transform()->parent(), tray->transform());

    tt::Character* d = character("yang", {-3, 0, 0});
    seat->InVessel(d, {2, 0.5f, 0});
    // With the rider destroyed, the ride still has to end on its clock and give the slide its
    // collider back.
    eng::destroy(d->gameObject());
    w.stepSeconds(1.1);
    EXPECT_FALSE(slide->IsRiding());
    EXPECT_TRUE(coll->enabled());
}

}  // namespace
}  // namespace gadgetstest
