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
#include "game/furniture/panel/Banshi_Furniture.h"
#include "game/furniture/persistence/FurnitureCatalogue.h"
#include "game/furniture/placement/CreateTexture.h"
#include "game/furniture/placement/Furniture.h"
#include "game/furniture/placement/FurnitureHitSth.h"
#include "game/furniture/placement/FurnitureSceneGlobal.h"
#include "game/furniture/placement/Furniture_Ceiling.h"
#include "game/furniture/placement/Furniture_FrontWall.h"
#include "game/furniture/placement/Furniture_InGround.h"
#include "game/furniture/placement/Furniture_OnGround.h"
#include "game/furniture/placement/OnGroundFurniture_GroundVessel.h"
#include "game/play/goods/Goods.h"
#include "game/play/input/DragMoveCam.h"
#include "game/play/vessels/Vessel.h"

namespace {

namespace fs = std::filesystem;

// Loads the real scene once and walks its six floors. Checks whose result is dereferenced further
// down are fatal, so the first floor that lacks such a part ends the test, and SCOPED_TRACE names
// that floor.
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
        // A world position, so every floor needs its ceiling at the same height whatever offsets
        // its parents have.
        EXPECT_FLOAT_EQ(ceiling->position().y, 5.4f);
        // The floor area: from the floor line back, its back edge just above the drop point.
        eng::Transform* area = tt::FindHelper::FindChild(root->transform(), "FurnitureGround");
        ASSERT_NE(area, nullptr);
        auto* ground = area->gameObject()->getComponent<tt::Vessel>();
        ASSERT_TRUE(ground && ground->Mytitle == tt::_MyTitleEnum::ground);
        // The outline is taken through the same class the game code offers for it, and fewer than
        // three points would not enclose an area.
        const std::vector<eng::Vector2> outline = tt::FurnitureHitSth::Outline(ground);
        ASSERT_GE(outline.size(), 3u);
        // Both start from the first point, which the fatal size check above makes sure exists. The
        // smallest y is the front edge and the largest the back edge.
        float front = outline[0].y, back = outline[0].y;
        for (const eng::Vector2& p : outline) {
            front = std::min(front, p.y);
            back = std::max(back, p.y);
        }
        EXPECT_LE(front, -3.2f) << "reaches the floor line";
        // Together with the next line this keeps the back edge above the drop point by more than 0
        // and less than 0.1. A drop point on or beyond the edge would lie outside the area.
        EXPECT_GT(back, drop->position().y);
        EXPECT_LT(back - drop->position().y, 0.1f) << "the drop point just below the back edge";
        // Two wall areas, each with its three corners; the second too narrow for a large picture.
        const auto& walls = root->getComponent<tt::FurnitureSceneGlobal>()->frontWall_Coll2Ds;
        // Fatal, since the widths are read by index after the loop.
        ASSERT_EQ(walls.size(), 2u);
        std::vector<float> widths;
        for (const auto& wall : walls) {
            ASSERT_TRUE(wall);
            ASSERT_GE(wall->transform()->childCount(), 3);
            auto* target = wall->gameObject()->getComponent<tt::Vessel>();
            ASSERT_TRUE(target && target->Mytitle == tt::_MyTitleEnum::frontWall);
            // The width is the x distance from child 0 to child 1, so the order of the corner
            // children matters. Swapped corners give a negative width, and the first wall would
            // then fail its lower bound.
            widths.push_back(wall->transform()->child(1)->position().x -
                             wall->transform()->child(0)->position().x);
        }
        // The order in the registry counts as well: the wide wall comes first and the narrow one
        // second, with 1.8 as the dividing width.
        EXPECT_GE(widths[0], 1.8f);
        EXPECT_LT(widths[1], 1.8f);
    }
    eng::GameObject* panel = world.find("Main Camera/MyUI/Banshi_Furniture");
    ASSERT_NE(panel, nullptr);
    auto* controller = panel->getComponent<tt::Banshi_Furniture>();
    ASSERT_NE(controller, nullptr);
    // These members must be filled once the scene is loaded; an empty one means the scene data
    // does not supply that part of the panel.
    EXPECT_TRUE(controller->furniture_Btn && controller->furnitureDel && controller->roomFullPanel &&
                controller->furnitureSpr);
}

// Goes from the files to the catalogue: each file must have a member, lie in that member's
// category folder and load through the path the catalogue builds. It does not ask for a template
// for every member.
TEST(FurnitureContent, EveryTemplateHasThePartsOfAPieceAndItsCatalogueName) {
    eng::TestWorld world;
    const fs::path folder =
        fs::path(TOYTOWER_CONTENT_DIR) / "Resources" / tt::FurnitureCatalogue::kTemplateFolder;
    int count = 0;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        const std::string file = entry.path().filename().string();
        // Cuts at the first dot and not the last, so a file name with a double extension still
        // yields the bare member name.
        const std::string member = file.substr(0, file.find('.'));
        SCOPED_TRACE(member);
        const auto type = tt::FurnitureCatalogue::FromName(member);
        ASSERT_TRUE(type.has_value()) << "a catalogue name";
        EXPECT_EQ(entry.path().parent_path().filename().string(), tt::FurnitureCatalogue::Category(*type));
        // Loaded by the catalogue's path and not by the file just found, which proves that the two
        // lead to the same place.
        auto asset = eng::Resources::load<eng::Template>(tt::FurnitureCatalogue::TemplatePath(*type));
        ASSERT_TRUE(asset);
        eng::GameObject* piece = eng::instantiate(*asset);
        ASSERT_NE(piece, nullptr);
        // The panel's goods (its toy items) are carried goods, checked with the panel goods.
        if (piece->getComponent<tt::Goods>()) continue;
        auto* f = piece->getComponent<tt::Furniture>();
        ASSERT_NE(f, nullptr);
        // The type stored in the template must agree with its file name; a copied template with
        // the old type left in it fails here.
        EXPECT_EQ(f->furnitureType, *type);
        // With none and toy ruled out, the four kinds handled by the switch below remain.
        EXPECT_NE(f->siteType, tt::FurnitureSiteType::none);
        EXPECT_NE(f->siteType, tt::FurnitureSiteType::toy);
        auto* box = piece->getComponent<eng::BoxCollider>();
        ASSERT_NE(box, nullptr);
        // Compared with the class's own constant, so a change of the box depth has to be made in
        // the templates too.
        EXPECT_FLOAT_EQ(box->size().z, tt::Furniture::kBoxDepth);
        EXPECT_NE(piece->getComponent<eng::SortingGroup>(), nullptr);
        EXPECT_NE(piece->getComponent<tt::DragMoveCam>(), nullptr);
        EXPECT_NE(piece->getComponent<tt::CreateTexture>(), nullptr);
        eng::Transform* footprint = tt::FindHelper::FindChild(piece->transform(), "GroundColl");
        ASSERT_NE(footprint, nullptr);
        EXPECT_NE(footprint->gameObject()->getComponent<eng::Collider2D>(), nullptr);
        // Each site kind lands by its own class; standing pieces carry a goods surface.
        switch (f->siteType) {
            case tt::FurnitureSiteType::OnGround:
                // The site kind is plain data and the class decides the behaviour, so the cast
                // checks that the two belong together.
                EXPECT_NE(dynamic_cast<tt::Furniture_OnGround*>(f), nullptr);
                EXPECT_NE(footprint->gameObject()->getComponent<tt::OnGroundFurniture_GroundVessel>(),
                          nullptr);
                break;
            case tt::FurnitureSiteType::InGround:
                EXPECT_NE(dynamic_cast<tt::Furniture_InGround*>(f), nullptr);
                break;
            case tt::FurnitureSiteType::FrontWall:
                EXPECT_NE(dynamic_cast<tt::Furniture_FrontWall*>(f), nullptr);
                break;
            case tt::FurnitureSiteType::Ceiling:
                EXPECT_NE(dynamic_cast<tt::Furniture_Ceiling*>(f), nullptr);
                break;
            // Reached only by a kind that has already failed one of the checks above, or by a new
            // kind that has no case here yet.
            default:
                break;
        }
        // Hanging pieces need two more named points, which the other kinds are not asked for.
        if (f->siteType == tt::FurnitureSiteType::Ceiling) {
            EXPECT_TRUE(tt::FindHelper::FindChild(piece->transform(), "UpPoint"));
            EXPECT_TRUE(tt::FindHelper::FindChild(piece->transform(), "DownPoint"));
        }
        ++count;
    }
    // Guards against an empty pass: with a bare folder, or one holding only goods, the loop would
    // check nothing and still succeed.
    EXPECT_GE(count, 5);
    // The chair carries a seat for one character.
    auto chair = eng::Resources::load<eng::Template>("Furniture/furniture/furniture_ins_01");
    // Checked apart from the loop because a seat belongs to this piece and is not demanded of
    // every template.
    ASSERT_TRUE(chair);
    eng::GameObject* piece = eng::instantiate(*chair);
    eng::Transform* seat = tt::FindHelper::FindChild(piece->transform(), "Seat");
    ASSERT_NE(seat, nullptr);
    auto* vessel = seat->gameObject()->getComponent<tt::Vessel>();
    ASSERT_NE(vessel, nullptr);
    EXPECT_EQ(vessel->Mytitle, tt::_MyTitleEnum::chair);
}

}  // namespace
