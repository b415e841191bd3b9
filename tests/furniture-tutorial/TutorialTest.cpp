// The first-run tutorial on the stepped clock: the lobby's timeline, Floor1's pointing, the
// page slide and the drag hint, the masks' blocking, the end of the tutorial in its three ways,
// leaving Floor1 early, a later launch and missing scene data.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "TutorialWorld.h"
#include "engine/core/Log.h"
#include "engine/input/ColliderMessages.h"
#include "engine/physics/Collider2D.h"
#include "engine/services/SettingsStore.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/framework/core/MyEvent.h"
#include "game/framework/save/SaveReadInfo.h"
#include "game/framework/shell/DontDestory.h"
#include "game/framework/shell/MyGlobal.h"
#include "game/framework/shell/MyUI.h"
#include "game/furniture/panel/Banshi_Furniture.h"
#include "game/furniture/panel/FurnitureHintPanel.h"
#include "game/furniture/panel/Lead_BanshiFurniture.h"
#include "game/play/input/MoveCam.h"
#include "support/FreshDir.h"

namespace tutorialtest {
namespace {

using nlohmann::json;
using tt::SceneNameType;

// One step of the test clock. Waits add or subtract it where a step that has already run counts
// toward the time being checked.
constexpr double kFrame = furnituretest::FurnitureWorld::kStep;

eng::Vector3 colliderCentre(tt::SR_FloorItem* item) {
    return item->gameObject()->getComponent<eng::Collider>()->bounds().center;
}

// Compares x and y only, so a difference in depth between the hand and its target does not matter.
void expectNear(eng::Vector3 a, eng::Vector3 b, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, 0.02) << what;
    EXPECT_NEAR(a.y, b.y, 0.02) << what;
}

eng::GameObject* backButton() {
    return tt::MyUI::Instance()->backBtn->gameObject();
}

eng::Transform* furnitureButton() {
    return tt::Banshi_Furniture::Instance()->furniture_Btn->transform();
}

// The path has to exist: the result of find is dereferenced without a check, unlike in active().
eng::RectTransform* page0(TutorialWorld& t) {
    return t.find("Main Camera/MyUI/Banshi_Furniture/BanshiPanel/Scroll/Viewport/Page0")
        ->getComponent<eng::RectTransform>();
}

// False for a hidden object and also for a path that finds nothing. Each mask path below is
// therefore expected active in at least one test as well, which shows that the path itself is
// right.
bool active(TutorialWorld& t, const std::string& path) {
    eng::GameObject* object = t.find(path);
    return object && object->activeInHierarchy();
}

// The three masks take turns. LeadMaskColl covers Floor1 until the panel opens, LeadMask2 is up
// while the page slides in and again after a drag-out, and LeadMask is up while the item waits to
// be pulled.
const std::string kMaskColl = "Main Camera/MyUI/LeadMaskColl";
const std::string kMask = "Main Camera/MyUI/LeadMask";
const std::string kMask2 = "Main Camera/MyUI/LeadMask2";

// The front-most collider's object name under a world point, or "".
std::string colliderAt(TutorialWorld& t, eng::Vector3 at) {
    eng::ColliderPick pick = eng::ColliderMessages::pick(t.w().screenOf(at));
    return pick ? pick.object->name() : "";
}

// rfind with position 0 can match only at the start of the name, so "BlockLeft" counts and
// "Furniture_Btn" does not. The empty name that stands for "nothing hit" is not a blocker either.
bool isBlocker(const std::string& name) {
    return name.rfind("Block", 0) == 0;
}

// The top UI element under a world point, or "".
std::string uiAt(TutorialWorld& t, eng::Vector3 at) {
    auto hits = eng::EventSystem::current().raycastAll(t.w().screenOf(at));
    return hits.empty() ? "" : hits.front().gameObject->name();
}

std::string storedRecord(const std::filesystem::path& dir) {
    // Opens a separate store on the settings file, so the caller compares what was written to the
    // folder and not the running game's own copy of the record.
    return eng::SettingsStore(dir / eng::SettingsStore::kFileName)
        .get(tt::SaveReadInfo::kDataKey)
        .value_or("");
}

// Into the lobby, stepping to the frame that raises LoadSceneDone for it.
void enterLobbyToLoadDone(TutorialWorld& t) {
    bool done = false;
    // The handler holds a reference to done, so s is declared after it and goes out of scope
    // first.
    eng::Subscription s = tt::MyEvent::Instance()->LoadSceneDone.subscribe([&](SceneNameType scene) {
        if (scene == SceneNameType::SelectRoom) done = true;
    });
    tt::DontDestory::Instance()->LoadSceneFakeAsync(SceneNameType::SelectRoom, true);
    // Gives up after 400 steps, so a load that never finishes fails the assertion instead of
    // hanging. The assertion ends this helper only; the calling test carries on after it.
    for (int i = 0; i < 400 && !done; ++i) t.step();
    ASSERT_TRUE(done);
}

TEST(TutorialLobby, ScrollsTheListThenLetsOnlyTheFirstFloorBeTapped) {
    TutorialWorld t;
    enterLobbyToLoadDone(t);
    // The lobby's own handlers have freed every button; the tutorial's step comes a frame later.
    t.step(2);
    eng::ScrollRect* list = t.find("SelectRoom/FloorList")->getComponent<eng::ScrollRect>();
    EXPECT_FLOAT_EQ(t.listY(), 10.8f);
    EXPECT_FALSE(list->enabled()) << "scrolling is off";
    for (int level = 1; level <= 3; ++level) EXPECT_FALSE(t.floor(level)->canClick) << level;

    // The waits in this test add up from the load's end: 1.9, 4.5, 7.1 and 7.6 s. Each lands
    // shortly before or after a border of the timeline (2 s wait, 5 s scroll, 0.5 s pause), so
    // changing one wait shifts all the later checks.
    t.seconds(1.9);
    EXPECT_NEAR(t.listY(), 10.8f, 0.01) << "the list waits 2 s";
    t.seconds(2.6);  // 4.5 s in: half of the 5 s linear scroll
    // (4.5 - 2) / 5 is one half, which gives 10.8 + 19.8 = 30.6. The list moves 39.6 / 5 = 7.92
    // units a second, so the tolerance of 0.6 allows for about 0.075 s of stepping.
    EXPECT_NEAR(t.listY(), 10.8f + (50.4f - 10.8f) * 0.5f, 0.6f);
    t.seconds(2.6);  // 7.1 s
    EXPECT_FLOAT_EQ(t.listY(), 50.4f);
    EXPECT_FALSE(t.hand()->activeSelf()) << "the hand waits 0.5 s after the scroll";
    EXPECT_FALSE(t.floor(1)->canClick) << "no floor button before 2 + 5 + 0.5 s";
    t.seconds(0.5);
    ASSERT_TRUE(t.hand()->activeSelf());
    expectNear(t.hand()->transform()->position(), colliderCentre(t.floor(1)),
               "the hand on Floor1's collider");
    EXPECT_TRUE(t.floor(1)->canClick);
    EXPECT_FALSE(t.floor(2)->canClick);
    EXPECT_FALSE(t.floor(3)->canClick);
    EXPECT_FALSE(list->enabled());

    // A tap on Floor2 is ignored; one on Floor1 leaves for it and the hand goes.
    t.tap(colliderCentre(t.floor(2)));
    // Twice the wait that is enough for the tap on Floor1 below to change nextSceneName, so a tap
    // on Floor2 that was merely slow to act would show here too.
    t.seconds(1.0);
    EXPECT_EQ(tt::DontDestory::Instance()->nextSceneName, SceneNameType::SelectRoom);
    t.tap(colliderCentre(t.floor(1)));
    t.seconds(0.5);
    EXPECT_EQ(tt::DontDestory::Instance()->nextSceneName, SceneNameType::Floor1);
    t.seconds(tt::DontDestory::kGetMyDataDelay);
    EXPECT_FALSE(t.hand()->activeSelf()) << "hidden when leaving for Floor1";
    t.seconds(2.0);
    EXPECT_EQ(tt::MyGlobal::Instance()->ActiveScene_Enum, SceneNameType::Floor1);
}

TEST(TutorialFloor1, FromTheLobbyPointsAtTheFurnitureButtonAndMasksTheRest) {
    TutorialWorld t;
    t.throughLobby();
    t.intoFloor1();
    EXPECT_FALSE(backButton()->activeSelf()) << "no back button";
    EXPECT_FALSE(tt::MoveCam::Instance()->canUse) << "no panning";
    ASSERT_TRUE(t.hand()->activeSelf());
    expectNear(t.hand()->transform()->position(), furnitureButton()->position(), "the hand on the button");
    EXPECT_FLOAT_EQ(t.hand()->transform()->localScale().x, -1.0f) << "mirrored";
    EXPECT_TRUE(active(t, kMaskColl));
    EXPECT_FALSE(tt::FurnitureHintPanel::Instance()->furnitureHintBtn->interactable());

    // The mask leaves only the furniture button live: the room's prop and the panel's items are
    // behind its colliders, the furniture button shows through its hole.
    EXPECT_TRUE(isBlocker(colliderAt(t, {-3, -1, 0}))) << "the room's prop";
    EXPECT_EQ(uiAt(t, furnitureButton()->position()), "Furniture_Btn");
    // Two units to the left of the button is outside the hole, so the same raycast has to meet a
    // blocker there.
    EXPECT_TRUE(isBlocker(uiAt(t, furnitureButton()->position() + eng::Vector3{-2.0f, 0, 0})));
}

// The step depends on where Floor1 is entered from: coming from Floor2, the hand, the mask, the
// hidden back button and the panning lock must all stay away.
TEST(TutorialFloor1, FromElsewhereNothingHappens) {
    TutorialWorld t;
    t.w().goIn(SceneNameType::Floor2);
    t.w().goIn(SceneNameType::Floor1);
    EXPECT_TRUE(backButton()->activeSelf());
    EXPECT_FALSE(t.hand()->activeSelf());
    EXPECT_FALSE(active(t, kMaskColl));
    EXPECT_TRUE(tt::MoveCam::Instance()->canUse);
}

TEST(TutorialFloor1, LeavingBeforeThePanelOpensUndoesTheStepAndItRunsAgainFromTheLobby) {
    TutorialWorld t;
    t.throughLobby();
    t.intoFloor1();
    t.w().goBack();
    EXPECT_EQ(tt::MyGlobal::Instance()->ActiveScene_Enum, SceneNameType::SelectRoom);
    EXPECT_FALSE(active(t, kMaskColl));
    EXPECT_TRUE(tt::MoveCam::Instance()->canUse);
    EXPECT_TRUE(tt::FurnitureHintPanel::Instance()->furnitureHintBtn->interactable());
    // Just past 2 + 5 + 0.5 s, when the lobby timeline has run through a second time and shows the
    // hand.
    t.seconds(7.6);
    ASSERT_TRUE(t.hand()->activeSelf()) << "the lobby step again";
    expectNear(t.hand()->transform()->position(), colliderCentre(t.floor(1)), "one tap loop, on Floor1");
    // Floor1 had mirrored the hand with a scale of -1, so the lobby step has to find it turned
    // back.
    EXPECT_FLOAT_EQ(t.hand()->transform()->localScale().x, 1.0f);
    t.intoFloor1();
    EXPECT_TRUE(active(t, kMaskColl));
    EXPECT_FALSE(backButton()->activeSelf());
}

// On Floor1 from the lobby with the panel just opened.
struct PanelOpen {
    TutorialWorld t;
    // Takes the tutorial's own way in, as Floor1's step does not run from elsewhere. The closing
    // step means one frame has already passed since the click when a test begins to count.
    void open() {
        t.throughLobby();
        t.intoFloor1();
        tt::Banshi_Furniture::Instance()->Furniture_BtnClick();
        t.step();
    }
    eng::Collider2D* itemCollider() { return t.leadItem()->gameObject()->getComponent<eng::Collider2D>(); }
    eng::Vector3 itemAt() { return t.leadItem()->transform()->position(); }
    // The same click opens and closes the panel, so this may be called only while the panel is
    // open.
    void close() {
        tt::Banshi_Furniture::Instance()->Furniture_BtnClick();
        t.step();
    }
    // The item pressed and pulled `dx` world units across, then released.
    void pull(float dx) {
        // Read once, before the press, so that every move is measured from the same point even if
        // the item shifts under the finger.
        const eng::Vector3 from = itemAt();
        t.w().fingerDown(0, from);
        t.step();
        // Six equal moves, one a frame: a dx of -5 goes through -0.83, -1.67 and so on to -5. A dx
        // of 0 keeps the finger on the spot, which makes it a press without a pull.
        for (int i = 1; i <= 6; ++i) {
            t.w().fingerMove(0, from + eng::Vector3{dx * i / 6.0f, 0, 0});
            t.step();
        }
        t.w().fingerUp(0);
        t.step(2);
    }
};

// Gives each TEST_F a fresh world with the panel just opened. TutorialEnd uses PanelOpen directly
// instead, because it needs a new world for every case inside one test.
struct OpenedPanel : ::testing::Test, PanelOpen {
    void SetUp() override { open(); }
};

TEST_F(OpenedPanel, SlidesThePageInThenRepeatsTheDragHint) {
    EXPECT_FALSE(t.hand()->activeSelf()) << "the hand is reset";
    EXPECT_FLOAT_EQ(t.hand()->transform()->localScale().x, 1.0f);
    EXPECT_FALSE(itemCollider()->enabled()) << "the item takes no clicks while the page comes";
    EXPECT_FLOAT_EQ(page0(t)->anchoredPosition().y, 1444.0f);
    EXPECT_TRUE(active(t, kMask2));
    EXPECT_FALSE(active(t, kMaskColl));
    t.seconds(1.4);
    EXPECT_GT(page0(t)->anchoredPosition().y, 0.0f);
    EXPECT_FALSE(itemCollider()->enabled()) << "off until 1.5 s";
    // 1.4 + 0.12 s, with the frame already stepped in open(), is just past the 1.5 s at which the
    // page arrives and the masks change over.
    t.seconds(0.12);
    EXPECT_FLOAT_EQ(page0(t)->anchoredPosition().y, 0.0f);
    EXPECT_TRUE(itemCollider()->enabled());
    EXPECT_FALSE(active(t, kMask2));
    EXPECT_TRUE(active(t, kMask));
    // Read only after the slide, as the item's place on the screen is settled once the page is at
    // rest.
    const eng::Vector3 start = itemAt();
    const eng::Vector3 end = start + tt::BeginnerLead::kDragHintOffset;
    ASSERT_TRUE(t.hand()->activeSelf());
    expectNear(t.hand()->transform()->position(), start, "the hint starts on the item");

    // The mask leaves only the item live: its neighbour and the room are behind colliders.
    EXPECT_EQ(colliderAt(t, start), tt::BeginnerLead::kLeadItemName);
    eng::GameObject* neighbour =
        tt::Banshi_Furniture::Instance()->FindItem(tt::furnitureType::furniture_tong_09)->gameObject();
    EXPECT_TRUE(isBlocker(colliderAt(t, neighbour->transform()->position())));
    EXPECT_TRUE(isBlocker(colliderAt(t, {-3, -1, 0}))) << "the room's prop";
    EXPECT_TRUE(isBlocker(uiAt(t, furnitureButton()->position()))) << "the furniture button";

    // d = |(-6, -3)|; moved after 0.5 s over d x 0.25 s, repeated every d x 0.25 + 2 s.
    const double move = std::hypot(6.0, 3.0) * 0.25;
    // The hint has only just begun here, so 0.45 s stays inside its 0.5 s pause. The distance is
    // about 6.71, which makes the move about 1.68 s and the repeat about 3.68 s.
    t.seconds(0.45);
    expectNear(t.hand()->transform()->position(), start, "still at the start before 0.5 s");
    t.seconds(0.1 + move * 0.5);
    EXPECT_LT(t.hand()->transform()->position().x, start.x - 0.5f) << "on its way";
    t.seconds(move * 0.5);
    expectNear(t.hand()->transform()->position(), end, "arrived");
    t.seconds(0.3 + 0.3 + 2 * kFrame);
    EXPECT_FALSE(t.hand()->activeSelf()) << "lifted after 0.3 s and hidden";
    // Takes the waits since the hint began off the repeat time. They add up to move + 2 s plus
    // three frames, so the check falls just after the restart and inside the new 0.5 s pause, with
    // the hand still at the start.
    t.seconds(move + 2.0 - 0.45 - 0.1 - move - 0.6 - 2 * kFrame + 3 * kFrame);
    ASSERT_TRUE(t.hand()->activeSelf()) << "again after d x 0.25 + 2 s";
    expectNear(t.hand()->transform()->position(), start, "back at the start");
}

TEST_F(OpenedPanel, APressStopsTheHintAndOnlyAReleaseAfterADragOutMovesTheHand) {
    t.seconds(1.6);
    ASSERT_TRUE(t.hand()->activeSelf());
    // A press without a pull: the hint stops at once and the hand stays where it was.
    pull(0.0f);
    EXPECT_FALSE(t.hand()->activeSelf());
    const eng::Vector3 left = t.hand()->transform()->position();
    // Longer than the repeat time of about 3.68 s, so a repeat that had survived the press would
    // have shown the hand by now.
    t.seconds(4.0);
    EXPECT_FALSE(t.hand()->activeSelf()) << "no hint after the press";
    expectNear(t.hand()->transform()->position(), left, "a release without a drag-out leaves the hand");
    EXPECT_TRUE(active(t, kMask));

    // Pulled out: the hand on the furniture button, mirrored, and the second mask.
    pull(-5.0f);
    ASSERT_TRUE(t.hand()->activeSelf());
    expectNear(t.hand()->transform()->position(), furnitureButton()->position(), "back on the button");
    EXPECT_FLOAT_EQ(t.hand()->transform()->localScale().x, -1.0f);
    EXPECT_FALSE(active(t, kMask));
    EXPECT_TRUE(active(t, kMask2));
    EXPECT_FALSE(isBlocker(uiAt(t, furnitureButton()->position()))) << "the furniture button is live";
    EXPECT_TRUE(isBlocker(colliderAt(t, itemAt()))) << "the item is masked now";
}

// The end of the tutorial: after a drag-out, without one, and at 1.0 s while the page still
// slides (the furniture button works again after 0.8 s).
TEST(TutorialEnd, ClosingThePanelEndsItWhateverWasPending) {
    struct Case {
        const char* name;
        // Seconds from the opening click to the close, not counting the nine steps a drag-out
        // adds.
        double openFor;
        bool dragOut;
    };
    for (const Case c : {Case{"after a drag-out", 1.6, true}, Case{"without a drag-out", 1.6, false},
                         Case{"while the page slides", 1.0, false}}) {
        SCOPED_TRACE(c.name);
        // Built anew for each case, since ending the tutorial removes its objects and changes the
        // stored record.
        PanelOpen o;
        o.open();
        TutorialWorld& t = o.t;
        const std::filesystem::path dir = t.w().dataDir();
        // One frame less, because open() has already stepped once after the click.
        t.seconds(c.openFor - kFrame);
        if (c.dragOut) o.pull(-5.0f);
        // Both are taken before the close and checked after it, so the later checks look at the
        // very objects the tutorial had been changing.
        eng::Handle<eng::Collider2D> item(o.itemCollider());
        eng::Handle<eng::RectTransform> page(page0(t));
        o.close();
        EXPECT_EQ(tt::Banshi_Furniture::Instance()->banshiPanel_showType, tt::BanshiPanelShowType::hide);

        // Parsing without exceptions turns empty or broken text into a value that is not an
        // object, which the next line catches.
        const json record = json::parse(storedRecord(dir), nullptr, false);
        ASSERT_TRUE(record.is_object());
        // The default is true, so a record that lacks the key fails here just like one that still
        // says true.
        EXPECT_FALSE(record.value("beginnerLead", true)) << "written";
        EXPECT_FALSE(record.value("firstInGame", true));
        EXPECT_TRUE(backButton()->activeSelf());
        EXPECT_TRUE(tt::MoveCam::Instance()->canUse) << "the pan comes back, drag-out or not";
        EXPECT_TRUE(tt::FurnitureHintPanel::Instance()->furnitureHintBtn->interactable());
        // The lobby step had left Floor2 and Floor3 untappable, so the end has to free the lobby's
        // buttons although Floor1 is the scene in view.
        for (int level = 1; level <= 3; ++level) EXPECT_TRUE(t.floor(level)->canClick) << level;
        EXPECT_TRUE(t.find("SelectRoom/FloorList")->getComponent<eng::ScrollRect>()->enabled());
        EXPECT_TRUE(item->enabled()) << "the item takes clicks again";
        t.step(2);
        EXPECT_EQ(t.hand(), nullptr) << "the hand is gone";
        EXPECT_EQ(t.find("BeginnerLead"), nullptr);
        EXPECT_EQ(tt::BeginnerLead::Existing(), nullptr);
        // Nothing pending comes back: no mask after the page's slide would have ended, no hint.
        t.seconds(6.0);
        // The 6 s cover both leftovers: the last 0.5 s of a slide cut off at 1.0 s, and a full
        // hint repeat of about 3.68 s.
        for (const std::string& mask : {kMask, kMask2, kMaskColl}) EXPECT_FALSE(active(t, mask)) << mask;
        // Closing in the middle of the slide must still bring the page to its resting place, with
        // no tween left to move it later.
        EXPECT_NEAR(page->anchoredPosition().y, 0.0f, 0.01);
        EXPECT_FALSE(eng::Tweens::isTweeningTarget(page.get()));
    }
}

TEST(TutorialLaunch, ALaterLaunchRemovesTheTutorialAndLeavesTheLobbyAlone) {
    const std::filesystem::path dir = testsupport::freshDir("tt-tutorial-second");
    // Written before the world is built, so that the record is already there when the game starts.
    TutorialWorld::storeTutorialDone(dir);
    {
        TutorialWorld t(dir);
        EXPECT_EQ(t.find("BeginnerLead"), nullptr);
        EXPECT_EQ(t.find("LeadHand"), nullptr);
        t.w().goIn(SceneNameType::SelectRoom);
        // Longer than the whole 7.5 s lobby timeline, and the list still rests at 0 instead of the
        // tutorial's 10.8.
        t.seconds(8.0);
        EXPECT_FLOAT_EQ(t.listY(), 0.0f);
        EXPECT_TRUE(t.find("SelectRoom/FloorList")->getComponent<eng::ScrollRect>()->enabled());
        // A tap on Floor2 (scrolled into view) is taken at once.
        t.find("SelectRoom/FloorList/Content")
            ->getComponent<eng::RectTransform>()
            ->setAnchoredPosition({0, 50.4f});
        t.step();
        t.tap(colliderCentre(t.floor(2)));
        t.seconds(0.5);
        EXPECT_EQ(tt::DontDestory::Instance()->nextSceneName, SceneNameType::Floor2);
    }
    std::error_code ec;
    // The world's block has ended by now, so the folder is no longer in use. With an error code
    // passed, a failed removal does not throw and cannot fail the test.
    std::filesystem::remove_all(dir, ec);
}

TEST(TutorialMissingData, WithoutTheTutorialObjectTheCloseStillEndsIt) {
    TutorialWorld t({}, [](json& data) {
        json& objects = data["objects"];
        for (auto it = objects.begin(); it != objects.end(); ++it)
            if (it->value("name", "") == "BeginnerLead") {
                // Erasing invalidates the iterator, so the loop has to stop right after it.
                objects.erase(it);
                break;
            }
    });
    t.w().goIn(SceneNameType::Floor1);
    tt::Banshi_Furniture::Instance()->Furniture_BtnClick();
    t.seconds(1.0);
    EXPECT_EQ(t.find("Singleton of BeginnerLead"), nullptr) << "the panel makes no empty tutorial";
    tt::Banshi_Furniture::Instance()->Furniture_BtnClick();
    t.step();
    // Checks the running game's record first and then the stored file, as either could be updated
    // without the other.
    EXPECT_FALSE(tt::SaveReadInfo::Instance()->DataInfo().beginnerLead);
    const json record = json::parse(storedRecord(t.w().dataDir()), nullptr, false);
    EXPECT_FALSE(record.value("beginnerLead", true));
}

TEST(TutorialMissingData, WithoutTheLeadItemOrTheMasksTheRestRunsAndTheCloseEndsIt) {
    TutorialWorld t({}, [](json& data) {
        for (json& object : data["objects"])
            if (object.value("name", "") == "BeginnerLead") {
                json& fields = object["components"][0];
                fields.erase("furnitureLeadMask");
                fields.erase("furnitureLeadMask2");
            }
        // A std::function, because the lambda calls itself by name through the reference capture
        // to reach items nested at any depth.
        std::function<void(json&)> strip = [&](json& object) {
            if (object.value("name", "") == tt::BeginnerLead::kLeadItemName) {
                json& components = object["components"];
                // Drops the last component and keeps the object, so the lead item is still in the
                // page by name but lacks that part.
                components.erase(components.end() - 1);
            }
            if (object.contains("children"))
                for (json& child : object["children"]) strip(child);
        };
        for (json& object : data["objects"]) strip(object);
    });
    t.throughLobby();
    t.intoFloor1();
    tt::Banshi_Furniture::Instance()->Furniture_BtnClick();
    // Past the 1.5 s slide, so the drag hint would be showing by now if the item were complete.
    t.seconds(1.6);
    EXPECT_FLOAT_EQ(page0(t)->anchoredPosition().y, 0.0f) << "the page still slides in";
    EXPECT_FALSE(t.hand()->activeSelf()) << "no drag hint without the item";
    tt::Banshi_Furniture::Instance()->Furniture_BtnClick();
    t.step(2);
    EXPECT_FALSE(tt::SaveReadInfo::Instance()->DataInfo().beginnerLead);
    EXPECT_EQ(tt::BeginnerLead::Existing(), nullptr);
    EXPECT_TRUE(backButton()->activeSelf());
}

}  // namespace
}  // namespace tutorialtest
