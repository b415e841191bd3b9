// The bin's lid: it opens at once under a carried item, closes 0.5 s after the last hover frame,
// opens again when a hover comes back while it closes, and closes 0.5 s after a swallow unless
// something still hovers then. The bin rules nothing calls (_HitTrash, _ResetTrash) swallow and
// close the same way.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ContainersWorld.h"
#include "game/play/goods/HitSth.h"
#include "game/play/goods/Toys.h"
#include "game/play/vessels/Trash.h"

using namespace tt;
using namespace containerstest;
using traytest::TrayWorld;

namespace {

constexpr float kEps = 1e-3f;

// Rounds instead of truncating, because seconds / kStep can come out just under a whole number and
// a plain cast would then lose a frame. At 50 frames a second 0.5 s gives 25 and 0.2 s gives 10.
int frames(double seconds) {
    return static_cast<int>(std::lround(seconds / TrayWorld::kStep));
}

TrayWorld binWorld() {
    return TrayWorld({}, [](json& d) {
        json bin = container("Bin", {-2, -2, 0}, {{"type", "Trash"}, {"Mytitle", "trash"}, {"pointCount", 1}},
                             {1.5f, 1.5f}, {at("Mouth", {0, 0.5f, 0}), at("Gaizi", {0, 0, 0})});
        TrayWorld::addTo(d, SceneNameType::Floor1, bin);
        TrayWorld::addTo(d, SceneNameType::Floor1, item("Ball", {-8, 0, 0}, {0.6f, 0.6f}));
    });
}

// Built as Bin{w}: w has to stay the first member, since the defaults below it look their objects
// up through it. The pointers belong to the world, so a Bin must not outlive it.
struct Bin {
    TrayWorld& w;
    Trash* trash = w.find("Floor1/Bin")->getComponent<Trash>();
    eng::Transform* lid = w.find("Floor1/Bin/Gaizi")->transform();
    float lidY() const { return lid->localPosition().y; }
    // A carried item held over the bin for that many frames.
    void hover(int n) {
        // The hover is reported before every step, so no frame passes without one; the bin sees
        // the hover end simply because the calls stop.
        for (int i = 0; i < n; ++i) {
            trash->HitSth_Drag();
            w.step();
        }
    }
};

TEST(BinLid, OpensOnHoverAndClosesHalfASecondAfterTheLastHoverFrame) {
    TrayWorld w = binWorld();
    Bin bin{w};
    bin.hover(frames(0.2) + 1);
    EXPECT_NEAR(bin.lidY(), Trash::kLidOpenY, kEps) << "open in 0.2 s";
    bin.hover(frames(1.0));
    EXPECT_NEAR(bin.lidY(), Trash::kLidOpenY, kEps) << "stays open while hovered";
    // The close is due 25 frames after the last hover. This stops at 23, and the 13 below make 36,
    // one past the 25 + 10 that waiting and closing take.
    w.step(frames(0.5) - 2);
    EXPECT_NEAR(bin.lidY(), Trash::kLidOpenY, kEps) << "still open just before the hover ends";
    w.step(frames(0.2) + 3);
    EXPECT_NEAR(bin.lidY(), 0.0f, kEps) << "closed 0.2 s after";
}

TEST(BinLid, AHoverDuringTheCloseOpensItAgainForGood) {
    TrayWorld w = binWorld();
    Bin bin{w};
    bin.hover(frames(0.3));
    // 25 frames of waiting plus 5 of the 10 closing frames leave the lid midway. The two ASSERTs
    // guard that, as the rest proves nothing if the lid is fully open or shut.
    w.step(frames(0.5) + frames(0.1));
    ASSERT_GT(bin.lidY(), 0.02f);
    ASSERT_LT(bin.lidY(), Trash::kLidOpenY - 0.02f) << "half closed";
    // 20 frames outlast both the opening and what was left of the close, so a closing tween still
    // running would have dragged the lid down by now.
    bin.hover(frames(0.4));
    EXPECT_NEAR(bin.lidY(), Trash::kLidOpenY, kEps) << "the close no longer pulls against the opening";
    bin.hover(frames(0.2));
    EXPECT_NEAR(bin.lidY(), Trash::kLidOpenY, kEps);
}

TEST(BinLid, ClosesHalfASecondAfterASwallowUnlessAnItemStillHovers) {
    for (bool stillHovered : {false, true}) {
        SCOPED_TRACE(stillHovered ? "another item hovers" : "nothing hovers");
        TrayWorld w = binWorld();
        Bin bin{w};
        bin.lid->setLocalPosition({0, Trash::kLidOpenY, 0});  // left open by an earlier hover
        auto* ball = w.find("Floor1/Ball")->getComponent<Toys>();
        int swallowed = 0;
        auto sub = ball->OnInTrash.subscribe([&] { ++swallowed; });
        bin.trash->InVessel(ball);
        // Both cases let the same number of frames pass and differ only in the hover calls, so a
        // different lid height at the end can come from nothing else.
        auto wait = [&](int n) { stillHovered ? bin.hover(n) : w.step(n); };
        wait(frames(0.8) + 1);
        EXPECT_EQ(swallowed, 1) << "swallowed 0.3 + 0.5 s after the drop";
        // Counted from the drop this is frame 64, just before the close is due at 40 + 25 = 65.
        // The next wait reaches 77, past its end at 75.
        wait(frames(0.5) - 2);
        EXPECT_NEAR(bin.lidY(), Trash::kLidOpenY, kEps);
        wait(frames(0.2) + 3);
        EXPECT_NEAR(bin.lidY(), stillHovered ? Trash::kLidOpenY : 0.0f, kEps);
    }
}

TEST(BinRules, HitTrashSwallowsQuietlyAndRunsItsCallbackFirst) {
    TrayWorld w = binWorld();
    Bin bin{w};
    bin.lid->setLocalPosition({0, Trash::kLidOpenY, 0});
    auto* ball = w.find("Floor1/Ball")->getComponent<Toys>();
    ball->transform()->setPosition({-1, 2, 0});
    std::vector<std::string> order;
    auto sub = ball->OnInTrash.subscribe([&] { order.push_back("OnInTrash"); });
    HitSth::Instance()->_HitTrash(bin.trash->transform(), ball->gameObject(), 1.0f, false,
                                  [&] { order.push_back("callback"); });
    // Checked before any step: the collider has to be off as soon as the call returns, not once
    // the ball has arrived.
    EXPECT_FALSE(ball->this_Coll()->enabled());
    w.step(frames(0.5) + 1);
    const eng::Vector3 mouth = w.find("Floor1/Bin/Mouth")->transform()->position();
    EXPECT_NEAR(ball->transform()->position().x, mouth.x, kEps);
    EXPECT_NEAR(ball->transform()->position().y, mouth.y, kEps);
    EXPECT_TRUE(ball->wasInVessels.empty()) << "the bin is not marked as visited";
    // Brings the total to 42 frames, past 0.5 s of travel and 0.3 s more. Comparing the whole list
    // also catches a callback that runs twice or not at all.
    w.step(frames(0.3) + 1);
    EXPECT_EQ(order, (std::vector<std::string>{"callback", "OnInTrash"}));
    w.step(frames(0.5) + frames(0.2) + 2);
    EXPECT_NEAR(bin.lidY(), 0.0f, kEps);

    // The lid has just closed, so it is set open by hand; otherwise the close made by _ResetTrash
    // could not be seen.
    bin.lid->setLocalPosition({0, Trash::kLidOpenY, 0});
    HitSth::Instance()->_ResetTrash(bin.trash->transform());
    w.step(frames(0.5) - 1);
    EXPECT_NEAR(bin.lidY(), Trash::kLidOpenY, kEps) << "_ResetTrash waits 0.5 s";
    w.step(frames(0.2) + 3);
    EXPECT_NEAR(bin.lidY(), 0.0f, kEps);
}

}  // namespace
