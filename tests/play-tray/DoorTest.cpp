// The door that takes characters: a character dropped into its doorway switches the scene going in,
// waits in the tray from half a second after the switch, and stands at the arrival point for the
// room it left, draggable. Without an arrival point for that room it stays whole in the tray; the
// placeholders it had there are used up; a second character let go over the door during the
// switch starts no second one; a door without its scene or an item that is no character switches
// nothing.
#include <gtest/gtest.h>

#include "TrayWorld.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/framework/core/MyEvent.h"
#include "game/framework/shell/DontDestory.h"
#include "game/framework/shell/DoorType.h"
#include "game/framework/shell/MyGlobal.h"
#include "game/play/characters/tray/CharacterPoint.h"
#include "game/play/characters/tray/DragInDoor.h"
#include "game/play/goods/Toys.h"
#include "game/play/input/TouchFrame.h"

using namespace tt;
using nlohmann::json;
using traytest::TrayWorld;

namespace {

constexpr float kEps = 1e-3f;
// Inside the door's collider: with the door at (8, -3.6), a size of 1.5 x 2.7 and an offset of
// 1.35, it covers x 7.25 to 8.75 and y -3.6 to -0.9.
const eng::Vector3 kDoorway{8, -2.5f, -10};
// Far from the doorway and from both characters' starting places, so a character that merely
// stayed put cannot pass the arrival checks.
const eng::Vector3 kArrival{-6, -3.6f, 0};

// A null `next` leaves out the `DoorType` component, which gives a door that takes items but has
// no scene to switch to.
json door(const char* next) {
    json d = {{"name", "Door"},
              {"position", {8, -3.6, 0}},
              {"components",
               {{{"type", "BoxCollider2D"}, {"size", {1.5, 2.7}}, {"offset", {0, 1.35}}},
                {{"type", "DragInDoor"}, {"Mytitle", "door"}, {"onlyInclude", true}, {"putInEase", 0}}}}};
    if (next) d["components"].push_back({{"type", "DoorType"}, {"nextSceneNameType", next}});
    return d;
}

// `from` lists the rooms this point receives characters from. The order of 7 is there to be
// recognised on the character after it arrives.
json arrival(std::vector<std::string> from) {
    return {{"name", "Arrival"},
            {"position", {kArrival.x, kArrival.y, kArrival.z}},
            {"components",
             {{{"type", "CharacterThroughDoorPoint"}, {"lastSceneName", from}, {"sortingOrder", 7}}}}};
}

// Floor1 with a door to `next` and two characters, Floor2 arriving from Floor1, Floor3 from Floor2.
std::function<void(json&)> building(const char* next = "Floor2") {
    // The lambda keeps the pointer, not a copy of the text, so `next` must outlive the world's
    // set-up; the string literals passed here do.
    return [next](json& data) {
        TrayWorld::addTo(data, SceneNameType::Floor1, door(next));
        TrayWorld::addTo(data, SceneNameType::Floor1, TrayWorld::roomCharacter("mao", {0, -3.6f, 0}));
        TrayWorld::addTo(data, SceneNameType::Floor1, TrayWorld::roomCharacter("lu", {-4, -3.6f, 0}));
        TrayWorld::addTo(data, SceneNameType::Floor2, arrival({"Floor1"}));
        TrayWorld::addTo(data, SceneNameType::Floor3, arrival({"Floor2"}));
    };
}

DragInDoor* doorOf(TrayWorld& w) {
    return w.find("Floor1/Door")->getComponent<DragInDoor>();
}

// The parent is used without a null check, so the character must have one.
bool inStrip(Character* c) {
    return c->transform()->parent()->gameObject()->name() == "ScrollRange";
}

}  // namespace

// Follows one passage along its clock: the drop starts the switch at once, the character enters
// the tray between 0.46 and 0.52 seconds, and by about 3.1 seconds it stands in the new room. The
// steps between the checks add up, so changing one wait shifts the later ones.
TEST(TrayDoor, ACharacterDroppedIntoTheDoorGoesThroughAndStandsAtTheArrivalPointDraggable) {
    TrayWorld w({TrayWorld::character("tuzi")}, building());
    Character* mao = w.chara("mao");
    Character* lu = w.chara("lu");
    w.carry(mao, kDoorway);
    EXPECT_EQ(mao->parentVessel.get(), doorOf(w));
    EXPECT_TRUE(mao->isThroughDoor);
    DontDestory* manager = DontDestory::Instance();
    EXPECT_TRUE(manager->IsSwitching());
    EXPECT_EQ(manager->nextSceneName, SceneNameType::Floor2);
    // The layer list holds the room that was left, not the one being entered.
    EXPECT_EQ(manager->sceneNameLayer, std::vector<SceneNameType>{SceneNameType::Floor1}) << "going in";

    // Just short of the half second; the next wait brings the total to 0.52, just past it.
    // Together they pin the moment down from both sides.
    w.seconds(0.46);
    EXPECT_FALSE(inStrip(mao));
    w.seconds(0.06);
    EXPECT_TRUE(inStrip(mao)) << "in the tray half a second after the switch call";
    EXPECT_EQ(doorOf(w)->itemCount, 0) << "the door no longer counts the character it passed";
    EXPECT_FALSE(mao->parentVessel);

    w.seconds(2.6);
    ASSERT_EQ(MyGlobal::Instance()->ActiveScene_Enum, SceneNameType::Floor2);
    EXPECT_FALSE(mao->isThroughDoor);
    EXPECT_EQ(mao->transform()->parent(), w.room(SceneNameType::Floor2)->transform());
    // Place, scale and order are checked together with the tray's switches below, because leaving
    // the strip has to undo the tray state as well as move the character.
    EXPECT_NEAR(mao->transform()->position().x, kArrival.x, kEps);
    EXPECT_NEAR(mao->transform()->position().y, kArrival.y, kEps);
    EXPECT_NEAR(mao->transform()->localScale().x, 1, kEps);
    EXPECT_EQ(mao->ThisSortingOrder(), 7);
    EXPECT_FALSE(mao->banshiChair->activeSelf());
    EXPECT_TRUE(mao->canMove);
    EXPECT_FALSE(mao->ignoreUI);
    EXPECT_EQ(w.stripOrder(), (std::vector<std::string>{"tuzi", "lu"}))
        << "the room's others went to the tray";
    EXPECT_TRUE(inStrip(lu));

    // A real carry shows that the character can be dragged, beyond what the `canMove` flag says.
    w.carry(mao, {-2, -1, 0});
    EXPECT_EQ(mao->parentVessel.get(), w.floorArea(SceneNameType::Floor2));
}

// Floor3's point lists Floor2, while mao comes from Floor1, so no point matches. The switch itself
// still finishes, and the character must be left in a full tray state rather than half taken out.
TEST(TrayDoor, WithoutAnArrivalPointForTheRoomLeftTheCharacterStaysWholeInTheTray) {
    eng::LogCapture log;
    TrayWorld w({TrayWorld::character("tuzi")}, building("Floor3"));  // Floor3 arrives from Floor2 only
    Character* mao = w.chara("mao");
    w.carry(mao, kDoorway);
    w.seconds(3.1);
    ASSERT_EQ(MyGlobal::Instance()->ActiveScene_Enum, SceneNameType::Floor3);
    EXPECT_TRUE(log.contains("no arrival point"));
    EXPECT_TRUE(inStrip(mao));
    EXPECT_TRUE(mao->banshiChair->activeSelf());
    EXPECT_TRUE(mao->ignoreUI);
    EXPECT_FALSE(mao->canMove);
    EXPECT_EQ(w.stripOrder(), (std::vector<std::string>{"tuzi", "mao", "lu"})) << "in x order, as it came in";
    // Expects 3.8, with one unit for each of the three waiting characters, so mao has to be part
    // of the layout's sum.
    EXPECT_NEAR(w.strip()->rect->rect().width, 3 * 1.0f + 0.8f, kEps)
        << "still counted in the strip's layout";
    w.seconds(0.3);
    // Being listed is not enough: after a short wait it must also stand at the place the strip
    // assigned to it.
    EXPECT_NEAR(mao->transform()->localPosition().x, mao->endPos.x, kEps);
}

// Runs once with the vessel counting the placeholder and once with a count of 0 already. Using up
// the placeholder takes one off but stops at zero: 1 becomes 0, and 0 stays 0 instead of turning
// to -1.
TEST(TrayDoor, ThePlaceholdersOfAnArrivingCharacterAreUsedUpAndTheirVesselsCountItNoMore) {
    for (int startCount : {1, 0}) {
        SCOPED_TRACE(testing::Message() << "the vessel counts " << startCount);
        TrayWorld w({}, building());
        Character* mao = w.chara("mao");
        // mao waits in the tray with a placeholder on Floor2's floor area.
        w.go(SceneNameType::Floor2, true);
        // Places mao on Floor2's floor area, so that going back to Floor1 packs it and leaves a
        // placeholder behind.
        mao->PutInScene({3, -1, 0}, nullptr);
        w.seconds(1.0);
        Vessel* area2 = w.floorArea(SceneNameType::Floor2);
        ASSERT_EQ(mao->parentVessel.get(), area2);
        w.go(SceneNameType::Floor1, false);
        ASSERT_EQ(MyGlobal::Instance()->characterPoints[SceneNameType::Floor2].size(), 1u);
        // Written by hand to set up both cases, whatever the count was after packing.
        area2->itemCount = startCount;

        // mao came back to Floor1 in the tray, so it has to be put into the room before it can be
        // carried to the door.
        mao->PutInScene({0, -1, 0}, nullptr);
        w.seconds(1.0);
        w.carry(mao, kDoorway);
        w.seconds(3.1);
        ASSERT_EQ(MyGlobal::Instance()->ActiveScene_Enum, SceneNameType::Floor2);
        EXPECT_NEAR(mao->transform()->position().x, kArrival.x, kEps);
        EXPECT_TRUE(MyGlobal::Instance()->characterPoints[SceneNameType::Floor2].empty());
        // The list is checked before this step and the placeholder objects after it, since they
        // may outlast their list entry until the step.
        w.step();
        EXPECT_TRUE(area2->gameObject()->getComponentsInChildren<CharacterPoint>(true).empty());
        EXPECT_EQ(area2->itemCount, std::max(startCount - 1, 0));
    }
}

// Two fingers' worth of characters reach the door, but just the first drop may switch. The forced
// release of lu happens over the doorway, so the door does receive it while the switch is running.
TEST(TrayDoor, ASecondHeldCharacterLetGoOverTheDoorDuringTheSwitchStartsNoSecondSwitch) {
    eng::LogCapture log;
    TrayWorld w({}, building());
    Character* mao = w.chara("mao");
    Character* lu = w.chara("lu");
    int overlays = 0;
    // Counts the starts of the loading overlay. `overlays` is declared first and so outlives the
    // subscription that refers to it.
    eng::Subscription counted = MyEvent::Instance()->startLoadingScene.subscribe([&overlays] { ++overlays; });
    // A finger holds lu over the doorway.
    w.in().touchDown(0, w.screenOf({-4, -2.6f, 0}));
    w.step();
    ASSERT_EQ(lu->FingerID, 0);
    // The finger took lu 1 above its origin, at -2.6 against -3.6, so the target is raised by the
    // same 1 to bring lu's origin to the doorway.
    w.in().touchMove(0, w.screenOf(kDoorway + eng::Vector3(0, 1, 0)));
    w.step(2);

    // This one call drops mao, starts the switch and with it lets lu go.
    w.carry(mao, kDoorway);
    EXPECT_EQ(lu->FingerID, -1) << "the switch let it go";
    // The door holds lu like any other item, yet lu is not marked as passing through.
    EXPECT_EQ(lu->parentVessel.get(), doorOf(w));
    EXPECT_FALSE(lu->isThroughDoor);
    EXPECT_TRUE(log.contains("while a switch runs"));
    EXPECT_EQ(overlays, 1);
    EXPECT_EQ(DontDestory::Instance()->sceneNameLayer.size(), 1u);
    // The real finger lifts after the forced release; this late touch up must not count as another
    // drop.
    w.in().touchUp(0, w.screenOf(kDoorway));
    w.seconds(3.1);
    EXPECT_EQ(overlays, 1);
    EXPECT_NEAR(mao->transform()->position().x, kArrival.x, kEps);
    // lu went to the tray with the room; its placeholder keeps it in the doorway of Floor1.
    EXPECT_TRUE(inStrip(lu));
    const auto& points = MyGlobal::Instance()->characterPoints[SceneNameType::Floor1];
    ASSERT_EQ(points.size(), 1u);
    // The placeholder hangs under the door because that was lu's vessel when the room was packed.
    EXPECT_EQ(points[0]->transform()->parent(), doorOf(w)->transform());
}

// Covers two refusals on the same door. In both the item still becomes the door's, so the drop
// itself works and just the switch is held back.
TEST(TrayDoor, ADoorWithoutItsSceneOrAnItemThatIsNoCharacterSwitchesNothing) {
    eng::LogCapture log;
    TrayWorld w({}, building(nullptr));
    Character* mao = w.chara("mao");
    w.carry(mao, kDoorway);
    EXPECT_TRUE(log.contains("no DoorType"));
    EXPECT_FALSE(DontDestory::Instance()->IsSwitching());
    EXPECT_FALSE(mao->isThroughDoor);
    EXPECT_EQ(mao->parentVessel.get(), doorOf(w));

    // With a scene now set, the missing `DoorType` can no longer be the reason for the second
    // refusal; the kind of item is.
    w.find("Floor1/Door")->addComponent<DoorType>()->nextSceneNameType = SceneNameType::Floor2;
    eng::GameObject* toyObject = w.world().create("Toy", w.room(SceneNameType::Floor1));
    toyObject->addComponent<eng::SpriteRenderer>();
    toyObject->addComponent<eng::BoxCollider>();
    Toys* toy = toyObject->addComponent<Toys>();
    // The toy must list `door` among its hit titles for the drop to reach the door.
    toy->hitTitles = {_MyTitleEnum::ground, _MyTitleEnum::door};
    w.step();
    toy->transform()->setPosition(kDoorway);
    // Called directly instead of through a touch, so the drop rule runs at exactly this position.
    toy->HitVessel();
    EXPECT_EQ(toy->parentVessel.get(), doorOf(w));
    EXPECT_TRUE(log.contains("is no character"));
    EXPECT_FALSE(DontDestory::Instance()->IsSwitching());
}
