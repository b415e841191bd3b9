// Copying live UI objects (what a list does with its item template): the copy keeps each
// element's settings, a filled image's kind included.
#include <gtest/gtest.h>

#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"

using namespace eng;

TEST(UiClone, ALiveImageIsCopiedWithItsKindAndFill) {
    TestWorld world;
    GameObject* tpl = world.create("Tile");
    tpl->addComponent<RectTransform>()->setSizeDelta({84, 84});
    auto* image = tpl->addComponent<UIImage>();
    image->setType(UIImage::Type::Filled);
    image->setFillAmount(0.25f);
    tpl->addComponent<Button>();
    GameObject* copy = instantiate(*tpl);
    ASSERT_NE(copy, nullptr);
    const auto* copied = copy->getComponent<UIImage>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->type(), UIImage::Type::Filled);
    EXPECT_FLOAT_EQ(copied->fillAmount(), 0.25f);
    EXPECT_NE(copy->getComponent<Button>(), nullptr);
    EXPECT_EQ(copy->getComponent<RectTransform>()->sizeDelta(), Vector2(84, 84));
}
