// Draw order: sorting layer, then order, then depth (further first); sorting groups drawing
// their subtree as one unit, nested, added and switched at run time; mirrored sprites.
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SortingLayers.h"

using namespace eng;
using rt::RenderWorld;

namespace {

struct OrderCase {
    const char* what;
    const char* layerA;
    int orderA;
    float zA;
    const char* layerB;
    int orderB;
    float zB;
    bool aOnTop;
};

class DrawOrder : public RenderWorld, public ::testing::WithParamInterface<OrderCase> {};

}  // namespace

TEST_P(DrawOrder, OverlappingSpritesDrawInSortOrder) {
    SortingLayers::add("Back");
    SortingLayers::add("Front");
    const OrderCase& c = GetParam();
    // B is made second, so hierarchy order alone would put B on top.
    SpriteRenderer* a = addSprite("A", Color::red, {0, 0, c.zA});
    SpriteRenderer* b = addSprite("B", Color::blue, {0, 0, c.zB});
    a->setSortingLayerName(c.layerA);
    a->setSortingOrder(c.orderA);
    b->setSortingLayerName(c.layerB);
    b->setSortingOrder(c.orderB);
    draw();
    EXPECT_EQ(at(20, 20), rt::c32(c.aOnTop ? Color::red : Color::blue)) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Table, DrawOrder,
    ::testing::Values(OrderCase{"same everything: later in hierarchy on top", "Default", 0, 0, "Default", 0,
                                0, false},
                      OrderCase{"higher layer wins over order", "Front", -5, 0, "Back", 50, 0, true},
                      OrderCase{"higher order wins on one layer", "Default", 2, 0, "Default", 1, 0, true},
                      OrderCase{"order wins over depth", "Default", 1, 5, "Default", 0, -5, true},
                      OrderCase{"nearer wins at equal order", "Default", 0, -1, "Default", 0, 1, true},
                      OrderCase{"further is drawn first", "Default", 0, 3, "Default", 0, 2, false}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(RenderWorld, SortingGroupDrawsItsSubtreeAsOneUnit) {
    // Group G (order 5) holds a low-order red part; outside, green at order 3 and yellow at 7.
    GameObject* group = world.create("G");
    auto* g = group->addComponent<SortingGroup>();
    g->setSortingOrder(5);
    addSprite("G/Red", Color::red, {0, 0, 0}, group, -100);
    addSprite("Green", Color::green, {-0.5f, 0, 0}, nullptr, 3);
    addSprite("Yellow", Color::yellow, {0.5f, 0, 0}, nullptr, 7);
    draw();
    // Left overlap: red (group 5) beats green (3) though the part's own order is -100.
    EXPECT_EQ(at(17, 20), rt::c32(Color::red));
    // Right overlap: yellow (7) beats the group.
    EXPECT_EQ(at(23, 20), rt::c32(Color::yellow));

    // Switched off at run time, the part sorts by its own order (-100) and falls behind both.
    g->setEnabled(false);
    draw();
    EXPECT_EQ(at(17, 20), rt::c32(Color::green));
    EXPECT_EQ(at(23, 20), rt::c32(Color::yellow));

    // Back on, with a new order above everything.
    g->setEnabled(true);
    g->setSortingOrder(10);
    draw();
    EXPECT_EQ(at(23, 20), rt::c32(Color::red));
}

TEST_F(RenderWorld, NestedGroupsSortInsideTheirParentGroup) {
    // Outer group (order 1): an inner group (order 0) with a blue part of order 100, and a red
    // part of order 1. Inside the outer group, the inner group (0) is below red (1) whatever
    // its part's order; the whole outer group is below a green sprite of order 2.
    GameObject* outer = world.create("Outer");
    outer->addComponent<SortingGroup>()->setSortingOrder(1);
    GameObject* inner = world.create("Inner", outer);
    inner->addComponent<SortingGroup>()->setSortingOrder(0);
    addSprite("Blue", Color::blue, {0, 0, 0}, inner, 100);
    addSprite("Red", Color::red, {0.5f, 0, 0}, outer, 1);
    addSprite("Green", Color::green, {1.0f, 0, 0}, nullptr, 2);
    draw();
    EXPECT_EQ(at(23, 20), rt::c32(Color::red));    // blue and red overlap: red above the inner group
    EXPECT_EQ(at(27, 20), rt::c32(Color::green));  // red and green overlap: outside green wins
    EXPECT_EQ(at(15, 20), rt::c32(Color::blue));   // blue alone

    // With the inner group off, blue's own order 100 competes with red inside the outer group.
    inner->getComponent<SortingGroup>()->setEnabled(false);
    draw();
    EXPECT_EQ(at(23, 20), rt::c32(Color::blue));
    EXPECT_EQ(at(27, 20), rt::c32(Color::green));  // still inside outer, which stays below green
}

TEST_F(RenderWorld, GroupAddedAtRunTimeTakesEffectNextFrame) {
    GameObject* holder = world.create("Holder");
    addSprite("Red", Color::red, {0, 0, 0}, holder, 0);
    addSprite("Blue", Color::blue, {0, 0, 0}, nullptr, 1);
    draw();
    EXPECT_EQ(at(20, 20), rt::c32(Color::blue));
    holder->addComponent<SortingGroup>()->setSortingOrder(2);
    draw();
    EXPECT_EQ(at(20, 20), rt::c32(Color::red));
}

TEST_F(RenderWorld, NegativeScaleAndFlipDrawMirrored) {
    // A 2 x 1 unit sprite: left half red, right half blue, pivot in the centre.
    auto tex = Texture::create(20, 10, Color::red);
    tex->setFilterMode(FilterMode::Point);
    for (int y = 0; y < 10; ++y)
        for (int x = 10; x < 20; ++x) tex->setPixel(x, y, Color::blue);
    tex->apply();
    auto* r = world.add<SpriteRenderer>("Pair");
    r->setSprite(Sprite::create(tex, Rect(0, 0, 20, 10), {0.5f, 0.5f}, 10.0f));
    draw();
    EXPECT_EQ(at(12, 20), rt::c32(Color::red));
    EXPECT_EQ(at(28, 20), rt::c32(Color::blue));

    r->transform()->setLocalScale({-1, 1, 1});
    draw();
    EXPECT_EQ(at(12, 20), rt::c32(Color::blue));
    EXPECT_EQ(at(28, 20), rt::c32(Color::red));

    // Flip on top of the negative scale mirrors back.
    r->setFlipX(true);
    draw();
    EXPECT_EQ(at(12, 20), rt::c32(Color::red));
    EXPECT_EQ(at(28, 20), rt::c32(Color::blue));
}

TEST_F(RenderWorld, SortingLayersKeepTheirOrderAndIds) {
    SortingLayers::reset();
    EXPECT_EQ(SortingLayers::find("Default"), 0);
    const int bg = SortingLayers::add("Background");
    const int fg = SortingLayers::add("Foreground");
    EXPECT_LT(bg, fg);
    EXPECT_EQ(SortingLayers::add("Background"), bg);
    EXPECT_EQ(SortingLayers::nameOf(fg), "Foreground");
    EXPECT_EQ(SortingLayers::find("Nope"), -1);
    SortingLayers::reset();
}
