// The furniture button: where it shows, what opening and closing raise and in which order, the
// presses it ignores while the panel slides, and the room's characters and back button meanwhile.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FurnitureWorld.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SortingGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/shell/MyUI.h"
#include "game/furniture/panel/Banshi_Furniture.h"
#include "game/furniture/placement/FurnitureGlobal.h"
#include "game/play/characters/Character.h"
#include "game/play/input/DragMoveCam.h"
#include "game/play/input/TouchFrame.h"

namespace furnituretest {
namespace {

using tt::SceneNameType;

// Follows one visit from the lobby to a floor and back, since the button must also vanish again on
// leaving.
TEST(FurnitureButton, ShowsOnTheFloorsOnly) {
    FurnitureWorld w;
    tt::Banshi_Furniture* panel = tt::Banshi_Furniture::Instance();
    EXPECT_FALSE(panel->furniture_Btn->gameObject()->activeSelf()) << "the lobby";
    w.goIn(SceneNameType::Floor1);
    EXPECT_TRUE(panel->furniture_Btn->gameObject()->activeSelf());
    w.goBack();
    EXPECT_FALSE(panel->furniture_Btn->gameObject()->activeSelf());
}

// Goes through one full cycle of opening and closing in a single world. The waits build on one
// another, so a changed duration in one place moves the checks that follow it.
TEST(FurnitureButton, OpensAndClosesEditingInItsOrderAndIgnoresPressesWhileItSlides) {
    FurnitureWorld w;
    w.store(SceneNameType::Floor1, {FurnitureWorld::bedAt(tt::furnitureType::bedroom_ins_01, {-3, -2, 0})});
    w.goIn(SceneNameType::Floor1);
    eng::GameObject* object = w.world().create("mao", w.find("Floor1"));
    object->addComponent<eng::SortingGroup>();
    object->addComponent<eng::BoxCollider>()->setSize({0.6f, 1, 1});
    object->addComponent<tt::DragMoveCam>();
    tt::Character* mao = object->addComponent<tt::Character>();
    // Six units to the right of the bed, so the finger put down here lands on the character and
    // not on the furniture.
    object->transform()->setPosition({3, -2, 0});
    w.step();
    // A finger holds the character when the panel opens.
    w.fingerDown(0, {3, -2, 0});
    w.step();
    // Makes sure the character really is held; otherwise the later check that it let go would pass
    // without proving anything.
    ASSERT_GE(mao->FingerID, 0);

    tt::FurnitureGlobal* global = tt::FurnitureGlobal::Instance();
    tt::Banshi_Furniture* panel = tt::Banshi_Furniture::Instance();
    std::vector<std::string> events;
    // Each notice records the editing flag as it is at that moment, so the list shows the order of
    // the notices and also whether the flag changed before or after them.
    auto opened = global->onOpenCloseFurnitureBanshi.subscribe([&](const bool& open) {
        events.push_back(std::string(open ? "open" : "closed") +
                         (global->isEditingFurniture ? " editing" : ""));
    });
    auto clicked = global->onCloseFurnitureBanshiClick.subscribe([&] {
        events.push_back(std::string("close click") + (global->isEditingFurniture ? " editing" : ""));
    });

    panel->Furniture_BtnClick();
    // The entry has no " editing" although the flag is true on the next line: listeners run first
    // and the flag follows within the same call.
    EXPECT_EQ(events, (std::vector<std::string>{"open"})) << "raised before editing is set";
    EXPECT_TRUE(global->isEditingFurniture);
    EXPECT_FALSE(object->activeSelf()) << "the room's characters vanish";
    EXPECT_LT(mao->FingerID, 0) << "and let go of their finger";
    EXPECT_EQ(tt::TouchFrame::Instance()->fingerCount, 0);
    tt::Back_Btn* back = tt::MyUI::Instance()->backBtn.get();
    EXPECT_FALSE(back->backBtn->interactable());
    tt::Furniture* bed = w.piece(SceneNameType::Floor1, tt::furnitureType::bedroom_ins_01);
    EXPECT_TRUE(bed->border->gameObject()->activeSelf());

    // The tab strip slides for 0.5 s after 0.3 s: until then the button does nothing.
    w.seconds(0.7);
    // At 0.7 s the slide, which ends at 0.3 + 0.5 = 0.8 s, is still running, so this press must
    // not close the panel. The further 0.15 s leads to 0.85 s, when a press counts again.
    panel->Furniture_BtnClick();
    EXPECT_TRUE(global->isEditingFurniture) << "still sliding";
    w.seconds(0.15);
    w.fingerUp(0);
    w.step();
    // While editing, the back button rests at 110; after closing it returns to -78, checked at the
    // end.
    EXPECT_FLOAT_EQ(back->gameObject()->getComponent<eng::RectTransform>()->anchoredPosition().y, 110.0f);

    panel->Furniture_BtnClick();
    // Closing works the other way round from opening: the flag is already cleared when the click
    // notice goes out.
    EXPECT_EQ(events, (std::vector<std::string>{"open", "close click"})) << "editing ends before the click";
    EXPECT_FALSE(global->isEditingFurniture);
    EXPECT_TRUE(object->activeSelf());
    EXPECT_TRUE(back->backBtn->interactable());
    EXPECT_FALSE(bed->border->gameObject()->activeSelf());
    // Outside editing the piece loses its border and its collider is switched off.
    EXPECT_FALSE(bed->this_Coll()->enabled());
    // The panel's own close notice comes when the tab strip is gone, 0.6 s later.
    w.seconds(0.55);
    // At 0.55 s the last notice must still be missing, and at 0.65 s it must be there, which
    // brackets the 0.6 s from both sides.
    EXPECT_EQ(events.size(), 2u);
    w.seconds(0.1);
    EXPECT_EQ(events, (std::vector<std::string>{"open", "close click", "closed"}));
    w.seconds(0.5);
    EXPECT_FLOAT_EQ(back->gameObject()->getComponent<eng::RectTransform>()->anchoredPosition().y, -78.0f)
        << "the back button is back where the layout has it";
}

}  // namespace
}  // namespace furnituretest
