// The delete tool with every panel goods: with the panel closed the goods follows the finger over
// the tool and nothing happens; with it open a press shows the tool, a drag frame closer than 3
// units glides the goods onto the tool (aimed anew each frame), moving off cancels and follows the
// finger again, and a release on the tool shrinks the goods for 0.5 s and destroys it (never
// pooled), hiding the tool unless a piece is held. A release elsewhere hides the tool and lets the
// goods land. A release after the panel closed meanwhile lets it land too.
#include <gtest/gtest.h>

#include "PanelGoodsWorld.h"
#include "game/framework/core/GameObjectPool.h"
#include "game/furniture/panel/goods/AnimToys_F.h"
#include "game/furniture/panel/goods/CharaWing_F.h"
#include "game/furniture/panel/goods/Cup_F.h"
#include "game/furniture/panel/goods/Food_F.h"
#include "game/furniture/panel/goods/HuaZhuang_F.h"
#include "game/furniture/panel/goods/TouShi_F.h"
#include "game/furniture/panel/goods/Toys_F.h"
#include "game/furniture/panel/goods/UndressedClothes_F.h"
#include "game/furniture/props/tap/Floor_Magic_ClickPlayAnim.h"

using namespace tt;
using panelgoodstest::PanelGoodsWorld;

namespace {

constexpr float kEps = 1e-3f;

float distanceXY(eng::Vector3 a, eng::Vector3 b) {
    const float dx = a.x - b.x, dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

bool edgeScrollOn(const Goods* g) {
    const auto* edge = g->gameObject()->getComponent<DragMoveCam>();
    return edge && edge->canMove;
}

template <class T>
class DeleteTool : public ::testing::Test {
protected:
    PanelGoodsWorld w;
    Vessel* ground = nullptr;

    void SetUp() override {
        ground = w.floor().vessel("Ground", _MyTitleEnum::ground, {0, -3, 0}, 15, {30, 1}, {0, -0.5f});
    }
    T* make(bool edgeScroll = true) { return w.goods<T>("Goods", {2, 0, 0}, nullptr, edgeScroll); }
    // Pressed with the panel open and held until the tool is all the way in.
    T* pressedWhileEditing(bool edgeScroll = true) {
        w.setEditing(true);
        T* g = make(edgeScroll);
        w.press(g);
        w.seconds(0.3);
        return g;
    }
    eng::Vector2 nearTool(float dx) const {
        const eng::Vector3 at = w.toolAt();
        return {at.x + dx, at.y};
    }
};

// The magic toy is a panel toy too: the tool takes it like the others.
using Family = ::testing::Types<Toys_F, AnimToys_F, Food_F, Cup_F, CharaWing_F, HuaZhuang_F, TouShi_F,
                                UndressedClothes_F, Floor_Magic_ClickPlayAnim>;
TYPED_TEST_SUITE(DeleteTool, Family);

TYPED_TEST(DeleteTool, WithThePanelClosedTheGoodsFollowsTheFingerOverTheToolAndIsKept) {
    auto* g = this->make();
    this->w.press(g);
    this->w.seconds(0.3);
    EXPECT_TRUE(this->w.toolHidden()) << "no tool outside editing";
    const eng::Vector3 shown = PanelGoodsWorld::kToolShownAt;
    this->w.drag(g, {shown.x, shown.y});
    EXPECT_NEAR(g->transform()->position().x, shown.x + g->offset.x, kEps);
    EXPECT_NEAR(g->transform()->position().y, shown.y + g->offset.y, kEps);
    EXPECT_FALSE(g->isReadyDel);
    eng::Handle<Goods> kept(g);
    this->w.release(g);
    this->w.seconds(1);
    ASSERT_TRUE(kept);
    EXPECT_GT(g->transform()->localScale().x, 0.5f);
    EXPECT_EQ(g->parentVessel.get(), this->ground) << "it lands as usual";
}

TYPED_TEST(DeleteTool, APressWhileEditingShowsTheToolAndTheReachEndsAtThreeUnits) {
    auto* g = this->pressedWhileEditing();
    EXPECT_TRUE(this->w.toolShown());

    const eng::Vector2 outside = this->nearTool(3.01f);
    this->w.drag(g, outside);
    EXPECT_FALSE(g->isReadyDel);
    EXPECT_NEAR(g->transform()->position().x, outside.x, kEps) << "3.01 units off: it follows the finger";
    EXPECT_TRUE(edgeScrollOn(g));

    const eng::Vector2 inside = this->nearTool(2.99f);
    this->w.drag(g, inside);
    EXPECT_TRUE(g->isReadyDel);
    EXPECT_FALSE(edgeScrollOn(g)) << "no edge scroll while over the tool";
    EXPECT_LT(g->transform()->position().x, inside.x - kEps) << "it glides toward the tool, not the finger";
    this->w.seconds(0.25);
    EXPECT_NEAR(distanceXY(g->transform()->position(), this->w.toolAt()), 0, kEps) << "on the tool in 0.2 s";
}

TYPED_TEST(DeleteTool, TheGlideIsAimedAnewOnEveryFrame) {
    auto* g = this->pressedWhileEditing();
    this->w.drag(g, this->nearTool(1));
    // The tool moves (as it does while it slides in); the next frame's glide follows it there.
    eng::Transform* panel = this->w.tool()->transform()->parent();
    panel->setPosition(panel->position() + eng::Vector3(0.5f, -0.25f, 0));
    for (int i = 0; i < 5; ++i) this->w.drag(g, this->nearTool(1));
    this->w.seconds(0.25);
    EXPECT_NEAR(distanceXY(g->transform()->position(), this->w.toolAt()), 0, kEps);
}

TYPED_TEST(DeleteTool, MovingOffTheToolCancelsAndFollowsTheFingerOnThatFrame) {
    auto* g = this->pressedWhileEditing();
    this->w.drag(g, this->nearTool(1));
    ASSERT_TRUE(g->isReadyDel);
    const eng::Vector2 away = this->nearTool(4);
    this->w.drag(g, away);
    EXPECT_FALSE(g->isReadyDel);
    EXPECT_TRUE(edgeScrollOn(g));
    EXPECT_NEAR(g->transform()->position().x, away.x, kEps);
    this->w.seconds(0.3);
    EXPECT_NEAR(g->transform()->position().x, away.x, kEps) << "the glide is dead";

    eng::Handle<Goods> kept(g);
    this->w.release(g);
    this->w.seconds(1);
    EXPECT_TRUE(kept) << "released off the tool: kept";
    EXPECT_TRUE(this->w.toolHidden());
}

TYPED_TEST(DeleteTool, AReleaseOnTheToolShrinksTheGoodsForHalfASecondThenDestroysItAndHidesTheTool) {
    for (bool pieceHeld : {false, true}) {
        SCOPED_TRACE(pieceHeld ? "a piece is held" : "nothing else held");
        auto* g = this->pressedWhileEditing();
        if (pieceHeld) this->w.holdAPiece();
        this->w.drag(g, this->nearTool(0.5f));
        eng::Handle<Goods> goods(g);
        eng::Handle<eng::GameObject> object(g->gameObject());
        this->w.release(g);
        EXPECT_FALSE(g->this_Coll()->enabled()) << "no more dragging";
        this->w.seconds(0.45);
        ASSERT_TRUE(goods);
        EXPECT_GT(g->transform()->localScale().x, 0.0f);
        EXPECT_LT(g->transform()->localScale().x, 0.5f);
        this->w.seconds(0.1);
        EXPECT_FALSE(goods);
        EXPECT_FALSE(object) << "destroyed, not kept in the pool";
        this->w.seconds(0.3);
        EXPECT_EQ(this->w.toolShown(), pieceHeld);
        EXPECT_EQ(this->w.toolHidden(), !pieceHeld);
    }
}

TYPED_TEST(DeleteTool, AReleaseElsewhereHidesTheToolUnlessAPieceIsHeldAndLandsTheGoods) {
    for (bool pieceHeld : {false, true}) {
        SCOPED_TRACE(pieceHeld ? "a piece is held" : "nothing else held");
        auto* g = this->pressedWhileEditing();
        if (pieceHeld) this->w.holdAPiece();
        this->w.drag(g, {3, 1});
        this->w.release(g);
        this->w.seconds(0.5);
        EXPECT_EQ(this->w.toolShown(), pieceHeld);
        EXPECT_EQ(g->parentVessel.get(), this->ground);
    }
}

TYPED_TEST(DeleteTool, OverTheToolWhenThePanelClosesTheReleaseDropsIt) {
    auto* g = this->pressedWhileEditing();
    this->w.drag(g, this->nearTool(0.5f));
    ASSERT_TRUE(g->isReadyDel);
    this->w.setEditing(false);  // another finger closed the panel
    eng::Handle<Goods> kept(g);
    this->w.release(g);
    this->w.seconds(1);
    ASSERT_TRUE(kept);
    EXPECT_FALSE(g->isReadyDel);
    EXPECT_GT(g->transform()->localScale().x, 0.5f);
    EXPECT_EQ(g->parentVessel.get(), this->ground);
}

TYPED_TEST(DeleteTool, WithoutEdgeScrollTheGlideAndDeletionStillWork) {
    auto* g = this->pressedWhileEditing(false);
    this->w.drag(g, this->nearTool(0.5f));
    EXPECT_TRUE(g->isReadyDel);
    this->w.drag(g, this->nearTool(5));
    EXPECT_FALSE(g->isReadyDel);
    this->w.drag(g, this->nearTool(0.5f));
    eng::Handle<Goods> goods(g);
    this->w.release(g);
    this->w.seconds(0.6);
    EXPECT_FALSE(goods);
}

}  // namespace
