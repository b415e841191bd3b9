// The floor registry: rebuilding from the save record at the first entry (and what it refuses),
// saving by site kind when the panel closes, the room-full limit, the phone's key save and the
// save at quit while editing.
#include <gtest/gtest.h>

#include <algorithm>

#include "FurnitureWorld.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/services/PlatformInfo.h"
#include "engine/services/SettingsStore.h"
#include "game/framework/save/MyDataInfo.h"
#include "game/framework/save/SaveReadInfo.h"
#include "game/furniture/panel/Banshi_Furniture.h"
#include "game/furniture/placement/FurnitureGlobal.h"
#include "support/FreshDir.h"

namespace furnituretest {
namespace {

using tt::furnitureData;
using tt::FurnitureSiteType;
using tt::furnitureType;
using tt::SceneNameType;

// What the settings store holds for the floor, read back as a launch would read it.
std::vector<furnitureData> storedOnDisk(const std::filesystem::path& dir, SceneNameType floor) {
    // Opens a store of its own on the file, so the result is what was written to disk and not what
    // a running world holds in memory.
    eng::SettingsStore store(dir / eng::SettingsStore::kFileName);
    tt::MyDataInfo info;
    std::vector<std::string> problems;
    tt::MyDataInfo::FromJson(store.get("data", ""), info, problems);
    auto it = info.furnitureDatas.find(floor);
    // A floor without an entry comes back as an empty list, and the problems met in reading are
    // not reported, so callers have to check the size before indexing.
    return it == info.furnitureDatas.end() ? std::vector<furnitureData>{} : it->second;
}

// A layout with a piece of every placing site kind, in an order other than the site kinds' order.
std::vector<furnitureData> floor1Layout() {
    // The types all differ, so a record can be found again by type after the order changes.
    // Parents and sorting orders differ between the kinds too, so values swapped between records
    // would show.
    return {
        FurnitureWorld::record(furnitureType::electrical_ins_01, FurnitureSiteType::Ceiling, {3, 4.9f, 0.5f},
                               {0.6f, 0.6f}, {3, 4.9f, 0.5f}, "", 512),
        FurnitureWorld::bedAt(furnitureType::bedroom_ins_01, {-4, -2.2f, -2.5f}, "Room"),
        FurnitureWorld::record(furnitureType::decorate_ins_02, FurnitureSiteType::FrontWall, {5, 1.5f, 0},
                               {1, 1}, {5, 1.5f, 0}, "Room/Corner", 7),
        FurnitureWorld::record(furnitureType::decorate_ins_01, FurnitureSiteType::InGround, {0, -2.4f, 0},
                               {2, 0.6f}, {0, -2.4f, 0}, "Room", -5),
        FurnitureWorld::bedAt(furnitureType::bedroom_ins_02, {2, -2.3f, -2.6f}),
    };
}

TEST(Registry, ASavedLayoutComesBackInAFreshWorldGroupedBySiteKind) {
    const auto dir = testsupport::freshDir("tt-furniture-restart");
    // Declared outside the block because it is needed after the first world has ended, and that
    // world must be gone before a second one starts on the same directory.
    std::vector<furnitureData> floor1;
    {
        FurnitureWorld w(dir);
        w.store(SceneNameType::Floor1, floor1Layout());
        w.store(SceneNameType::Floor2,
                {FurnitureWorld::bedAt(furnitureType::bedroom_ins_01, {6, -2.1f, -2.4f})});
        w.goIn(SceneNameType::Floor1);
        ASSERT_EQ(w.pieces(SceneNameType::Floor1).size(), 5u);
        EXPECT_EQ(w.registry(SceneNameType::Floor1)->createdFurnitureCount, 5);
        w.goBack();
        w.goIn(SceneNameType::Floor2);
        EXPECT_EQ(w.pieces(SceneNameType::Floor2).size(), 1u);
        // Closing the panel on Floor2 saves both floors, each with its own pieces.
        w.pressFurnitureButton();
        w.pressFurnitureButton();
        // Read while the world is still running, so the records must have reached the disk at the
        // closing and not at shutdown.
        floor1 = storedOnDisk(dir, SceneNameType::Floor1);
        EXPECT_EQ(storedOnDisk(dir, SceneNameType::Floor2).size(), 1u);
    }
    // Grouped by site kind in value order: rug, the two standing pieces, wall, ceiling.
    ASSERT_EQ(floor1.size(), 5u);
    // The two beds share a site kind and keep the order they were stored in, bedroom_ins_01 before
    // bedroom_ins_02; just the kinds are rearranged.
    const std::vector<furnitureType> order = {furnitureType::decorate_ins_01, furnitureType::bedroom_ins_01,
                                              furnitureType::bedroom_ins_02, furnitureType::decorate_ins_02,
                                              furnitureType::electrical_ins_01};
    for (std::size_t i = 0; i < order.size(); ++i)
        EXPECT_EQ(floor1[i].furnitureType, static_cast<int>(order[i])) << i;
    // Each record as it was stored.
    for (const furnitureData& original : floor1Layout()) {
        auto it = std::find_if(floor1.begin(), floor1.end(), [&](const furnitureData& r) {
            return r.furnitureType == original.furnitureType;
        });
        ASSERT_NE(it, floor1.end());
        // Compares the whole record, so building a piece and saving it again must not shift a
        // position, footprint, parent path or sorting order.
        EXPECT_EQ(*it, original) << original.furnitureType;
    }

    // A new launch on the same data rebuilds the pieces where they were.
    FurnitureWorld again(dir);
    again.goIn(SceneNameType::Floor1);
    tt::Furniture* wall = again.piece(SceneNameType::Floor1, furnitureType::decorate_ins_02);
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(wall->transform()->parent()->gameObject()->name(), "Corner");
    EXPECT_EQ(wall->GetParentPath(), "Room/Corner");
    // The stored order has to come back as it was saved.
    EXPECT_EQ(wall->ThisSortingOrder(), 7);
    EXPECT_EQ(wall->siteType, FurnitureSiteType::FrontWall);
    tt::Furniture* bed = again.piece(SceneNameType::Floor1, furnitureType::bedroom_ins_01);
    ASSERT_NE(bed, nullptr);
    EXPECT_EQ(bed->transform()->position(), eng::Vector3(-4, -2.2f, -2.5f));
    // The footprint is restored from the record too, with its centre 0.3 below the bed's position.
    EXPECT_EQ(bed->endBounds.center, eng::Vector3(-4, -2.5f, -2.5f));
    EXPECT_EQ(bed->endBounds.size(), eng::Vector3(2, 0.4f, 0));
    EXPECT_EQ(again.registry(SceneNameType::Floor1)->Furnitures_InScene()[FurnitureSiteType::OnGround].size(),
              2u);
    EXPECT_EQ(again.registry(SceneNameType::Floor1)->Furnitures_InScene()[FurnitureSiteType::Ceiling].size(),
              1u);
    // Rebuilt pieces are untouchable outside editing and show no outline.
    EXPECT_FALSE(bed->this_Coll()->enabled());
    // The outline is already built on entering, just not shown, so both its existence and its
    // being hidden are checked.
    ASSERT_TRUE(bed->border);
    EXPECT_FALSE(bed->border->gameObject()->activeSelf());
    EXPECT_TRUE(again.pieces(SceneNameType::Floor2).empty()) << "Floor2 is not built before it is entered";
}

TEST(Registry, StoredRecordsThatCannotBePlacedAreLoggedAndTheOthersRebuilt) {
    // One case of the table: the name shown on failure, the record, the text expected in the log
    // after the floor's name, and whether the piece still appears once its record has been
    // repaired.
    struct Bad {
        const char* what;
        furnitureData record;
        const char* logged;
        bool rebuilt;  // rebuilt after a repair
    };
    // Every case starts from a good bed and spoils one thing, so the message it gets can come from
    // that one check.
    auto bed = [](eng::Vector3 pos) { return FurnitureWorld::bedAt(furnitureType::bedroom_ins_01, pos); };
    furnitureData noneSite = bed({0, -2, 0});
    noneSite.siteType = static_cast<int>(FurnitureSiteType::none);
    furnitureData toySite = bed({0, -2, 0});
    toySite.siteType = static_cast<int>(FurnitureSiteType::toy);
    furnitureData otherSite = bed({-6, -2, 0});
    // The template decides here: the piece is rebuilt and ends up as OnGround, whatever the record
    // says.
    otherSite.siteType = static_cast<int>(FurnitureSiteType::Ceiling);
    furnitureData noTemplate = bed({0, -2, 0});
    noTemplate.furnitureType = static_cast<int>(furnitureType::bedroom_tech_03);
    furnitureData lostParent = bed({6, -2, 0});
    lostParent.parentPath = "Room/Sofa";
    furnitureData fileParent = bed({7, -2, 0});
    // A path that climbs out of the floor is treated like any parent that is not found: it is
    // logged and the piece goes under the floor itself.
    fileParent.parentPath = "../../etc";
    furnitureData farAway = bed({-500, 0, 0});
    furnitureData footprintAway = bed({0, -2, 0});
    // The position is good and just the footprint is far off, which shows that the two are checked
    // separately.
    footprintAway.endBounds.center = {0, -400, 0};
    furnitureData flat = bed({0, -2, 0});
    // One side of zero is enough for refusal, even with a width of 2; the next case does the same
    // with a width below zero.
    flat.endBounds.size = {2, 0, 0};
    furnitureData negative = bed({0, -2, 0});
    negative.endBounds.size = {-2, 0.4f, 0};
    // The order of this table is fixed by its texts: a case at index i is stored as record i + 1,
    // and that number appears in the message.
    const Bad bad[] = {
        {"site none", noneSite, "record 1 has the site kind none", false},
        {"site toy", toySite, "record 2 has the site kind toy", false},
        {"a site kind unlike the template's", otherSite,
         "record 3 has the site kind Ceiling where its template has OnGround", true},
        {"no template", noTemplate, "record 4 has no template \"Furniture/bedroom/bedroom_tech_03\"", false},
        {"a parent the floor lacks", lostParent, "record 5 names the parent \"Room/Sofa\"", true},
        {"a parent outside the floor", fileParent, "record 6 names the parent \"../../etc\"", true},
        {"a position off the floor", farAway, "record 7 lies outside the floor", false},
        {"a footprint off the floor", footprintAway, "record 8 has its footprint outside the floor", false},
        {"a flat footprint", flat, "record 9 has a footprint of no size", false},
        {"a negative footprint", negative, "record 10 has a footprint of no size", false},
    };
    // A good bed comes first, as record 0, and another is added after the bad ones, so a refused
    // record must not end the rebuilding of those behind it.
    std::vector<furnitureData> records = {FurnitureWorld::bedAt(furnitureType::bedroom_ins_02, {-2, -2, 0})};
    for (const Bad& b : bad) records.push_back(b.record);
    records.push_back(FurnitureWorld::bedAt(furnitureType::bedroom_ins_02, {2, -2, 0}));

    FurnitureWorld w;
    w.store(SceneNameType::Floor1, records);
    // Has to be in place before the floor is entered, since the records are judged and logged
    // during that first entry.
    eng::LogCapture log;
    w.goIn(SceneNameType::Floor1);
    int repaired = 0;
    for (const Bad& b : bad) {
        EXPECT_TRUE(log.contains(std::string("Floor1 ") + b.logged)) << b.what;
        // The flag adds 1 when true. Three cases are repaired, so together with the two good beds
        // five pieces are expected.
        repaired += b.rebuilt;
    }
    // The two good ones and the repaired ones; repaired pieces sit where their record says.
    EXPECT_EQ(static_cast<int>(w.pieces(SceneNameType::Floor1).size()), 2 + repaired);
    EXPECT_EQ(w.registry(SceneNameType::Floor1)->createdFurnitureCount, 2 + repaired);
    int underRoot = 0;
    for (tt::Furniture* f : w.pieces(SceneNameType::Floor1)) {
        EXPECT_EQ(f->siteType, FurnitureSiteType::OnGround);
        underRoot += f->transform()->parent()->gameObject()->name() == "Floor1";
    }
    // The good beds name no parent either, so all five pieces sit directly under the floor.
    EXPECT_EQ(underRoot, 2 + repaired) << "pieces with a lost parent go under the floor itself";
}

TEST(Registry, TheRoomIsFullAtFiftyUsableElsewhereAndFullAgainOnReturn) {
    FurnitureWorld w;
    std::vector<furnitureData> many;
    // The beds run from x = -8 to -8 + 0.3 * 49 = 6.7, overlapping but all within the floor, so
    // none is refused and the count reaches exactly 50.
    for (int i = 0; i < 50; ++i)
        many.push_back(FurnitureWorld::bedAt(furnitureType::bedroom_ins_01, {-8 + 0.3f * i, -2, 0}));
    w.store(SceneNameType::Floor1, many);
    w.goIn(SceneNameType::Floor1);
    tt::Banshi_Furniture* panel = tt::Banshi_Furniture::Instance();
    EXPECT_EQ(w.registry(SceneNameType::Floor1)->createdFurnitureCount, 50);
    // The limit is reached by rebuilding and not by placing a piece, so the panel has to learn of
    // it on entry.
    EXPECT_TRUE(panel->isRoomFull);
    EXPECT_TRUE(panel->roomFullPanel->activeSelf());

    w.goBack();
    w.goIn(SceneNameType::Floor2);
    EXPECT_FALSE(panel->isRoomFull) << "another floor starts from a usable panel";
    EXPECT_FALSE(panel->roomFullPanel->activeSelf());
    w.goBack();
    w.goIn(SceneNameType::Floor1);
    EXPECT_TRUE(panel->isRoomFull) << "back on the full floor";

    // Deleting one makes room again.
    w.registry(SceneNameType::Floor1)->AddStuffCount(-1);
    EXPECT_FALSE(panel->isRoomFull);
}

TEST(Registry, TheKeysSaveEveryFrameOnAPhoneAndNeverOnTheDesktop) {
    for (bool phone : {true, false}) {
        SCOPED_TRACE(phone ? "phone" : "desktop");
        FurnitureWorld w;
        // A setting shared by the whole process and not part of the world, which is why it is put
        // back at the end of each round; otherwise later tests would run as on a phone.
        eng::PlatformInfo::setActAsPhone(phone);
        EXPECT_EQ(tt::FurnitureGlobal::ispc(), !phone);
        w.store(SceneNameType::Floor1, {FurnitureWorld::bedAt(furnitureType::bedroom_ins_01, {0, -2, 0})});
        w.goIn(SceneNameType::Floor1);
        eng::LogCapture log;
        auto saves = [&] {
            // Each save writes this exact line to the log, so counting the lines counts the saves.
            return std::count(log.lines().begin(), log.lines().end(), std::string("SaveData-------------"));
        };
        eng::ScriptedInput& in = w.world().engine().service<eng::Input>().scripted();
        for (eng::Key key : {eng::BackKey, eng::HomeKey, eng::MenuKey}) {
            log.clear();
            in.keyDown(key);
            // Three frames with the key down give three saves on the phone, and the two frames
            // after the release add none: it is the held key that saves, not the press.
            w.step(3);
            in.keyUp(key);
            w.step(2);
            EXPECT_EQ(saves(), phone ? 3 : 0) << static_cast<int>(key);
        }
        // Nothing is saved while no key is held.
        log.clear();
        w.step(5);
        EXPECT_EQ(saves(), 0);
        eng::PlatformInfo::setActAsPhone(false);
    }
}

TEST(Registry, QuittingWhileEditingSavesTheFloor) {
    // The directory is named here because the file is read again after the world has ended.
    const auto dir = testsupport::freshDir("tt-furniture-quit");
    {
        FurnitureWorld w(dir);
        w.store(SceneNameType::Floor1, {FurnitureWorld::bedAt(furnitureType::bedroom_ins_01, {0, -2, 0})});
        w.goIn(SceneNameType::Floor1);
        // Pressed once, so the panel is still open at the end and the save cannot come from
        // closing it.
        w.pressFurnitureButton();
        // The drag ends with the bed let go on the floor, so at the quit it is a placed piece and
        // not a held one.
        w.drag(w.piece(SceneNameType::Floor1, furnitureType::bedroom_ins_01), {3, -2, 0});
        w.world().engine().quit();
    }
    const auto records = storedOnDisk(dir, SceneNameType::Floor1);
    ASSERT_EQ(records.size(), 1u);
    // The stored record had x = 0, so finding 3 shows that the quit wrote the new place and that
    // the old record was not simply left there.
    EXPECT_NEAR(records[0].pos_W.x, 3, 1e-3);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace furnituretest
