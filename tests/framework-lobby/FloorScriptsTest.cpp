// The Floor1 scripts of the tour, run against the shipped "Main": each leaves the goods and the
// characters where the screenshots say they are, which needs every touch to reach the room
// through the lobby's floor button, the edge scroll and the drop rules.
#include <gtest/gtest.h>

#include <fstream>

#include "DoorWorld.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/InputScript.h"

using doortest::DoorWorld;
using nlohmann::json;

namespace {

// Runs a content script to its end; false when it does not finish in time.
bool runScript(DoorWorld& w, const std::string& relative) {
    std::ifstream in(std::string(TOYTOWER_CONTENT_DIR) + "/" + relative);
    EXPECT_TRUE(in) << relative;
    eng::InputScript script;
    if (!in || !script.loadFromJson(json::parse(in, nullptr, false), relative)) return false;
    for (int frame = 0; frame < 20000 && !script.finished(); ++frame) {
        script.update(w.world().engine());
        w.step();
    }
    return script.finished();
}

std::string parentName(DoorWorld& w, const std::string& path) {
    eng::GameObject* o = w.find(path);
    if (!o) return "(no '" + path + "')";
    eng::Transform* p = o->transform()->parent();
    return p ? p->gameObject()->name() : "(root)";
}

eng::GameObject* findByName(DoorWorld& w, const std::string& name) {
    return w.world().engine().find(name);
}

TEST(FloorScripts, GoodsEndOnTheTableAndBackHomeAfterTheBin) {
    eng::LogCapture log;
    DoorWorld w([](json& scene) { scene = DoorWorld::shippedMain(); });
    ASSERT_TRUE(runScript(w, "scripts/floor1-goods.json"));
    EXPECT_FALSE(log.contains("step skipped"));
    EXPECT_EQ(parentName(w, "Floor1/Table/TopVessel/Toy_Duck"), "TopVessel") << "the duck on the table";
    // The car went to the floor, then into the bin, which sent it home to the shelf.
    EXPECT_EQ(parentName(w, "Floor1/Shelf/Toy_Car"), "Shelf") << "the car home again";
}

TEST(FloorScripts, CharactersEndOnTheChairAndBehindTheTable) {
    eng::LogCapture log;
    DoorWorld w([](json& scene) { scene = DoorWorld::shippedMain(); });
    ASSERT_TRUE(runScript(w, "scripts/floor1-characters.json"));
    EXPECT_FALSE(log.contains("step skipped"));
    eng::GameObject* mao = findByName(w, "mao");
    eng::GameObject* lu = findByName(w, "lu");
    eng::GameObject* table = w.find("Floor1/Table");
    ASSERT_TRUE(mao && lu && table);
    EXPECT_EQ(mao->transform()->parent()->gameObject()->name(), "CharaSeat");
    EXPECT_EQ(lu->transform()->parent()->gameObject()->name(), "CharaFloor_Back");
    // Farther from the camera than the table, so drawn behind it.
    EXPECT_GT(lu->transform()->position().z, table->transform()->position().z);
}

}  // namespace
