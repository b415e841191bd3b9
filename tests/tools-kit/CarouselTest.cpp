// The carousel list with straight-line test curves: layout after Refresh, drags that snap onto
// the grid in their direction, a tap that brings a card to the centre, wrap-around at both ends,
// the depth order by scale, and random drags that always end on the grid.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "KitWorld.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "game/tools/kit/UI_Control_ScrollFlow.h"

using kittest::KitWorld;
using tt::kit::UI_Control_ScrollFlow;
using Item = tt::kit::UI_Control_ScrollFlow_Item;

namespace {

// Distance of v from the nearest grid point 0.1 + 0.2 k.
float offGrid(float v) {
    const float k = std::round((v - 0.1f) / 0.2f);
    return std::fabs(v - (0.1f + 0.2f * k));
}

struct Carousel {
    KitWorld w;
    UI_Control_ScrollFlow* list = nullptr;
    std::vector<Item*> cards;
    std::vector<Item*> ended;

    explicit Carousel(int count = 5, bool startSnap = false) {
        eng::GameObject* board = w.world.create("Board");
        board->addComponent<eng::RectTransform>();
        eng::GameObject* content = w.world.create("Cards", board);
        auto* rect = content->addComponent<eng::RectTransform>();
        for (int i = 0; i < count; ++i) {
            eng::GameObject* card = w.world.create("Card" + std::to_string(i), content);
            card->addComponent<eng::RectTransform>();
            card->addComponent<eng::UIImage>()->setColor(eng::Color(0.2f, 0.4f, 0.6f, 1.0f));
            cards.push_back(card->addComponent<Item>());
        }
        list = board->addComponent<UI_Control_ScrollFlow>();
        list->Rect = rect;
        list->PositionCurve = eng::AnimationCurve::linear(0.0f, -1.0f, 1.0f, 1.0f);
        // Peaks at the centre, with the slopes of straight lines.
        list->ScaleCurve = eng::AnimationCurve(
            {{0.0f, 0.5f, 1.0f, 1.0f}, {0.5f, 1.0f, 1.0f, -1.0f}, {1.0f, 0.5f, -1.0f, -1.0f}});
        list->ApaCurve = eng::AnimationCurve(
            {{0.0f, 0.0f, 2.0f, 2.0f}, {0.5f, 1.0f, 2.0f, -2.0f}, {1.0f, 0.0f, -2.0f, -2.0f}});
        list->MoveEnd.add([this](Item* item) { ended.push_back(item); });
        w.world.step();  // start: refresh and the spin-in snap
        if (!startSnap) settle();
    }

    std::vector<float> vs() const {
        std::vector<float> out;
        for (const auto& h : list->Items) out.push_back(h->v);
        return out;
    }
    void drag(float dx) {
        eng::PointerEventData d;
        d.position = {600, 300};
        list->onBeginDrag(d);
        d.delta = {dx, 0};
        d.position.x += dx;
        list->onDrag(d);
        list->onEndDrag(d);
    }
    // Steps until the snap has landed (at most 5 s).
    void settle() {
        for (int i = 0; i < 250 && list->_anim; ++i) w.world.step();
    }
    void expectOnGrid() const {
        float previous = -100.0f;
        for (const auto& h : list->Items) {
            EXPECT_LT(offGrid(h->v), 1e-4f) << h->gameObject()->name() << " at " << h->v;
            if (previous > -100.0f) {
                EXPECT_NEAR(h->v - previous, 0.2f, 1e-4f);  // list order is axis order
            }
            previous = h->v;
        }
    }
};

}  // namespace

TEST(Carousel, RefreshLaysOutFiveCardsWithTheCentreOneCurrent) {
    Carousel c;
    const std::vector<float> expected{0.1f, 0.3f, 0.5f, 0.7f, 0.9f};
    ASSERT_EQ(c.list->Items.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_NEAR(c.list->Items[i]->v, expected[i], 1e-4f);
        EXPECT_NEAR(c.cards[i]->transform()->localPosition().x, (2 * expected[i] - 1) * 500.0f, 0.1f);
    }
    EXPECT_NEAR(c.list->VMax, 0.9f, 1e-6f);
    EXPECT_EQ(c.list->Current.get(), c.cards[2]);
    EXPECT_NEAR(c.cards[2]->transform()->localScale().x, 1.0f, 1e-4f);
    EXPECT_NEAR(c.cards[0]->transform()->localScale().x, 0.6f, 1e-4f);
    EXPECT_NEAR(c.cards[0]->img->color().a, 0.2f, 1e-4f);
    EXPECT_EQ(c.cards[0]->img->color().g, 0.4f);  // the card keeps its own colour
    ASSERT_FALSE(c.ended.empty());
    EXPECT_EQ(c.ended.front(), c.cards[2]);
    // A second refresh lists nobody twice.
    c.list->Refresh();
    EXPECT_EQ(c.list->Items.size(), 5u);
}

TEST(Carousel, VMaxFollowsTheChildCountAboveFour) {
    struct Case {
        int children;
        float vmax;
    };
    for (const Case& k : {Case{3, 0.9f}, Case{5, 0.9f}, Case{7, 1.3f}}) {
        Carousel c(k.children);
        EXPECT_NEAR(c.list->VMax, k.vmax, 1e-5f) << k.children;
    }
}

TEST(Carousel, TheSpinInAtTheStartEndsOnTheSameLayout) {
    Carousel c(5, true);
    EXPECT_TRUE(c.list->_anim);
    EXPECT_NEAR(c.list->AddV, -1.0f, 0.0f);
    c.w.world.stepSeconds(1.0);
    EXPECT_TRUE(c.list->_anim);  // half an axis unit a second
    c.settle();
    c.expectOnGrid();
    std::vector<float> v = c.vs();
    std::sort(v.begin(), v.end());
    EXPECT_NEAR(v.front(), 0.1f, 1e-4f);
    EXPECT_NEAR(v.back(), 0.9f, 1e-4f);
    EXPECT_LT(std::fabs(c.list->Current->v - 0.5f), 1e-4f);
}

TEST(Carousel, ADragEndingBetweenStepsSnapsTheDragsWay) {
    struct Case {
        float dx;     // pixels over a width of 500
        float shift;  // where the card that stood at 0.5 ends
    };
    for (const Case& k : {Case{-30.0f, 0.3f}, Case{30.0f, 0.7f}, Case{-70.0f, 0.3f}, Case{70.0f, 0.7f}}) {
        SCOPED_TRACE(k.dx);
        Carousel c;
        Item* centre = c.cards[2];
        c.drag(k.dx);
        EXPECT_NEAR(centre->v, 0.5f + k.dx / 500.0f, 1e-4f);
        c.settle();
        EXPECT_FALSE(c.list->_anim);
        EXPECT_NEAR(centre->v, k.shift, 1e-4f);
        c.expectOnGrid();
        EXPECT_LT(std::fabs(c.list->Current->v - 0.5f), 1e-4f);
        EXPECT_EQ(c.ended.back(), c.list->Current.get());
    }
}

TEST(Carousel, ATapBringsTheCardToTheCentreAtHalfAUnitASecond) {
    Carousel c;
    c.ended.clear();
    eng::PointerEventData tap;
    tap.pointerCurrentRaycast.gameObject = c.cards[3]->gameObject();  // at 0.7
    c.list->onPointerClick(tap);
    EXPECT_TRUE(c.list->_anim);
    EXPECT_NEAR(c.list->AddV, -0.2f, 1e-6f);
    c.w.world.stepSeconds(0.2);  // 0.1 of the way at 0.5 a second
    EXPECT_NEAR(c.cards[3]->v, 0.6f, 0.011f);
    EXPECT_TRUE(c.ended.empty());
    c.settle();
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_NEAR(c.cards[i]->v, 0.1f + 0.2f * static_cast<float>(i) - 0.2f + (i == 0 ? 1.0f : 0.0f),
                    1e-4f);
    ASSERT_EQ(c.ended.size(), 1u);
    EXPECT_EQ(c.ended[0], c.cards[3]);
    EXPECT_EQ(c.list->Current.get(), c.cards[3]);

    // A press that had dragged more than a pixel is no tap.
    eng::PointerEventData d;
    c.list->onBeginDrag(d);
    d.position = {2, 0};
    d.delta = {0, 0};
    c.list->onDrag(d);
    tap.pointerCurrentRaycast.gameObject = c.cards[4]->gameObject();
    c.list->onPointerClick(tap);
    EXPECT_FALSE(c.list->_anim);
}

TEST(Carousel, CardsLeavingOneEndComeBackAtTheOther) {
    {
        Carousel c;
        c.drag(-60.0f);  // v -0.12: the card at 0.1 passes 0 and goes one step past the last
        EXPECT_EQ(c.list->Items.back().get(), c.cards[0]);
        EXPECT_NEAR(c.cards[0]->v, c.cards[4]->v + 0.2f, 1e-5f);
        EXPECT_EQ(c.list->Items.front().get(), c.cards[1]);
    }
    {
        Carousel c;
        c.drag(10.0f);  // the card at 0.9 reaches VMax: in front of the first
        EXPECT_EQ(c.list->Items.front().get(), c.cards[4]);
        EXPECT_NEAR(c.cards[4]->v, c.cards[0]->v - 0.2f, 1e-5f);
    }
    {
        // Far past the right end in one event: every card but the first goes round, in order.
        Carousel c;
        c.drag(1000.0f);
        const std::vector<Item*> order{c.cards[1], c.cards[2], c.cards[3], c.cards[4], c.cards[0]};
        for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(c.list->Items[i].get(), order[i]) << i;
        EXPECT_NEAR(c.cards[0]->v, 2.1f, 1e-4f);  // the first never wraps from the right
    }
}

TEST(Carousel, LargerCardsAreDrawnLater) {
    Carousel c;
    // Scales 0.6, 0.8, 1, 0.8, 0.6 inside the band, one card outside it: ascending by scale,
    // ties in list order; the card outside keeps its place.
    const float scales[] = {0.6f, 0.8f, 1.0f, 0.8f, 0.6f};
    for (std::size_t i = 0; i < 5; ++i) {
        c.list->Items[i]->v = 0.1f + 0.2f * static_cast<float>(i);
        c.list->Items[i]->sv = scales[i];
    }
    c.list->lateUpdate();
    const std::vector<std::size_t> drawOrder{0, 4, 1, 3, 2};
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(c.list->Items[drawOrder[i]]->transform()->siblingIndex(), static_cast<int>(i)) << i;

    // After a real drag and snap the centre card is drawn last.
    c.drag(-100.0f);
    c.settle();
    c.w.world.step();
    eng::Transform* parent = c.cards[0]->transform()->parent();
    EXPECT_EQ(parent->child(parent->childCount() - 1)->gameObject()->getComponent<Item>(),
              c.list->Current.get());
    float previous = 0.0f;
    for (int i = 0; i < parent->childCount(); ++i) {
        const float sv = parent->child(i)->gameObject()->getComponent<Item>()->sv;
        EXPECT_GE(sv, previous - 1e-4f);
        previous = sv;
    }
}

TEST(Carousel, ManyRandomDragsAlwaysEndOnTheGrid) {
    Carousel c;
    std::mt19937 rng(1234);
    std::uniform_real_distribution<float> dx(-400.0f, 400.0f);
    std::uniform_int_distribution<int> moves(1, 6);
    for (int round = 0; round < 60; ++round) {
        eng::PointerEventData d;
        d.position = {600, 300};
        c.list->onBeginDrag(d);
        for (int m = moves(rng); m > 0; --m) {
            d.delta = {dx(rng), 0};
            d.position += d.delta;
            c.list->onDrag(d);
        }
        c.list->onEndDrag(d);
        c.settle();
        ASSERT_FALSE(c.list->_anim);
        c.expectOnGrid();
        for (const auto& h : c.list->Items) {
            EXPECT_GT(h->v, -0.15f);
            EXPECT_LT(h->v, 1.15f);
        }
        if (HasFailure()) break;
    }
    EXPECT_EQ(c.list->Items.size(), 5u);
}

TEST(Carousel, BadSettingsLogAndNeverHang) {
    {
        Carousel c;
        c.list->Width = 0.0f;
        c.drag(-50.0f);
        EXPECT_EQ(c.w.logged("Width 0"), 1);
        c.settle();
        c.expectOnGrid();
    }
    {
        Carousel c;
        c.list->AddValue = 0.0f;
        c.drag(-50.0f);
        EXPECT_EQ(c.w.logged("AddValue 0"), 1);
        EXPECT_FALSE(c.list->_anim);
    }
    {
        Carousel c;
        c.list->_anim_speed = 0.0f;
        eng::PointerEventData tap;
        tap.pointerCurrentRaycast.gameObject = c.cards[3]->gameObject();
        c.list->onPointerClick(tap);
        c.w.world.step();
        EXPECT_FALSE(c.list->_anim);  // landed at once
        EXPECT_NEAR(c.cards[3]->v, 0.5f, 1e-4f);
        EXPECT_GE(c.w.logged("_anim_speed"), 1);
    }
    {
        Carousel c(0);
        EXPECT_TRUE(c.list->Items.empty());
        c.drag(-50.0f);
        c.settle();
        c.w.world.step(3);
        EXPECT_GE(c.w.logged("no items"), 1);
    }
}
