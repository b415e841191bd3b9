// The panel's gadget goods: the candy that crowns its eater and the squeaky toy.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "GadgetsWorld.h"
#include "engine/assets/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "game/furniture/props/gadgets/Food_HeadEffect.h"
#include "game/furniture/props/gadgets/PlaySound_ToysFDown.h"
#include "game/play/characters/Character.h"
#include "game/play/characters/SetClothes.h"
#include "game/play/input/DragMoveCam.h"
#include "game/play/vessels/Vessel.h"

namespace gadgetstest {
namespace {

class PanelGadgetsTest : public ::testing::Test {
protected:
    // A character whose "Head" (with two children already) is at (0, 2) and whose mouth is a
    // vessel under the head.
    tt::Character* character(const std::string& name, bool head = true) {
        eng::GameObject* object = w.create(name, {0, 0, 0});
        object->addComponent<eng::SortingGroup>();
        object->addComponent<eng::BoxCollider>()->setSize({1, 2, 1});
        object->addComponent<tt::DragMoveCam>();
        object->addComponent<tt::SetClothes>();
        eng::GameObject* parent = object;
        if (head) {
            parent = w.create("Head", {0, 2, 0}, object);
            w.create("Face", {0, 2, 0}, parent);
            w.create("Hair", {0, 2.2f, 0}, parent);
        }
        mouth = w.create("Mouth", {0, 1.8f, 0}, parent)->addComponent<tt::Vessel>();
        for (const char* part : {"Body", "LArm", "RArm", "LLeg", "RLeg", "Sit_Banshi"})
            w.create(part, {0, 0, 0}, object);
        // Added after the parts, so whatever the component looks up by name from here on is
        // already in place.
        auto* c = object->addComponent<tt::Character>();
        c->Reset();
        w.step();
        return c;
    }

    // The effect is a template built in memory from JSON that holds just a name. That name,
    // "Crown", is what crowns() searches for, so the two have to stay the same.
    tt::Food_HeadEffect* candy() {
        eng::GameObject* o = w.create("Candy", {3, 0, 0});
        o->addComponent<eng::SpriteRenderer>();
        o->addComponent<eng::BoxCollider>()->setSize({0.4f, 0.4f, 1});
        auto* food = o->addComponent<tt::Food_HeadEffect>();
        food->effect =
            std::make_shared<eng::Template>(nlohmann::json{{"name", "Crown"}}, "Crown.prefab.json");
        food->effect->setResourcePath("Effect/Crown");
        w.step();
        return food;
    }

    // Looks at the direct children of "Head" and skips the inactive ones, so a crown that has been
    // switched off does not count. A character without a head gives an empty list.
    std::vector<eng::Transform*> crowns(tt::Character* c) {
        std::vector<eng::Transform*> out;
        eng::Transform* head = c->transform()->find("Head");
        for (int i = 0; head && i < head->childCount(); ++i)
            if (eng::Transform* ch = head->child(i);
                ch->gameObject()->name() == "Crown" && ch->gameObject()->activeSelf())
                out.push_back(ch);
        return out;
    }

    GadgetsWorld w;
    tt::Vessel* mouth = nullptr;
};

TEST_F(PanelGadgetsTest, TheCandyCrownsItsEaterHalfASecondLater) {
    tt::Character* c = character("songshu");
    tt::Food_HeadEffect* food = candy();
    food->EatFoodCall(mouth);
    eng::destroy(food->gameObject());  // eaten: the food goes before the effect comes
    // 0.45 s and then 0.55 s bracket the half second, so the crown must come neither early nor
    // much late, and the destroyed candy must not take the pending effect with it.
    w.stepSeconds(0.45);
    EXPECT_TRUE(crowns(c).empty());
    w.stepSeconds(0.1);
    const auto shown = crowns(c);
    ASSERT_EQ(shown.size(), 1u);
    eng::Transform* head = c->transform()->find("Head");
    EXPECT_EQ(shown[0]->parent(), head);
    // Face and Hair are children 0 and 1, so the crown has to be appended as child 2.
    EXPECT_EQ(head->child(2), shown[0]);
    // The head is at y 2, so the crown sits 0.1 below the head's own origin.
    EXPECT_NEAR(shown[0]->position().y, 1.9f, 1e-4f);
    EXPECT_NEAR(shown[0]->position().x, 0.0f, 1e-4f);
}

TEST_F(PanelGadgetsTest, TwoCandiesLeaveOneCrown) {
    tt::Character* c = character("songshu");
    candy()->EatFoodCall(mouth);
    // 0.6 s is long enough for the first crown to appear, so the second candy meets an eater who
    // is already crowned.
    w.stepSeconds(0.6);
    candy()->EatFoodCall(mouth);
    w.stepSeconds(0.6);
    EXPECT_EQ(crowns(c).size(), 1u);
}

TEST_F(PanelGadgetsTest, NoCrownForAnEaterGoneOrHeadless) {
    tt::Character* gone = character("songshu");
    candy()->EatFoodCall(mouth);
    w.stepSeconds(0.2);
    // The eater goes 0.2 s into the wait, and the next 0.5 s carries the clock past the moment
    // when the crown was due.
    eng::destroy(gone->gameObject());
    w.stepSeconds(0.5);  // nothing to crown, nothing to crash

    // This call also moves `mouth` to the headless character, so the candy below is fed to it and
    // not to the destroyed one.
    tt::Character* headless = character("yang", false);
    candy()->EatFoodCall(mouth);
    w.stepSeconds(0.6);
    EXPECT_TRUE(crowns(headless).empty());

    // A mouth with no character above it, and no template.
    eng::GameObject* loose = w.create("LooseMouth", {5, 0, 0});
    candy()->EatFoodCall(loose->addComponent<tt::Vessel>());
    tt::Food_HeadEffect* bare = candy();
    bare->effect = nullptr;
    bare->EatFoodCall(mouth);
    w.stepSeconds(0.6);
}

TEST_F(PanelGadgetsTest, TheSqueakyToyRestartsItsSoundRatherThanDoublingIt) {
    eng::GameObject* o = w.create("Duck", {0, 0, 0});
    o->addComponent<eng::SpriteRenderer>();
    o->addComponent<eng::BoxCollider>()->setSize({0.6f, 0.6f, 1});
    o->addComponent<tt::DragMoveCam>();
    auto* duck = o->addComponent<tt::PlaySound_ToysFDown>();
    duck->Reset();
    duck->soundType = tt::SoundType::fatiaoDuck;
    w.step();
    duck->MouseDown();
    // A copy, because the second press puts another sound into sourceItem, and the first one must
    // still be asked whether it stopped.
    const tt::PlayingSound first = duck->sourceItem;
    EXPECT_TRUE(first.isPlaying());
    duck->MouseUp();
    // The second press comes while the first sound may still be running: the old one has to end
    // and a new one has to play, never both.
    duck->MouseDown();
    EXPECT_FALSE(first.isPlaying());
    EXPECT_TRUE(duck->sourceItem.isPlaying());
    // And it is lifted like any toy.
    EXPECT_TRUE(duck->canMove);
    duck->MouseUp();
    // With no sound chosen, a press must leave sourceItem empty and not holding the sound of the
    // press before.
    duck->soundType = tt::SoundType::none;
    duck->MouseDown();
    EXPECT_FALSE(duck->sourceItem);
}

}  // namespace
}  // namespace gadgetstest
