// The outline sprite of a piece: a line round the union of its sprites with a 20-pixel margin, built
// once per type and owned by the type's template, freed in the lobby and built again on return.
#include <gtest/gtest.h>

#include "FurnitureWorld.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/furniture/placement/CreateTexture.h"
#include "game/furniture/placement/FurnitureGlobal.h"

namespace furnituretest {
namespace {

using tt::furnitureType;
using tt::SceneNameType;

std::shared_ptr<eng::Sprite> box(int w, int h) {
    return eng::Sprite::create(eng::Texture::create(w, h, eng::Color::white),
                               eng::Rect(0, 0, static_cast<float>(w), static_cast<float>(h)));
}

TEST(Outline, FollowsTheUnionOfTwoSpritesWithItsMargin) {
    FurnitureWorld w;
    w.goIn(SceneNameType::Floor1);
    eng::GameObject* object = w.world().create("two", w.find("Floor1"));
    object->transform()->setPosition({1, 1, 0});
    tt::Furniture* piece = object->addComponent<tt::Furniture>();
    piece->furnitureType = furnitureType::bedroom_sea_01;
    // A 1 x 1 sprite at the piece and a 2 x 0.5 one to its upper right.
    auto* a = w.world().create("A", object)->addComponent<eng::SpriteRenderer>();
    a->setSprite(box(100, 100));
    auto* b = w.world().create("B", object)->addComponent<eng::SpriteRenderer>();
    b->setSprite(box(200, 50));
    b->transform()->setLocalPosition({1.5f, 1.25f, 0});
    tt::CreateTexture* builder = object->addComponent<tt::CreateTexture>();
    builder->Init();
    builder->CreateBorder();
    ASSERT_TRUE(piece->border);
    // Union: x 0.5 .. 3.5, y 0.5 .. 2.5 in the world.
    const auto& texture = piece->border->sprite()->texture();
    EXPECT_EQ(texture->width(), 340);
    EXPECT_EQ(texture->height(), 240);
    EXPECT_NEAR(piece->border->transform()->position().x, 2.0f, 1e-4);
    EXPECT_NEAR(piece->border->transform()->position().y, 1.5f, 1e-4);
    EXPECT_EQ(piece->border->sortingOrder(), -20);
    // A line just outside the sprites, nothing inside them or in the empty corner of the union.
    auto alpha = [&](int x, int y) { return texture->getPixel(x, y).a; };
    EXPECT_GT(alpha(18, 60), 0.5f) << "left of sprite A";
    EXPECT_EQ(alpha(70, 70), 0.0f) << "inside A";
    EXPECT_EQ(alpha(250, 195), 0.0f) << "inside B";
    EXPECT_GT(alpha(250, 165), 0.5f) << "under B";
    EXPECT_EQ(alpha(60, 220), 0.0f) << "the union's empty corner, far from both";
}

TEST(Outline, OneBuildPerTypeOwnedByTheTemplateFreedInTheLobbyAndBuiltAgain) {
    FurnitureWorld w;
    w.store(SceneNameType::Floor1, {FurnitureWorld::bedAt(furnitureType::bedroom_ins_01, {-4, -2, 0}),
                                    FurnitureWorld::bedAt(furnitureType::bedroom_ins_01, {3, -2, 0})});
    w.goIn(SceneNameType::Floor1);
    std::vector<tt::Furniture*> beds = w.pieces(SceneNameType::Floor1);
    ASSERT_EQ(beds.size(), 2u);
    ASSERT_TRUE(beds[0]->border && beds[1]->border);
    std::weak_ptr<eng::Texture> built = beds[0]->border->sprite()->texture();
    EXPECT_EQ(built.lock()->width(), 240) << "2 x 1 units and the margins";
    EXPECT_EQ(built.lock()->height(), 140);
    EXPECT_EQ(beds[1]->border->sprite()->texture(), built.lock()) << "the second piece copies the first's";
    EXPECT_EQ(beds[0]->createTexture->tmp.lock(), built.lock());
    w.goBack();
    EXPECT_TRUE(built.expired()) << "freed once, with the template and the copies";
    EXPECT_FALSE(tt::FurnitureGlobal::Instance()->furnitureBorder.count(furnitureType::bedroom_ins_01));
    w.goIn(SceneNameType::Floor1);
    ASSERT_TRUE(beds[0]->border && beds[1]->border);
    EXPECT_NE(beds[0]->border->sprite()->texture(), nullptr);
    EXPECT_EQ(beds[0]->border->sprite()->texture(), beds[1]->border->sprite()->texture());
    EXPECT_FALSE(beds[0]->border->gameObject()->activeSelf()) << "hidden outside editing";
}

}  // namespace
}  // namespace furnituretest
