// The set-up leg run by the built program in the authoring mode on the shipped set-up scene: the
// buttons before, the objects after, the file written back (the page's items named and typed, each
// sprite object prepared, the tools gone, the rest as read), and the written file loading again
// with a prepared sprite hit through its box and its ground box at its foot.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "SceneWorld.h"
#include "engine/assets/SceneFiles.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/SortingGroup.h"
#include "game/furniture/panel/BanshiItem_Furniture.h"
#include "support/FreshDir.h"

using nlohmann::json;
using scenetest::Child;
namespace fs = std::filesystem;

namespace {

// A file that cannot be opened gives a null value and broken text gives a discarded one, as
// parsing is told not to throw. Neither is an object, so callers can test for that.
json ReadJson(const fs::path& file) {
    std::ifstream in(file);
    return in ? json::parse(in, nullptr, false) : json();
}

// Counts on this node only and does not go into its children. Each comparison adds 0 or 1.
int CountComponents(const json& node, const std::string& type) {
    int n = 0;
    if (const auto comps = node.find("components"); comps != node.end() && comps->is_array())
        for (const json& c : *comps) n += c.value("type", "") == type;
    return n;
}

// The file's root keeps its nodes under "objects" and a node keeps its own under "children".
// Trying both keys lets the same function start from the whole file or from any node.
int CountEverywhere(const json& node, const std::string& type) {
    int n = node.is_object() ? CountComponents(node, type) : 0;
    for (const char* key : {"objects", "children"})
        if (node.is_object() && node.contains(key) && node[key].is_array())
            for (const json& c : node[key]) n += CountEverywhere(c, type);
    return n;
}

// The program runs once for the whole suite, and its exit status, log and output folder are kept
// in static members. The tests only read them, so their order does not matter.
class SetUpRun : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir_ = new fs::path(testsupport::freshDir("tt-setup-run"));
        const fs::path logFile = *dir_ / "log.txt";
        const std::string content = TOYTOWER_CONTENT_DIR;
        // Every path is quoted because it may contain spaces. Both output streams go to the log
        // file, which the tests search for messages.
        const std::string cmd =
            std::string("\"") + TOYTOWER_BINARY + "\" --headless --log --lang en --author \"" + content +
            "/authoring/SetUp.scene.json\" --script \"" + content + "/scripts/setup.json\" --screenshots \"" +
            (*dir_ / "shots").string() + "\" --author-out \"" + (*dir_ / "out").string() +
            "\" --data-dir \"" + (*dir_ / "data").string() + "\" > \"" + logFile.string() + "\" 2>&1";
        // The call returns only when the program has ended, so its log, lists and written scene
        // can be read from here on.
        status_ = std::system(cmd.c_str());
        std::ifstream in(logFile);
        std::stringstream text;
        text << in.rdbuf();
        log_ = new std::string(text.str());
    }
    static void TearDownTestSuite() {
        std::error_code ec;
        // With the error code a failed removal is ignored instead of throwing during the suite's
        // clean-up.
        fs::remove_all(*dir_, ec);
        delete dir_;
        delete log_;
    }
    static fs::path Written() { return *dir_ / "out" / "SetUp.scene.json"; }
    // Picks the entries of one kind from the object list saved beside a screenshot. A missing or
    // unreadable list gives an empty array.
    static json Listed(const std::string& shot, const std::string& kind) {
        json out = json::array();
        const json all = ReadJson(*dir_ / "shots" / (shot + ".objects.json"));
        if (all.is_object() && all.contains("objects"))
            for (const json& o : all["objects"])
                if (o.value("kind", "") == kind) out.push_back(o);
        return out;
    }

    static inline fs::path* dir_ = nullptr;
    static inline std::string* log_ = nullptr;
    static inline int status_ = -1;
};

}  // namespace

TEST_F(SetUpRun, PressesEachToolsButtonAndTheJsonCheckAgrees) {
    ASSERT_EQ(status_, 0) << *log_;
    std::vector<std::string> owners;
    for (const json& b : Listed("setup-before", "button")) owners.push_back(b.value("path", ""));
    // Sorted so that the comparison does not depend on the order in which the buttons are listed.
    // Tester appears twice because two of its buttons are listed.
    std::sort(owners.begin(), owners.end());
    EXPECT_EQ(owners, (std::vector<std::string>{"Chair", "Crate", "Lamp", "Page", "Tester", "Tester"}));
    for (const json& b : Listed("setup-after", "button"))
        EXPECT_EQ(b.value("path", ""), "Tester") << "the set-up tools are gone; the check stays";
    // The three messages say that saving is complete, that the two sets of serialized data agree,
    // and that they differ; the last must not appear.
    EXPECT_NE(log_->find("存储完成"), std::string::npos);
    EXPECT_NE(log_->find("两种序列化数据一致"), std::string::npos);
    EXPECT_EQ(log_->find("两种序列化数据不一样"), std::string::npos);
    std::vector<std::string> colliders;
    for (const json& c : Listed("setup-after", "collider")) colliders.push_back(c.value("path", ""));
    // The chair's box is listed under Room/Obj, its new parent, while the lamp and the crate own
    // theirs.
    for (const char* path : {"Room/Obj", "Room/Obj/GroundColl", "Room/Lamp", "Room/Lamp/GroundColl",
                             "Room/Crate", "Room/Crate/GroundColl"})
        EXPECT_NE(std::find(colliders.begin(), colliders.end(), path), colliders.end()) << path;
    EXPECT_NE(log_->find("authoring: wrote " + Written().string()), std::string::npos);
}

TEST_F(SetUpRun, WritesThePreparedSceneBackWithTheRestAsRead) {
    // Both files are compared as parsed values, so spacing and the order of keys do not count, but
    // the order of objects and children does.
    const json read = ReadJson(fs::path(TOYTOWER_CONTENT_DIR) / "authoring" / "SetUp.scene.json");
    const json out = ReadJson(Written());
    ASSERT_TRUE(out.is_object()) << *log_;
    EXPECT_EQ(CountEverywhere(out, "A2"), 0);
    EXPECT_EQ(CountEverywhere(out, "A3"), 0);
    // The set-up works inside the top-level objects and adds none, so index 0 is still the camera,
    // 1 the room and 2 the root of the panel.
    ASSERT_EQ(out["objects"].size(), read["objects"].size());
    EXPECT_EQ(out["objects"][0], read["objects"][0]) << "the camera";

    const json& page = out["objects"][2]["children"][0];
    ASSERT_EQ(page["children"].size(), 7u);
    for (int i = 0; i < 7; ++i) {
        // A single zero in front is enough because there are seven items. The file stores the type
        // as the enum member's name, so the same string serves for both checks.
        const std::string name = "bedroom_ins_0" + std::to_string(i + 1);
        const json& item = page["children"][i];
        EXPECT_EQ(item.value("name", ""), name);
        for (const json& c : item["components"])
            if (c.value("type", "") == "BanshiItem_Furniture") {
                EXPECT_EQ(c.value("furnitureType", ""), name);
            }
    }

    const json& room = out["objects"][1];
    const json& readRoom = read["objects"][1];
    EXPECT_EQ(room["children"][0], readRoom["children"][0]) << "the backdrop";
    // Index 4 matches in both files only because Obj took the chair's slot; an additional child in
    // the room would have shifted it.
    EXPECT_EQ(room["children"][4], readRoom["children"][4]) << "the JSON check";
    const json& obj = room["children"][1];
    EXPECT_EQ(obj.value("name", ""), "Obj") << "in the chair's place";
    EXPECT_EQ(obj["children"][0].value("name", ""), "GroundColl");
    ASSERT_NE(Child(obj, "Chair"), nullptr);
    EXPECT_EQ(CountComponents(obj, "SortingGroup"), 1);
    // The group belongs to the new parent alone; the chair beneath it must not carry another.
    EXPECT_EQ(CountComponents(*Child(obj, "Chair"), "SortingGroup"), 0);
    const json& lamp = room["children"][2];
    EXPECT_EQ(lamp["children"][0].value("name", ""), "GroundColl") << "before the sprite child";
    EXPECT_EQ(CountComponents(lamp, "BoxCollider"), 1);
    const json& crate = room["children"][3];
    EXPECT_EQ(CountComponents(crate, "SortingGroup"), 1) << "no second sorting group";
    EXPECT_EQ(CountComponents(crate, "BoxCollider"), 1);
}

TEST_F(SetUpRun, TheWrittenFileLoadsWithItsSpritesHitThroughTheirBoxesAndGroundedAtTheirFeet) {
    // The authoring mode is off here, so the written file has to load and work in an ordinary
    // world. The world also sets the content folder from which the sprites are loaded.
    scenetest::SceneWorld fresh(false);
    std::string why;
    ASSERT_NE(eng::SceneFiles::loadFileNow(fresh.world().engine().scenes(), Written(), why), nullptr) << why;
    fresh.step();
    const auto* item =
        fresh.world().find("PanelUI/Page/bedroom_ins_05")->getComponent<tt::BanshiItem_Furniture>();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->furnitureType, tt::furnitureType::bedroom_ins_05);
    for (const char* owner : {"Room/Obj", "Room/Lamp", "Room/Crate"}) {
        SCOPED_TRACE(owner);
        eng::GameObject* o = fresh.world().find(owner);
        ASSERT_NE(o, nullptr);
        const eng::Bounds sprite = o->getComponentInChildren<eng::SpriteRenderer>()->bounds();
        const auto* box = o->getComponent<eng::BoxCollider>();
        ASSERT_NE(box, nullptr);
        // The local centre is added straight to the world position, which is right for an owner
        // that is neither scaled nor turned. The foot below is worked out the same way.
        const eng::Vector3 through = o->transform()->position() + box->center();
        eng::RaycastHit hit;
        // The ray starts at z -20, in front of the scene, and runs along +z through the middle of
        // the box. The first thing it meets must be the owner's own collider.
        ASSERT_TRUE(eng::Physics::raycast(eng::Ray({through.x, through.y, -20}, {0, 0, 1}), hit));
        EXPECT_EQ(hit.collider->gameObject(), o);
        // The point borrows the sprite's own depth, so only x and y decide whether it lies on the
        // sprite.
        EXPECT_TRUE(sprite.contains({through.x, through.y, sprite.center.z}))
            << "the box's middle is on the sprite";
        // World height of the box's lower edge. With the owner at 1, a centre of 1.5 and a height
        // of 3, it is 1 + 1.5 - 1.5 = 1, the owner's own height.
        const float boxFoot = o->transform()->position().y + box->center().y - box->size().y / 2;
        const float groundY = o->transform()->find("GroundColl")->position().y;
        if (std::string(owner) != "Room/Crate") {
            // The crate's sprite has its pivot at its centre, so its box stands half a height up.
            EXPECT_NEAR(boxFoot, sprite.min().y, 1e-3f);
            EXPECT_NEAR(groundY, sprite.min().y, 1e-3f);
        }
    }
}
