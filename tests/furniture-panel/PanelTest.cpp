// The decoration panel: its states and slides on the clock, the order of its events, the pages'
// blocks per floor, the tabs, the help carousel, and the characters and back button meanwhile.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FurnitureWorld.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SortingGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/shell/MyUI.h"
#include "game/furniture/panel/BanshiTitle_Furniture.h"
#include "game/furniture/panel/Banshi_Furniture.h"
#include "game/furniture/panel/Banshi_Furniture_Content.h"
#include "game/furniture/panel/FurnitureHintPanel.h"
#include "game/furniture/placement/FurnitureGlobal.h"
#include "game/play/characters/Character.h"
#include "game/play/input/DragMoveCam.h"
#include "game/play/input/TouchFrame.h"

namespace furnituretest {
namespace {

using tt::BanshiPanelShowType;
using tt::SceneNameType;

float anchoredX(const eng::Handle<eng::RectTransform>& rect) {
    return rect->anchoredPosition().x;
}
// The component is looked up on each call and used unchecked, so the object passed in must carry a
// RectTransform.
float anchoredY(eng::GameObject* object) {
    return object->getComponent<eng::RectTransform>()->anchoredPosition().y;
}

// Calls the button handlers directly and walks hide, show, halfShow, hide. The state changes
// inside the click itself while the slides need time, so each state is checked before the clock
// moves and each position after it.
TEST(DecorationPanel, SlidesThroughItsStatesOnTheClock) {
    FurnitureWorld w;
    w.goIn(SceneNameType::Floor1);
    tt::Banshi_Furniture* panel = tt::Banshi_Furniture::Instance();
    tt::FurnitureHintPanel* hint = tt::FurnitureHintPanel::Instance();
    eng::GameObject* back = tt::MyUI::Instance()->backBtn->gameObject();
    EXPECT_EQ(panel->banshiPanel_showType, BanshiPanelShowType::hide);
    // 640 and 250 are the resting places out of view. The item panel must be back at 250 after the
    // last close, and the tab strip is back at 640 as soon as the panel is half shown.
    EXPECT_FLOAT_EQ(anchoredX(panel->furnitureTitlePanel_RectTf), 640);
    EXPECT_FLOAT_EQ(anchoredX(panel->furnitureBanshiPanel_RectTf), 250);
    EXPECT_FALSE(hint->furnitureHintBtn->gameObject()->activeSelf());

    // The arrow does nothing while the panel is hidden.
    panel->BanOpenClose_BtnClick();
    EXPECT_EQ(panel->banshiPanel_showType, BanshiPanelShowType::hide);

    panel->Furniture_BtnClick();
    EXPECT_EQ(panel->banshiPanel_showType, BanshiPanelShowType::show);
    // Both flags drop within the click that starts the slide, so a second tap cannot start another
    // slide over the running one.
    EXPECT_FALSE(panel->furniture_Btn_CanClick);
    EXPECT_FALSE(panel->banOpenClose_Btn_CanClick);
    w.seconds(0.3);
    EXPECT_FLOAT_EQ(anchoredX(panel->furnitureTitlePanel_RectTf), 640) << "the tab strip waits 0.3 s";
    // 0.3 + 0.22 puts the clock at 0.52 s: past the end of the item panel's 0.5 s slide, but well
    // before the tab strip lands at 0.8 s.
    w.seconds(0.22);
    EXPECT_FLOAT_EQ(anchoredX(panel->furnitureBanshiPanel_RectTf), -223);
    EXPECT_TRUE(panel->banOpenClose_Btn_CanClick) << "the item panel is in after 0.5 s";
    // The back button leaves upward from -78 to 110, and the help button below stands at the same
    // -78 while the panel is open.
    EXPECT_FLOAT_EQ(anchoredY(back), 110) << "the back button is off screen after 0.4 s";
    EXPECT_TRUE(hint->furnitureHintBtn->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(anchoredY(hint->furnitureHintBtn->gameObject()), -78);
    // Both buttons wait for the tab strip (0.8 s in all).
    panel->BanOpenClose_BtnClick();
    // At 0.52 s neither click may count. An accepted arrow click would have left halfShow, and an
    // accepted furniture click would have left hide, so a state still at show proves that both
    // were ignored.
    panel->Furniture_BtnClick();
    EXPECT_EQ(panel->banshiPanel_showType, BanshiPanelShowType::show);
    // 0.52 + 0.3 = 0.82 s, just past the 0.8 s the strip needs. The arrow click that follows is
    // accepted only because this wait is long enough.
    w.seconds(0.3);
    EXPECT_FLOAT_EQ(anchoredX(panel->furnitureTitlePanel_RectTf), 0);

    // Folded with the arrow: half shown, the tab strip away, the arrow turned.
    panel->BanOpenClose_BtnClick();
    EXPECT_EQ(panel->banshiPanel_showType, BanshiPanelShowType::halfShow);
    w.seconds(0.65);
    // 147 lies between the shown place (-223) and the hidden one (250), so a part of the item
    // panel stays in view.
    EXPECT_FLOAT_EQ(anchoredX(panel->furnitureBanshiPanel_RectTf), 147);
    EXPECT_FLOAT_EQ(anchoredX(panel->furnitureTitlePanel_RectTf), 640);
    // A half turn can be read back as 180 or as -180 degrees, so the sign is dropped before
    // comparing.
    EXPECT_NEAR(std::fabs(panel->arrowTf->localEulerAngles().z), 180, 0.5);

    // Closing from half shown hides everything and turns the arrow back.
    panel->Furniture_BtnClick();
    EXPECT_EQ(panel->banshiPanel_showType, BanshiPanelShowType::hide);
    // Editing ends with the click, while the panel still has its whole slide out ahead of it.
    EXPECT_FALSE(tt::FurnitureGlobal::Instance()->isEditingFurniture);
    w.seconds(0.7);
    EXPECT_FLOAT_EQ(anchoredX(panel->furnitureBanshiPanel_RectTf), 250);
    EXPECT_FLOAT_EQ(anchoredY(back), -78);
    EXPECT_NEAR(panel->arrowTf->localEulerAngles().z, 0, 0.5);
    EXPECT_FALSE(hint->furnitureHintBtn->gameObject()->activeSelf());
}

// Each handler writes down its event together with the editing flag as it stood at that moment. A
// bare "open" therefore means the flag was not yet set when the event was raised, and a bare
// "close click" means it was already cleared.
TEST(DecorationPanel, RaisesOpenBeforeEditingAndClearsEditingBeforeTheCloseClick) {
    FurnitureWorld w;
    w.goIn(SceneNameType::Floor1);
    tt::FurnitureGlobal* global = tt::FurnitureGlobal::Instance();
    std::vector<std::string> events;
    // The handler captures the list by reference. Both subscriptions are declared after the list,
    // so they are destroyed before it when the test ends.
    auto opened = global->onOpenCloseFurnitureBanshi.subscribe([&](const bool& open) {
        events.push_back(std::string(open ? "open" : "closed") +
                         (global->isEditingFurniture ? " editing" : ""));
    });
    auto clicked = global->onCloseFurnitureBanshiClick.subscribe([&] {
        events.push_back(std::string("close click") + (global->isEditingFurniture ? " editing" : ""));
    });
    w.pressFurnitureButton();
    // This click must be accepted as a close, so the helper above has to return only when the
    // button takes clicks again.
    tt::Banshi_Furniture::Instance()->Furniture_BtnClick();
    EXPECT_EQ(events, (std::vector<std::string>{"open", "close click"}));
    // 0.58 s and then 0.04 s more bracket the 0.6 s delay: nothing new at 0.58, the third event by
    // 0.62.
    w.seconds(0.58);
    EXPECT_EQ(events.size(), 2u) << "the closed event comes 0.6 s later";
    w.seconds(0.04);
    EXPECT_EQ(events, (std::vector<std::string>{"open", "close click", "closed"}));
}

// A character held by a finger has to be released by the opening itself, because the finger stays
// on the screen while the character is switched off.
TEST(DecorationPanel, OpeningLetsGoOfAHeldCharacterAndCountsItsFingerOff) {
    FurnitureWorld w;
    w.goIn(SceneNameType::Floor1);
    eng::GameObject* object = w.world().create("mao", w.find("Floor1"));
    object->addComponent<eng::SortingGroup>();
    object->addComponent<eng::BoxCollider>()->setSize({0.6f, 1, 1});
    object->addComponent<tt::DragMoveCam>();
    tt::Character* mao = object->addComponent<tt::Character>();
    object->transform()->setPosition({3, -2, 0});
    w.step();
    // The finger goes down at the character's own position, so the following step turns the touch
    // into a hold.
    w.fingerDown(0, {3, -2, 0});
    w.step();
    // These two are asserts because without a real hold the checks after the opening would pass
    // without testing anything.
    ASSERT_GE(mao->FingerID, 0);
    ASSERT_EQ(tt::TouchFrame::Instance()->fingerCount, 1);
    tt::Banshi_Furniture::Instance()->Furniture_BtnClick();
    EXPECT_FALSE(object->activeSelf());
    EXPECT_LT(mao->FingerID, 0);
    // The finger has not been lifted yet, so the count can reach 0 only through the opening of the
    // panel.
    EXPECT_EQ(tt::TouchFrame::Instance()->fingerCount, 0);
    // 0.9 s outlasts the 0.8 s for which the furniture button ignores clicks, otherwise the close
    // below would be lost. The lift of the finger comes only now, long after it was counted off.
    w.seconds(0.9);
    w.fingerUp(0);
    w.step();
    tt::Banshi_Furniture::Instance()->Furniture_BtnClick();
    EXPECT_TRUE(object->activeSelf()) << "back with the close";
}

TEST(DecorationPanel, PagesShowTheFloorsBlockAboveTongAndNoneInTheLobby) {
    FurnitureWorld w;
    tt::Banshi_Furniture* panel = tt::Banshi_Furniture::Instance();
    tt::Banshi_Furniture_Content* page = panel->furnitureContent[0].get();
    eng::Transform* root = page->transform();
    // "tong"'s lowest item stands at -260 with a height of 120.
    EXPECT_FLOAT_EQ(page->tongHeight, 320);
    struct Case {
        SceneNameType floor;
        const char* block;
        float blockHeight;  // |lowest y| + half its height
    };
    // Three floors with two different block heights, so a fixed offset for "tong" could not
    // satisfy them all.
    const Case cases[] = {{SceneNameType::Floor1, "ins", 420},
                          {SceneNameType::Floor2, "royal", 120},
                          {SceneNameType::Floor4, "magic", 120}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.block);
        w.goIn(c.floor);
        // Exactly one of the six blocks may be active on a floor. "sea", "cute" and "tech" belong
        // to no case here and must stay off throughout.
        for (const char* name : {"ins", "royal", "sea", "magic", "cute", "tech"})
            EXPECT_EQ(root->find(name)->gameObject()->activeSelf(), std::string(name) == c.block) << name;
        // "tong" is moved below the floor's block with a gap of 70. On Floor1 that is -(420 + 70)
        // = -490, on Floor2 and Floor4 -(120 + 70) = -190.
        EXPECT_FLOAT_EQ(
            root->find("tong")->gameObject()->getComponent<eng::RectTransform>()->anchoredPosition().y,
            -(c.blockHeight + 70));
        // The page must be tall enough to scroll over both blocks: 420 + 320 + 40 = 780 on Floor1,
        // and 120 + 320 + 40 = 480 on the other two.
        EXPECT_FLOAT_EQ(page->tfRect->rect().height, c.blockHeight + 320 + 40);
        // Going back between the cases also proves that the block of one floor is gone before the
        // next floor shows its own.
        w.goBack();
        for (const char* name : {"ins", "royal", "sea", "magic", "cute", "tech"})
            EXPECT_FALSE(root->find(name)->gameObject()->activeSelf()) << "the lobby: " << name;
        EXPECT_FALSE(panel->furniture_Btn->gameObject()->activeSelf());
    }
}

TEST(DecorationPanel, OnlyTheChildsTabSwitchMarksTheFloorAndTheChosenTabPulses) {
    FurnitureWorld w;
    w.goIn(SceneNameType::Floor1);
    tt::Banshi_Furniture* panel = tt::Banshi_Furniture::Instance();
    // The tab component sits on the same object as the tab strip's rectangle, so it is reached
    // through that.
    tt::BanshiTitle_Furniture* tabs =
        panel->furnitureTitlePanel_RectTf->gameObject()->getComponent<tt::BanshiTitle_Furniture>();
    tt::FurnitureSceneGlobal* registry = w.registry(SceneNameType::Floor1);
    w.pressFurnitureButton();
    // The flag stands for a tab change made by the player. Showing page 0 at the start must not
    // set it, nor may a click on the tab that is already chosen.
    EXPECT_FALSE(registry->isSwitchFurnTitle) << "the first page shows at start without a switch";
    EXPECT_TRUE(panel->furnitureContent[0]->gameObject()->activeSelf());
    tabs->titleButtons[0]->onClick.invoke();
    EXPECT_FALSE(registry->isSwitchFurnTitle) << "the shown tab again is no switch";
    tabs->titleButtons[1]->onClick.invoke();
    EXPECT_TRUE(registry->isSwitchFurnTitle);
    EXPECT_EQ(tabs->lastCLickIndex, 1);
    EXPECT_FALSE(panel->furnitureContent[0]->gameObject()->activeSelf());
    EXPECT_TRUE(panel->furnitureContent[1]->gameObject()->activeSelf());
    // The scroll view has to be handed the new page's rectangle, or dragging would go on moving
    // the hidden page.
    EXPECT_EQ(panel->banshiScrollRect->content.get(),
              panel->furnitureContent[1]->gameObject()->getComponent<eng::RectTransform>());
    // The pulse is sampled at its turning point, 0.5 s in at 1.25, and again at 1 s, when it is
    // back at 1.
    w.seconds(0.5);
    EXPECT_NEAR(tabs->titleButtons[1]->transform()->localScale().x, 1.25f, 1e-3);
    w.seconds(0.5);
    EXPECT_NEAR(tabs->titleButtons[1]->transform()->localScale().x, 1.0f, 1e-3) << "and back: a yoyo";
    EXPECT_NEAR(tabs->titleButtons[0]->transform()->localScale().x, 1.0f, 1e-3);
}

TEST(DecorationPanel, HelpCarouselWrapsBothWays) {
    FurnitureWorld w;
    w.goIn(SceneNameType::Floor1);
    tt::FurnitureHintPanel* hint = tt::FurnitureHintPanel::Instance();
    // The steps below index this list up to 2, so another size has to end the test here.
    ASSERT_EQ(hint->hintSprs.size(), 3u);
    hint->furnitureHintBtn->onClick.invoke();
    w.seconds(0.4);
    EXPECT_TRUE(hint->panel->activeSelf());
    EXPECT_FLOAT_EQ(hint->panel->transform()->localScale().x, 1);
    struct Step {
        eng::Handle<eng::Button> button;
        int index;
    };
    // From index 0 of three pictures: left wraps to 2, left again gives 1, right gives 2, and
    // right wraps to 0. Both ends are crossed once.
    const Step steps[] = {{hint->leftBtn, 2}, {hint->leftBtn, 1}, {hint->rightBtn, 2}, {hint->rightBtn, 0}};
    for (const Step& s : steps) {
        s.button->onClick.invoke();
        EXPECT_EQ(hint->nowIndex, s.index);
        EXPECT_EQ(hint->hintImg->sprite(), hint->hintSprs[static_cast<std::size_t>(s.index)]);
    }
    // A click on the mask closes the help. The panel and the mask are checked after 0.4 s, the
    // same wait as for the opening.
    hint->maskBtn->onClick.invoke();
    w.seconds(0.4);
    EXPECT_FALSE(hint->panel->activeSelf());
    EXPECT_FALSE(hint->maskBtn->gameObject()->activeSelf());
    EXPECT_EQ(hint->nowIndex, 0) << "kept for the next opening";
}

TEST(DecorationPanel, AFloorSwitchWhileEditingClosesThePanelFirst) {
    FurnitureWorld w;
    w.goIn(SceneNameType::Floor1);
    int closeClicks = 0;
    // Subscribed before the panel opens, so a close raised too early would be counted as well and
    // make the total wrong.
    auto clicked =
        tt::FurnitureGlobal::Instance()->onCloseFurnitureBanshiClick.subscribe([&] { ++closeClicks; });
    w.pressFurnitureButton();
    w.goIn(SceneNameType::Floor2);
    // The floor change has to run the close exactly once, with the same results as a click on the
    // button: event raised, editing off, state hide.
    EXPECT_EQ(closeClicks, 1);
    EXPECT_FALSE(tt::FurnitureGlobal::Instance()->isEditingFurniture);
    EXPECT_EQ(tt::Banshi_Furniture::Instance()->banshiPanel_showType, BanshiPanelShowType::hide);
}

}  // namespace
}  // namespace furnituretest
