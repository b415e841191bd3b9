// Leaving a room packs its characters into the tray and leaves placeholders; entering it again
// brings each back as it was: on a seat, on the floor area or loose, with its parent, place, scale,
// rotation, order, face, limbs, slot switches and what it holds, the vessels' counts unchanged.
// Starting places take a character out of the tray on a room's first entry. A character still
// held when its room is packed up is let go first and packed where it lands.
#include <gtest/gtest.h>

#include "TrayWorld.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UIImage.h"
#include "game/framework/core/MyEvent.h"
#include "game/framework/shell/MyGlobal.h"
#include "game/play/characters/CharaVessel.h"
#include "game/play/characters/CharacterHand.h"
#include "game/play/characters/tray/CharacterPoint.h"
#include "game/play/goods/Toys.h"
#include "game/play/input/TouchFrame.h"

using namespace tt;
using nlohmann::json;
using traytest::TrayWorld;

namespace {

constexpr float kEps = 1e-3f;

// The offset of -0.3 is half the height, so the collider's top edge lies at the sofa's own y.
// Placed at (-4, -2.5) it covers x -5.5 to -2.5 and y -3.1 to -2.5. The children P0 and P1 mark
// the same width and match `pointCount`; `maxCount` leaves room for two.
json sofa(const std::string& name, eng::Vector3 at) {
    return {
        {"name", name},
        {"position", {at.x, at.y, at.z}},
        {"components",
         {{{"type", "BoxCollider2D"}, {"size", {3, 0.6}}, {"offset", {0, -0.3}}},
          {{"type", "Vessel"}, {"Mytitle", "chair"}, {"pointCount", 2}, {"maxCount", 2}, {"putInEase", 1}}}},
        {"children",
         {{{"name", "P0"}, {"position", {-1.5, 0, 0}}}, {{"name", "P1"}, {"position", {1.5, 0, 0}}}}}};
}

// Folds angles above 180 to their negative form, so a turn of -10 reads the same whether the
// engine reports -10 or 350. Without this, equal rotations could fail the comparison.
float zRotation(const eng::Transform* tf) {
    float z = std::fmod(tf->localEulerAngles().z, 360.0f);
    return z > 180 ? z - 360 : z;
}

// What the round trip must keep of a character.
struct Pose {
    // The parent is kept as a pointer and compared by identity. The position is in world space,
    // while scale and rotation are local, so a wrong parent cannot hide behind a right place.
    eng::Transform* parent;
    eng::Vector3 position;
    eng::Vector3 scale;
    float rotation;
    int order;
    float lArm, lLeg;
};

// The values are listed in the order of the fields of `Pose`; a change to one needs the same
// change in the other. The arm and the leg are read from the left side.
Pose poseOf(Character* c) {
    return {c->transform()->parent(),   c->transform()->position(), c->transform()->localScale(),
            zRotation(c->transform()),  c->ThisSortingOrder(),      zRotation(c->lArm_Hand->transform()),
            zRotation(c->LLeg_Tf.get())};
}

int placeholdersUnder(eng::GameObject* root) {
    return static_cast<int>(root->getComponentsInChildren<CharacterPoint>(true).size());
}

}  // namespace

// The main round trip: four characters in different states are recorded, packed by going to Floor2
// and compared after coming back. In between, the tray must hold them in a neutral state, so what
// returns can come only from what was stored on leaving.
TEST(TrayRoundTrip, LeavingARoomPacksItsCharactersAndEnteringItBringsEachBackAsItWas) {
    eng::LogCapture log;
    TrayWorld w({TrayWorld::character("tuzi", 1.0f)}, [](json& data) {
        TrayWorld::addTo(data, SceneNameType::Floor1, sofa("Sofa", {-4, -2.5f, 1}));
        for (const char* name : {"mao", "lu", "gou", "zhu"})
            TrayWorld::addTo(data, SceneNameType::Floor1, TrayWorld::roomCharacter(name, {0, -3.6f, 0}));
    });
    eng::GameObject* floor1 = w.room(SceneNameType::Floor1);
    Vessel* sofaVessel = w.find("Floor1/Sofa")->getComponent<Vessel>();
    Character* mao = w.chara("mao");
    Character* lu = w.chara("lu");
    Character* gou = w.chara("gou");
    Character* zhu = w.chara("zhu");
    // Two on the sofa, one on the floor area holding a toy, one loose in the room.
    w.carry(mao, {-5, -1, 0});
    // Both sofa drops, at x -5 and -3, lie over the sofa's width of -5.5 to -2.5, while gou's at x
    // 4 is clear of it and falls to the floor area.
    w.carry(lu, {-3, -1, 0});
    w.carry(gou, {4, -2, 0});
    // Lets the movement into the vessels end, so that the poses recorded later are resting ones.
    w.seconds(1.0);
    ASSERT_EQ(mao->parentVessel.get(), sofaVessel);
    ASSERT_EQ(lu->parentVessel.get(), sofaVessel);
    ASSERT_EQ(gou->parentVessel.get(), w.floorArea(SceneNameType::Floor1));
    // zhu is set loose by hand, under the room itself and in no vessel. Scale 0.8, a turn of 10
    // and order 3 differ from plain defaults, so a return to defaults would show.
    zhu->transform()->setParent(floor1->transform());
    zhu->transform()->setPosition({7, -3.0f, -1});
    zhu->transform()->setLocalScale(eng::Vector3(0.8f));
    zhu->transform()->setLocalEulerAngles({0, 0, 10});
    zhu->SetThisSortingOrder(3);

    eng::GameObject* toyObject = w.world().create("Toy", floor1);
    toyObject->addComponent<eng::SpriteRenderer>();
    toyObject->addComponent<eng::BoxCollider>();
    Toys* toy = toyObject->addComponent<Toys>();
    w.step();
    // The toy is put straight into the hand, without a drop. The arm and leg angles of 30 and 15
    // then give the limbs something to lose.
    gou->lArm_Hand->InVessel(toy, CharacterHand::kGivenScale, false);
    gou->lArm_Hand->isHold = true;
    gou->lArm_Hand->transform()->setLocalEulerAngles({0, 0, 30});
    gou->LLeg_Tf->setLocalEulerAngles({0, 0, 15});

    mao->ChangeFace(CharacterFace::huazhuang);  // made up: comes back with the default face
    lu->ChangeFace(CharacterFace::shuijiao);    // asleep on a bed, its slots switched off
    // Switches off the slots of lu's body; the hand's `canHitVessel` shows the effect in the
    // checks below.
    lu->SetBodyVesselCanUse(false);
    gou->ChangeFace(CharacterFace::xiao);  // a passing smile is not kept
    const int sofaCount = sofaVessel->itemCount;
    const int floorCount = w.floorArea(SceneNameType::Floor1)->itemCount;
    // Recorded after the last change to the set-up. The order mao, lu, gou, zhu must stay the same
    // as in `chars` below, because the two arrays are compared by index.
    const Pose before[] = {poseOf(mao), poseOf(lu), poseOf(gou), poseOf(zhu)};

    w.go(SceneNameType::Floor2, true);
    // Five are tuzi, who was there from the start, and the four from the room.
    EXPECT_EQ(w.stripOrder().size(), 5u);
    for (Character* c : {mao, lu, gou, zhu}) {
        EXPECT_EQ(c->transform()->parent()->gameObject()->name(), "ScrollRange") << c->gameObject()->name();
        // In the strip zhu's order of 3 and lu's sleeping face are gone, so both must be brought
        // back from elsewhere on return.
        EXPECT_EQ(c->ThisSortingOrder(), 0);
        EXPECT_EQ(c->GetNowFace(), CharacterFace::moren);
    }
    // One placeholder for each character of the room, two of them under the sofa, where mao and lu
    // sat.
    EXPECT_EQ(MyGlobal::Instance()->characterPoints[SceneNameType::Floor1].size(), 4u);
    EXPECT_EQ(placeholdersUnder(w.find("Floor1/Sofa")), 2);
    EXPECT_TRUE(lu->lArm_Hand->canHitVessel) << "a character in the tray takes items again";
    EXPECT_FALSE(toy->this_Coll()->enabled()) << "what it holds in the tray is not taken out of its hand";
    // If packing lowered the count, the two seats would look free while their owners wait in the
    // tray.
    EXPECT_EQ(sofaVessel->itemCount, sofaCount) << "the vessel keeps counting its characters";

    w.go(SceneNameType::Floor1, false);
    EXPECT_EQ(w.stripOrder(), (std::vector<std::string>{"tuzi"}));
    // Expects 1.4, the width with tuzi alone.
    EXPECT_NEAR(w.strip()->rect->rect().width, 1.0f + 0.4f, kEps) << "the last to leave is not counted";
    const Character* chars[] = {mao, lu, gou, zhu};
    for (int i = 0; i < 4; ++i) {
        Character* c = const_cast<Character*>(chars[i]);
        SCOPED_TRACE(c->gameObject()->name());
        // Floats are compared within `kEps`, while parent and order must match exactly.
        const Pose now = poseOf(c);
        EXPECT_EQ(now.parent, before[i].parent);
        EXPECT_NEAR(now.position.x, before[i].position.x, kEps);
        EXPECT_NEAR(now.position.y, before[i].position.y, kEps);
        EXPECT_NEAR(now.position.z, before[i].position.z, kEps);
        EXPECT_NEAR(now.scale.x, before[i].scale.x, kEps);
        EXPECT_NEAR(now.rotation, before[i].rotation, kEps);
        EXPECT_EQ(now.order, before[i].order);
        EXPECT_NEAR(now.lArm, before[i].lArm, kEps);
        EXPECT_NEAR(now.lLeg, before[i].lLeg, kEps);
        // The four checks from here on undo the tray state: the character moves again, no longer
        // ignores the UI, and its tray chair and UI image are off.
        EXPECT_TRUE(c->canMove);
        EXPECT_FALSE(c->ignoreUI);
        EXPECT_FALSE(c->banshiChair->activeSelf());
        EXPECT_FALSE(c->gameObject()->getComponent<eng::UIImage>()->enabled());
    }
    EXPECT_EQ(mao->GetNowFace(), CharacterFace::moren);
    EXPECT_EQ(lu->GetNowFace(), CharacterFace::shuijiao);
    EXPECT_EQ(gou->GetNowFace(), CharacterFace::moren);
    // lu's slots were off before leaving and must be off again, although the tray had switched
    // them on; mao's stay usable.
    EXPECT_FALSE(lu->lArm_Hand->canHitVessel);
    EXPECT_TRUE(mao->lArm_Hand->canHitVessel);
    EXPECT_EQ(mao->parentVessel.get(), sofaVessel);
    EXPECT_EQ(gou->parentVessel.get(), w.floorArea(SceneNameType::Floor1));
    // zhu had no vessel before, so it gets none on return, and the log says so.
    EXPECT_FALSE(zhu->parentVessel);
    EXPECT_TRUE(log.contains("keeps no vessel"));
    EXPECT_EQ(toy->transform()->parent(), gou->lArm_Hand->HandStuffParent());
    // The collider that was off in the tray is on again, with the toy still in the same hand.
    EXPECT_TRUE(toy->this_Coll()->enabled());
    // Neither packing nor returning may change the counts; adding the characters again on return
    // would raise the sofa's by 2.
    EXPECT_EQ(sofaVessel->itemCount, sofaCount);
    EXPECT_EQ(w.floorArea(SceneNameType::Floor1)->itemCount, floorCount);
    EXPECT_TRUE(MyGlobal::Instance()->characterPoints[SceneNameType::Floor1].empty());
    // The list is empty before this step; the placeholder objects are looked for after it.
    w.step();
    EXPECT_EQ(placeholdersUnder(floor1), 0);

    // And it can be carried on at once.
    w.carry(mao, {2, -1, 0});
    EXPECT_EQ(mao->parentVessel.get(), w.floorArea(SceneNameType::Floor1));
    // The count falling by one shows that the sofa and mao are really linked again, not merely in
    // the same place.
    EXPECT_EQ(sofaVessel->itemCount, sofaCount - 1);
}

// Three wait in the tray and two of them have a starting place on Floor2. mao's names a vessel and
// lu's does not, which covers both ways of being placed; gou has none and must stay.
TEST(TrayRoundTrip, StartingPlacesTakeTheirCharactersOutOfTheTrayOnTheRoomsFirstEntry) {
    TrayWorld w({TrayWorld::character("mao"), TrayWorld::character("lu"), TrayWorld::character("gou")},
                [](json& data) {
                    TrayWorld::addTo(data, SceneNameType::Floor2, sofa("Sofa", {-4, -2.5f, 1}));
                    TrayWorld::addTo(data, SceneNameType::Floor2,
                                     {{"name", "Start_mao"},
                                      {"position", {-4.5, -2.5, 0}},
                                      {"components",
                                       {{{"type", "CharacterPoint_Default"},
                                         {"chara", std::string(TrayWorld::kStripPath) + "/mao"},
                                         {"parentVessel", "Floor2/Sofa"}}}}});
                    TrayWorld::addTo(data, SceneNameType::Floor2,
                                     {{"name", "Start_lu"},
                                      {"position", {5, -1, 0}},
                                      {"components",
                                       {{{"type", "CharacterPoint_Default"},
                                         {"chara", std::string(TrayWorld::kStripPath) + "/lu"}}}}});
                });
    w.go(SceneNameType::Floor2, true);
    Character* mao = w.chara("mao");
    Character* lu = w.chara("lu");
    // Checked right after the entry, before the wait: the vessels are already assigned while the
    // movement may still run.
    EXPECT_EQ(mao->parentVessel.get(), w.find("Floor2/Sofa")->getComponent<Vessel>());
    EXPECT_EQ(lu->parentVessel.get(), w.floorArea(SceneNameType::Floor2))
        << "without a vessel its drop rule decides";
    w.seconds(1.0);
    EXPECT_NEAR(lu->transform()->position().x, 5, kEps);
    // The starting place is at y -1, but the floor area brings lu down to its standing height of
    // -3.6.
    EXPECT_NEAR(lu->transform()->position().y, -3.6f, kEps);
    EXPECT_EQ(w.stripOrder(), (std::vector<std::string>{"gou"}));
    // The starting places are gone after use, so they cannot take the characters out again on a
    // later entry.
    EXPECT_EQ(w.find("Floor2/Start_mao"), nullptr);
    EXPECT_EQ(w.find("Floor2/Start_lu"), nullptr);
    for (Character* c : {mao, lu}) {
        EXPECT_TRUE(c->canMove);
        EXPECT_FALSE(c->ignoreUI);
        EXPECT_FALSE(c->banshiChair->activeSelf());
    }
}

// Raises the two events directly instead of switching scenes, so the packing runs while the finger
// is still down.
TEST(TrayRoundTrip, ACharacterStillHeldWhenItsRoomIsPackedIsLetGoAndPackedWhereItLands) {
    // Going back, the advert can keep the overlay (and its forced release) until after the room
    // is packed up.
    TrayWorld w({}, [](json& data) {
        TrayWorld::addTo(data, SceneNameType::Floor1, TrayWorld::roomCharacter("lu", {-2, -3.6f, 0}));
    });
    Character* lu = w.chara("lu");
    w.in().touchDown(0, w.screenOf({-2, -2.6f, 0}));
    w.step();
    ASSERT_EQ(lu->FingerID, 0);
    w.in().touchMove(0, w.screenOf({2, 1, 0}));
    w.step(2);
    // While held, lu hangs under the drag parent and not in the room, so packing has to let it go
    // before it can be treated as one of the room's characters.
    ASSERT_EQ(lu->transform()->parent(), MyGlobal::Instance()->ondragParent.get());

    // Both the release and the packing happen inside this call; no step comes before the checks.
    MyEvent::Instance()->_GetMyData();
    EXPECT_EQ(lu->FingerID, -1);
    EXPECT_EQ(TouchFrame::Instance()->fingerCount, 0);
    ASSERT_EQ(w.stripOrder(), (std::vector<std::string>{"lu"}));
    const auto& points = MyGlobal::Instance()->characterPoints[SceneNameType::Floor1];
    ASSERT_EQ(points.size(), 1u);
    // Read before the room is entered again below, since entering uses the placeholders up.
    CharacterPoint* point = points[0].get();
    EXPECT_EQ(point->transform()->parent(), w.floorArea(SceneNameType::Floor1)->transform());
    // The finger held lu well above the floor, with the touch at y 1, so a placeholder made before
    // landing would be stored too high.
    EXPECT_NEAR(point->transform()->position().y, -3.6f, kEps) << "packed where it lands, not in mid-air";
    EXPECT_NEAR(point->transform()->localScale().x, 1.0f, kEps) << "at its own size, not carried size";

    // The return also takes effect within the call: parent and place are checked at once.
    MyEvent::Instance()->_LoadSceneDone(SceneNameType::Floor1);
    EXPECT_EQ(lu->transform()->parent(), w.floorArea(SceneNameType::Floor1)->transform());
    EXPECT_NEAR(lu->transform()->position().x, 2, kEps);
    EXPECT_NEAR(lu->transform()->position().y, -3.6f, kEps);
}

TEST(TrayRoundTrip, WithoutThePlaceholderTemplateABarePlaceholderStillBringsTheCharacterBack) {
    eng::LogCapture log;
    TrayWorld w({}, [](json& data) {
        TrayWorld::addTo(data, SceneNameType::Floor1, TrayWorld::roomCharacter("lu", {-2, -3.6f, 0}));
    });
    Character* lu = w.chara("lu");
    // Takes the template away before the room is left, so packing has to make do with a
    // placeholder built without it.
    lu->characterPoint = nullptr;
    w.carry(lu, {3, -1, 0});
    w.seconds(1.0);
    w.go(SceneNameType::Floor2, true);
    // The missing template is reported, but packing still goes on.
    EXPECT_TRUE(log.contains("no \"CharacterPoint\" template"));
    ASSERT_EQ(w.stripOrder(), (std::vector<std::string>{"lu"}));
    w.go(SceneNameType::Floor1, false);
    // Vessel and place both come back, so the bare placeholder carries the same information as far
    // as checked here.
    EXPECT_EQ(lu->parentVessel.get(), w.floorArea(SceneNameType::Floor1));
    EXPECT_NEAR(lu->transform()->position().x, 3, kEps);
}
