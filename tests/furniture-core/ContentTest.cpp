// The shipped furniture content: every floor of "Main" has its registry with its markers, the
// panel sits in Main's UI, and every furniture template has the parts a piece needs and is filed
// where its catalogue name says.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/testing/TestWorld.h"
#include "game/framework/core/FindHelper.h"
#include "game/furniture/catalogue/FurnitureCatalogue.h"
#include "game/furniture/outline/CreateTexture.h"
#include "game/furniture/panel/Banshi_Furniture.h"
#include "game/furniture/persistence/FurnitureSceneGlobal.h"
#include "game/furniture/pieces/Furniture.h"
#include "game/play/input/DragMoveCam.h"
#include "game/play/vessels/Vessel.h"

namespace {

namespace fs = std::filesystem;

TEST(FurnitureContent, EveryFloorHasItsRegistryWithDropPointAndCeiling) {
    eng::TestWorld world;
    std::ifstream in(std::string(TOYTOWER_CONTENT_DIR) + "/scenes/Main.scene.json");
    ASSERT_TRUE(in);
    eng::LogCapture log;
    ASSERT_NE(world.loadScene("Main", nlohmann::json::parse(in)), nullptr);
    for (int n = 1; n <= 6; ++n) {
        const std::string floor = "Floor" + std::to_string(n);
        SCOPED_TRACE(floor);
        eng::GameObject* root = world.find(floor);
        ASSERT_NE(root, nullptr);
        EXPECT_NE(root->getComponent<tt::FurnitureSceneGlobal>(), nullptr);
        eng::Transform* drop = tt::FindHelper::FindChild(root->transform(), "DropPoint");
        eng::Transform* ceiling = tt::FindHelper::FindChild(root->transform(), "Ceiling");
        ASSERT_TRUE(drop && ceiling);
        EXPECT_FLOAT_EQ(ceiling->position().y, 5.4f);
        EXPECT_LT(drop->position().y, -3.2f) << "just below the floor's back edge";
    }
    eng::GameObject* panel = world.find("Main Camera/MyUI/Banshi_Furniture");
    ASSERT_NE(panel, nullptr);
    auto* controller = panel->getComponent<tt::Banshi_Furniture>();
    ASSERT_NE(controller, nullptr);
    EXPECT_TRUE(controller->furniture_Btn && controller->furnitureDel && controller->roomFullPanel &&
                controller->furnitureSpr);
}

TEST(FurnitureContent, EveryTemplateHasThePartsOfAPieceAndItsCatalogueName) {
    eng::TestWorld world;
    const fs::path folder =
        fs::path(TOYTOWER_CONTENT_DIR) / "Resources" / tt::FurnitureCatalogue::kTemplateFolder;
    int count = 0;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        const std::string file = entry.path().filename().string();
        const std::string member = file.substr(0, file.find('.'));
        SCOPED_TRACE(member);
        const auto type = tt::FurnitureCatalogue::FromName(member);
        ASSERT_TRUE(type.has_value()) << "a catalogue name";
        EXPECT_EQ(entry.path().parent_path().filename().string(), tt::FurnitureCatalogue::Category(*type));
        auto asset = eng::Resources::load<eng::Template>(tt::FurnitureCatalogue::TemplatePath(*type));
        ASSERT_TRUE(asset);
        eng::GameObject* piece = eng::instantiate(*asset);
        ASSERT_NE(piece, nullptr);
        auto* f = piece->getComponent<tt::Furniture>();
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->furnitureType, *type);
        EXPECT_NE(f->siteType, tt::FurnitureSiteType::none);
        EXPECT_NE(f->siteType, tt::FurnitureSiteType::toy);
        auto* box = piece->getComponent<eng::BoxCollider>();
        ASSERT_NE(box, nullptr);
        EXPECT_FLOAT_EQ(box->size().z, tt::Furniture::kBoxDepth);
        EXPECT_NE(piece->getComponent<eng::SortingGroup>(), nullptr);
        EXPECT_NE(piece->getComponent<tt::DragMoveCam>(), nullptr);
        EXPECT_NE(piece->getComponent<tt::CreateTexture>(), nullptr);
        eng::Transform* footprint = tt::FindHelper::FindChild(piece->transform(), "GroundColl");
        ASSERT_NE(footprint, nullptr);
        EXPECT_NE(footprint->gameObject()->getComponent<eng::Collider2D>(), nullptr);
        if (f->siteType == tt::FurnitureSiteType::Ceiling) {
            EXPECT_TRUE(tt::FindHelper::FindChild(piece->transform(), "UpPoint"));
            EXPECT_TRUE(tt::FindHelper::FindChild(piece->transform(), "DownPoint"));
        }
        ++count;
    }
    EXPECT_GE(count, 5);
    // The chair carries a seat for one character.
    auto chair = eng::Resources::load<eng::Template>("Furniture/furniture/furniture_ins_01");
    ASSERT_TRUE(chair);
    eng::GameObject* piece = eng::instantiate(*chair);
    eng::Transform* seat = tt::FindHelper::FindChild(piece->transform(), "Seat");
    ASSERT_NE(seat, nullptr);
    auto* vessel = seat->gameObject()->getComponent<tt::Vessel>();
    ASSERT_NE(vessel, nullptr);
    EXPECT_EQ(vessel->Mytitle, tt::_MyTitleEnum::chair);
}

}  // namespace
