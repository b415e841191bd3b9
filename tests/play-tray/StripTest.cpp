// The tray's strip: where a character dropped on it goes between the others by x (the others
// sliding apart in 0.3 s, the strip growing by its width and two gaps), the gap one leaves, quick
// sequences ending at the last places, the spacing without rectangle widths; a finger that scrolls
// the strip sideways and pulls a character up out of it; a release over the drop area or the room.
#include <gtest/gtest.h>

#include "TrayWorld.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "game/framework/shell/MyGlobal.h"
#include "game/play/vessels/Vessel.h"

using namespace tt;
using traytest::TrayWorld;

namespace {

// Tolerance for places worked out by hand; sums of float widths and gaps do not land exactly on
// values such as -0.8.
constexpr float kEps = 1e-3f;

// When spacing goes by width, the expected value is the sum of the characters' widths plus 0.2 per
// character and 0.2 more: 1.0 + 1.2 + 1.4 + 4 * 0.2 = 4.4.
float stripWidth(TrayWorld& w) {
    return w.strip()->rect->rect().width;
}

// The place inside the strip, which stays the same when the whole strip scrolls; worldX follows
// the scroll.
float placeX(TrayWorld& w, const std::string& name) {
    return w.chara(name)->gameObject()->getComponent<eng::RectTransform>()->anchoredPosition().x;
}

// Used to choose drop points and to see scrolling. The tray's scale of 0.01 and Ban's 100 cancel
// out, so a distance is the same here as in placeX.
float worldX(TrayWorld& w, const std::string& name) {
    return w.chara(name)->transform()->position().x;
}

struct Place {
    std::string name;
    float x;
};

}  // namespace

TEST(TrayStrip, ACharacterDroppedOnItGoesBetweenTheOthersByXAndTheyMakeRoom) {
    struct Case {
        const char* what;
        bool emptyStrip;
        bool byWidth;
        // Where the newcomer (1.2 wide) is let go: left of, between or right of mao and lu.
        int side;                 // -1, 0, 1
        // Expected centres. By width, each character takes its own width plus 0.1 on either side,
        // and the row is centred on 0: 1.2 + 1.4 + 1.6 = 4.2 starts at -2.1, which puts mao at
        // -1.5, gou at -0.2 and lu at 1.3.
        std::vector<Place> want;  // in the strip's order afterwards
        float width;
    };
    // In the last case the widths do not count: mao and lu move only 0.1 outwards, from -0.8 to
    // -0.9 and from 0.6 to 0.7, and gou stands 0.2 to the left of lu.
    const Case cases[] = {
        {"between two", false, true, 0, {{"mao", -1.5f}, {"gou", -0.2f}, {"lu", 1.3f}}, 4.4f},
        {"at the left end", false, true, -1, {{"gou", -1.4f}, {"mao", -0.1f}, {"lu", 1.3f}}, 4.4f},
        {"at the right end", false, true, 1, {{"mao", -1.5f}, {"lu", -0.1f}, {"gou", 1.4f}}, 4.4f},
        {"into an empty strip", true, true, 0, {{"gou", 0.0f}}, 1.6f},
        {"between two, spaced by the gap alone",
         false,
         false,
         0,
         {{"mao", -0.9f}, {"gou", 0.5f}, {"lu", 0.7f}},
         1.0f},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // Created ahead of the world so that messages logged while the world starts are captured
        // too; each case has its own capture.
        eng::LogCapture log;
        std::unique_ptr<TrayWorld> made;
        const auto edit = [&](nlohmann::json& data) {
            TrayWorld::addTo(data, SceneNameType::Floor1, TrayWorld::roomCharacter("gou", {0, 0, 0}, 1.2f));
        };
        // make_unique cannot deduce a type from a bare braced list, so the list type is spelled
        // out in both branches.
        if (k.emptyStrip)
            made = std::make_unique<TrayWorld>(std::initializer_list<nlohmann::json>{}, edit);
        else
            made = std::make_unique<TrayWorld>(
                std::initializer_list<nlohmann::json>{TrayWorld::character("mao", 1.0f),
                                                      TrayWorld::character("lu", 1.4f)},
                edit);
        TrayWorld& w = *made;
        // Switched once the world is up, so both spacing modes start from the same places, -0.8
        // and 0.6.
        w.tray()->isSizeDeltaDis = k.byWidth;
        if (!k.emptyStrip) {
            ASSERT_NEAR(placeX(w, "mao"), -0.8f, kEps);
            ASSERT_NEAR(placeX(w, "lu"), 0.6f, kEps);
        }
        float x = 0;
        if (!k.emptyStrip) {
            const float mao = worldX(w, "mao"), lu = worldX(w, "lu");
            // With mao at -0.8 and lu at 0.6 in the strip, the three sides come to -1.8, 1.6 and
            // -0.1.
            x = k.side < 0 ? mao - 1 : k.side > 0 ? lu + 1 : 0.5f * (mao + lu);
        }
        Character* gou = w.chara("gou");
        gou->transform()->setPosition({x, 0, -10});
        gou->PutInBanShi();

        std::vector<std::string> order;
        for (const Place& p : k.want) order.push_back(p.name);
        EXPECT_EQ(w.stripOrder(), order);
        // endPos holds the target of the slide and is right straight after the drop, while the
        // neighbours' anchored positions need the 0.3 s checked further down.
        for (const Place& p : k.want)
            EXPECT_NEAR(w.chara(p.name)->endPos.x, p.x, kEps) << p.name << " at once";
        EXPECT_NEAR(stripWidth(w), k.width, kEps);
        EXPECT_NEAR(placeX(w, "gou"), gou->endPos.x, kEps) << "the newcomer stands at its place at once";
        w.seconds(0.3);
        for (const Place& p : k.want) EXPECT_NEAR(placeX(w, p.name), p.x, kEps) << p.name << " after 0.3 s";
        // The state of a character that sits in the strip; the finger test below checks the
        // opposite values for the chair, the image and canMove once it is pulled out.
        EXPECT_TRUE(gou->ignoreUI);
        EXPECT_FALSE(gou->canMove);
        EXPECT_TRUE(gou->banshiChair->activeSelf());
        EXPECT_TRUE(gou->gameObject()->getComponent<eng::UIImage>()->enabled());
        EXPECT_NEAR(gou->transform()->localPosition().z, 0, kEps)
            << "in the strip's plane, in front of its drop area";
        EXPECT_EQ(log.contains("starts empty"), k.emptyStrip);
    }
}

TEST(TrayStrip, TheNeighboursSlideInThreeTenthsOfASecondAndAQuickSequenceEndsAtTheLastPlaces) {
    TrayWorld w(
        {TrayWorld::character("mao", 1.0f), TrayWorld::character("lu", 1.4f)}, [](nlohmann::json& data) {
            TrayWorld::addTo(data, SceneNameType::Floor1, TrayWorld::roomCharacter("gou", {0, 0, 0}, 1.2f));
            TrayWorld::addTo(data, SceneNameType::Floor1, TrayWorld::roomCharacter("zhu", {0, 0, 0}, 1.0f));
        });
    Character* gou = w.chara("gou");
    Character* zhu = w.chara("zhu");
    gou->transform()->setPosition({0.5f * (worldX(w, "mao") + worldX(w, "lu")), 0, -10});
    gou->PutInBanShi();
    // Stops inside the 0.3 s slide, so mao must be strictly between its old place -0.8 and its
    // target -1.5.
    w.seconds(0.14);
    EXPECT_LT(placeX(w, "mao"), -0.8f);
    EXPECT_GT(placeX(w, "mao"), -1.5f);
    // The second drop comes while the first slide still runs. The targets change under way, for
    // mao from -1.5 to -2.1, and the older slide must not win.
    zhu->transform()->setPosition({worldX(w, "lu") + 2, 0, -10});
    zhu->PutInBanShi();
    EXPECT_EQ(w.stripOrder(), (std::vector<std::string>{"mao", "gou", "lu", "zhu"}));
    w.seconds(0.3);
    // The slots are 1.2 + 1.4 + 1.6 + 1.2 = 5.4 wide, so the row starts at -2.7 and mao's centre
    // is at -2.1.
    const Place want[] = {{"mao", -2.1f}, {"gou", -0.8f}, {"lu", 0.7f}, {"zhu", 2.1f}};
    for (const Place& p : want) EXPECT_NEAR(placeX(w, p.name), p.x, kEps) << p.name;
    EXPECT_NEAR(stripWidth(w), 4.6f + 1.0f, kEps);
}

// The row starts as -1.5, -0.1 and 1.4. Without lu the slots add up to 2.6, so mao moves right to
// -0.7 and gou left to 0.6.
TEST(TrayStrip, ACharacterTakenOutOfTheMiddleLeavesAGapThatClosesFromBothSides) {
    TrayWorld w({TrayWorld::character("mao", 1.0f), TrayWorld::character("lu", 1.4f),
                 TrayWorld::character("gou", 1.2f)});
    ASSERT_NEAR(placeX(w, "lu"), -0.1f, kEps);
    w.chara("lu")->PutInScene({3, 0, 0}, nullptr);
    EXPECT_EQ(w.stripOrder(), (std::vector<std::string>{"mao", "gou"}));
    // Checked before any time passes: the width changes at once, and only the characters slide.
    EXPECT_NEAR(stripWidth(w), 2.2f + 0.6f, kEps);
    w.seconds(0.3);
    EXPECT_NEAR(placeX(w, "mao"), -0.7f, kEps);
    EXPECT_NEAR(placeX(w, "gou"), 0.6f, kEps);
    EXPECT_EQ(w.chara("lu")->parentVessel.get(), w.floorArea(SceneNameType::Floor1));
    ASSERT_EQ(w.tray()->outBanshiChara.size(), 1u);
    EXPECT_EQ(w.tray()->outBanshiChara[0].get(), w.chara("lu"));
}

TEST(TrayStrip, OneFingerScrollsTheStripSidewaysAndAfterARiseOfOneUnitCarriesTheCharacterOut) {
    TrayWorld w({TrayWorld::character("mao", 1.0f), TrayWorld::character("lu", 1.0f),
                 TrayWorld::character("gou", 1.0f)});
    w.tray()->OpenBanshi();
    // Lets the panel's 0.5 s rise finish, so that the point taken for the finger stays on the
    // character.
    w.seconds(0.6);
    Character* lu = w.chara("lu");
    // The pivot is at the feet and the collider is centred one unit higher, so this aims at the
    // middle of the body.
    const eng::Vector3 body = lu->transform()->position() + eng::Vector3(0, 1, 0);
    eng::Vector2 finger = w.screenOf(body);
    w.in().touchDown(0, finger);
    w.step();
    ASSERT_EQ(lu->FingerID, 0) << "the touch takes the character in the tray";
    const float before = lu->transform()->position().x;
    // Purely sideways moves, 160 pixels in all, one frame each; the height stays that of the first
    // touch.
    for (int i = 0; i < 8; ++i) {
        finger.x += 20;
        w.in().touchMove(0, finger);
        w.step();
    }
    EXPECT_GT(lu->transform()->position().x, before + 0.5f) << "the strip scrolled along with the finger";
    EXPECT_EQ(lu->transform()->parent()->gameObject()->name(), "ScrollRange");
    EXPECT_FALSE(lu->canMove);

    // Pixels per world unit of height. The camera is orthographic, so the difference holds at each
    // depth and height.
    const float unit = w.screenOf({0, 1, 0}).y - w.screenOf({0, 0, 0}).y;
    // finger.y is never changed, so 0.9, 1.05 and 1.2 are total rises above the first touch, not
    // steps added to one another.
    w.in().touchMove(0, {finger.x, finger.y + 0.9f * unit});
    w.step();
    EXPECT_FALSE(lu->canMove) << "less than a unit up leaves it in the strip";
    w.in().touchMove(0, {finger.x, finger.y + 1.05f * unit});
    w.step();
    EXPECT_TRUE(lu->canMove);
    EXPECT_EQ(lu->transform()->parent()->gameObject()->name(), "ScrollRange")
        << "it follows from the next frame";
    w.in().touchMove(0, {finger.x, finger.y + 1.2f * unit});
    w.step();
    // One frame after canMove turned true the character leaves the strip: it hangs under the drag
    // parent, its name sounds, its chair and image are off, and the strip's order no longer has
    // it.
    EXPECT_EQ(lu->transform()->parent(), MyGlobal::Instance()->ondragParent.get());
    EXPECT_EQ(lu->nameSourceItem.audioname(), "lu");
    EXPECT_TRUE(lu->nameSourceItem.isPlaying());
    EXPECT_FALSE(lu->banshiChair->activeSelf());
    EXPECT_NEAR(lu->transform()->position().z, -10, kEps);
    EXPECT_FALSE(lu->gameObject()->getComponent<eng::UIImage>()->enabled());
    EXPECT_EQ(w.stripOrder(), (std::vector<std::string>{"mao", "gou"}));

    const eng::Vector2 room = w.screenOf({2, 0, 0});
    w.in().touchMove(0, room);
    w.step();
    w.in().touchUp(0, room);
    w.step();
    EXPECT_EQ(lu->parentVessel.get(), w.floorArea(SceneNameType::Floor1));
    EXPECT_TRUE(lu->canMove) << "placed in a room it is carried by the next touch at once";
}

TEST(TrayStrip, ACharacterLetGoOverTheDropAreaGoesIntoTheTrayAndElsewhereLandsInTheRoom) {
    TrayWorld w({TrayWorld::character("mao", 1.0f)}, [](nlohmann::json& data) {
        TrayWorld::addTo(data, SceneNameType::Floor1, TrayWorld::roomCharacter("lu", {-2, -3.6f, 0}));
    });
    w.tray()->OpenBanshi();
    w.seconds(0.6);
    Character* lu = w.chara("lu");
    const float banY = w.tray()->BanCollider()->bounds().center.y;
    // The collider's centre is one unit above the position, so lowering the target by 1 puts the
    // body at the middle of the drop area. x = 3 is to the right of mao, hence the order mao, lu.
    w.carry(lu, {3, banY - 1.0f, -10});
    EXPECT_EQ(w.stripOrder(), (std::vector<std::string>{"mao", "lu"}));
    EXPECT_TRUE(lu->ignoreUI);
    EXPECT_FALSE(lu->canMove);

    // Taken out again and let go above the room.
    lu->PutInScene({4, 0, 0}, nullptr);
    w.seconds(1.0);
    // The floor area's collider spans y -5.6 to -2.6 in the room's data, so this release is above
    // it, and the character must still end up in that vessel.
    w.carry(lu, {-3, -1, -10});
    EXPECT_EQ(lu->parentVessel.get(), w.floorArea(SceneNameType::Floor1));
    EXPECT_EQ(w.stripOrder(), (std::vector<std::string>{"mao"}));
}
