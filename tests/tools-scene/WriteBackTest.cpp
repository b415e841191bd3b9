// Writing the authoring file back after the set-up tools: the prepared subtrees in their places
// (the new "Obj" where its tool object stood), every other node as read, a tool that did not act
// left as read, a reference outside a subtree written as a scene path, the written file loading
// again; refused for a tool inside a template instance and for an output folder that cannot be
// written.
#include <gtest/gtest.h>

#include <fstream>

#include "SceneWorld.h"
#include "engine/assets/SceneFiles.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/SortingGroup.h"
#include "game/furniture/panel/BanshiItem_Furniture.h"
#include "game/play/clothes/authoring/CreateTouShiEdit.h"
#include "game/tools/scene/A2.h"
#include "game/tools/scene/A3.h"

using namespace tt;
using nlohmann::json;
using scenetest::Child;
using scenetest::SceneWorld;

namespace {

// The tests address these nodes by index as well as by name: objects[1] is Room, and its children
// are Note 0, Page 1, Chair 2 and Idle 3. Reordering them breaks the comparisons. Chair's position
// (2, 1, 0) is also where the ray in the first test is aimed.
const json kScene = json::parse(R"({"objects": [
  {"name": "Main Camera", "position": [0, 0, -20], "components": [{"type": "Camera"}]},
  {"name": "Room", "children": [
    {"name": "Note", "components": [{"type": "WhiteLine", "endPos_W": [1, 2, 3]}]},
    {"name": "Page", "components": [{"type": "A2", "startWith": "bedroom_ins_"}], "children": [
      {"name": "", "components": [{"type": "BanshiItem_Furniture", "siteType": "OnGround"}]},
      {"name": "", "components": [{"type": "BanshiItem_Furniture", "siteType": "OnGround"}]}]},
    {"name": "Chair", "position": [2, 1, 0], "components": [
      {"type": "SpriteRenderer", "sprite": "Sprites/Authoring/Crown"}, {"type": "A3", "isCreateParent": true}],
     "children": [{"name": "Tag", "components": [{"type": "CreateTouShiEdit", "backHair": "Room/Note"}]}]},
    {"name": "Idle", "components": [
      {"type": "SpriteRenderer", "sprite": "Sprites/Authoring/Crown"}, {"type": "A3"}]}
  ]}
]})");

// A node without a "components" array counts as having none, and an entry without a "type" is
// compared as an empty string, so neither throws.
bool HasComponent(const json& node, const std::string& type) {
    for (const json& c : node.value("components", json::array()))
        if (c.value("type", "") == type) return true;
    return false;
}

// GoogleTest builds a new fixture for each test, so every test gets its own SceneWorld and the
// session that belongs to its engine.
class WriteBack : public ::testing::Test {
protected:
    // The stream is a temporary, so the file is flushed and closed at the end of that statement,
    // before a caller loads it. The file name matters: the output is expected under the same name.
    std::filesystem::path Source(const json& data, const std::string& name = "Setup.scene.json") {
        const auto file = w.data() / "in" / name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << data.dump(1);
        return file;
    }
    // The checks here are EXPECT, not ASSERT, because ASSERT can only be used in functions
    // returning void. A failed load is therefore reported but the function carries on.
    eng::GameObject* Load(const std::filesystem::path& file) {
        std::string why;
        EXPECT_NE(eng::SceneFiles::loadFileNow(w.world().engine().scenes(), file, why), nullptr) << why;
        auto& session = w.world().engine().service<AuthoringSession>();
        session.SetSourceFile(file);
        return w.world().find("Room");
    }
    AuthoringSession& Session() { return w.world().engine().service<AuthoringSession>(); }

    SceneWorld w;
};

}  // namespace

TEST_F(WriteBack, PutsThePreparedSubtreesInTheirPlacesAndLeavesTheRestAsRead) {
    Load(Source(kScene));
    w.step();
    // The 2 stands for Page's two unnamed furniture children, which are later looked up in the
    // output as bedroom_ins_01 and bedroom_ins_02.
    EXPECT_EQ(w.world().find("Room/Page")->getComponent<A2>()->Act(), 2);
    ASSERT_NE(w.world().find("Room/Chair")->getComponent<A3>()->Act(), nullptr);
    // What the run changes after the tools acted does not reach the file.
    w.world().find("Room/Note")->transform()->setPosition({9, 9, 9});
    // Idle's tool has not acted, so its node must still equal the one in kScene, old name
    // included. Saving the live scene instead would put "Renamed" in the file and fail that
    // comparison.
    w.world().find("Room/Idle")->setName("Renamed");
    w.step();
    ASSERT_TRUE(Session().WriteOutputs());
    const auto written = Session().OutDir() / "Setup.scene.json";
    ASSERT_EQ(Session().Written(), std::vector<std::filesystem::path>{written});

    std::ifstream in(written);
    // With exceptions turned off, a missing or malformed file gives a discarded value, which the
    // is_object check below turns into an ordinary test failure.
    const json out = json::parse(in, nullptr, false);
    ASSERT_TRUE(out.is_object());
    EXPECT_EQ(out["objects"][0], kScene["objects"][0]) << "the camera as read";
    const json& room = out["objects"][1];
    const json& readRoom = kScene["objects"][1];
    // Still four: Obj takes Chair's slot and Chair moves beneath it, so Idle keeps index 3. An
    // appended Obj would shift these indices.
    ASSERT_EQ(room["children"].size(), 4u);
    EXPECT_EQ(room["children"][0], readRoom["children"][0]) << "Note as read";
    EXPECT_EQ(room["children"][3], readRoom["children"][3]) << "the tool that did not act, as read";

    const json& page = room["children"][1];
    EXPECT_FALSE(HasComponent(page, "A2"));
    ASSERT_NE(Child(page, "bedroom_ins_01"), nullptr);
    ASSERT_NE(Child(page, "bedroom_ins_02"), nullptr);

    const json& obj = room["children"][2];
    EXPECT_EQ(obj.value("name", ""), A3::kParentName);
    EXPECT_TRUE(HasComponent(obj, "SortingGroup"));
    EXPECT_TRUE(HasComponent(obj, "BoxCollider"));
    // The ground node comes first and Chair is looked up by name. ASSERT stops the test before the
    // index below could run past the array.
    ASSERT_GE(obj["children"].size(), 2u);
    EXPECT_EQ(obj["children"][0].value("name", ""), A3::kGroundName);
    const json* chair = Child(obj, "Chair");
    ASSERT_NE(chair, nullptr);
    EXPECT_FALSE(HasComponent(*chair, "A3"));
    const json* tag = Child(*chair, "Tag");
    ASSERT_NE(tag, nullptr);
    // Note lies outside the Obj subtree. The run moved it but did not rename it, so its path is
    // unchanged.
    EXPECT_EQ((*tag)["components"][0]["backHair"], "Room/Note") << "a reference outside, by scene path";

    // The written file loads again with the items typed and the box where the sprite stands.
    SceneWorld fresh;
    std::string why;
    // Loading into a second world means the lookups below can only find objects that came from the
    // written file.
    ASSERT_NE(eng::SceneFiles::loadFileNow(fresh.world().engine().scenes(), written, why), nullptr) << why;
    fresh.step();
    const auto* item = fresh.world().find("Room/Page/bedroom_ins_02")->getComponent<BanshiItem_Furniture>();
    ASSERT_NE(item, nullptr);
    // kScene gives these items a siteType but no furnitureType, so the value checked here does not
    // come from the input.
    EXPECT_EQ(item->furnitureType, furnitureType::bedroom_ins_02);
    eng::GameObject* loadedObj = fresh.world().find("Room/Obj");
    ASSERT_NE(loadedObj, nullptr);
    // Comparing pointers shows that the path was resolved to the loaded Note itself, although the
    // node holding it now sits one level deeper.
    EXPECT_EQ(fresh.world().find("Room/Obj/Chair/Tag")->getComponent<CreateTouShiEdit>()->backHair.get(),
              fresh.world().find("Room/Note"));
    eng::RaycastHit hit;
    // From (2, 1, -20) along +z the ray passes through (2, 1, 0), Chair's original position, so
    // the box must still cover that spot after Chair was put under Obj.
    ASSERT_TRUE(eng::Physics::raycast(eng::Ray({2, 1, -20}, {0, 0, 1}), hit)) << "a ray through the sprite";
    EXPECT_EQ(hit.collider->gameObject(), loadedObj);
}

TEST_F(WriteBack, RefusesAToolInsideATemplateInstanceAndWritesNothing) {
    json scene = kScene;
    // This goes into a copy, leaving kScene as it is for the other tests. Sign sits below a node
    // that has a "template" key, which is what makes the write refuse.
    scene["objects"][1]["children"].push_back(
        json::parse(R"({"template": "Prefabs/Goods/Ground", "name": "Ground",
        "children": [{"name": "Sign", "components": [
          {"type": "SpriteRenderer", "sprite": "Sprites/Authoring/Crown"}, {"type": "A3"}]}]})"));
    Load(Source(scene));
    w.step();
    eng::LogCapture log;
    // The tool itself succeeds inside the instance; the refusal comes only from WriteOutputs.
    ASSERT_NE(w.world().find("Room/Ground/Sign")->getComponent<A3>()->Act(), nullptr);
    EXPECT_FALSE(Session().WriteOutputs());
    // The log has to name both the tool's scene path and the template it belongs to.
    EXPECT_TRUE(log.contains("Room/Ground/Sign"));
    EXPECT_TRUE(log.contains("Prefabs/Goods/Ground"));
    EXPECT_FALSE(std::filesystem::exists(Session().OutDir() / "Setup.scene.json"));
}

TEST_F(WriteBack, AnOutputFolderThatCannotBeWrittenIsAnError) {
    Load(Source(kScene));
    w.step();
    // A file stands where the output folder would be.
    std::filesystem::create_directories(Session().OutDir().parent_path());
    // The parent folder has to exist first, or this stream would fail to open without a word and
    // nothing would block the output folder.
    std::ofstream(Session().OutDir()) << "not a folder";
    w.world().find("Room/Page")->getComponent<A2>()->Act();
    eng::LogCapture log;
    EXPECT_FALSE(Session().WriteOutputs());
    EXPECT_TRUE(log.contains("not written"));
    EXPECT_TRUE(Session().Written().empty());
}
