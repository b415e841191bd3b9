#pragma once
// A bare floor for the placement tests, built in code: a 1280 x 720 screen and a main camera of
// size 5 at (0, 0, -10); the scene globals with Floor1 active, "Left" at x -20 and "Right" at
// x 20 with the floor line at y -5; Floor1's registry with "DropPoint" at y -1.1 and "Ceiling" at
// y 5.4; a delete tool at (-7, 3). Floor areas, walls, pieces and placed boxes are added by each
// test. Sounds started are recorded. Runs at 100 frames a second.
#include <filesystem>
#include <string>
#include <vector>

#include <memory>
#include <type_traits>

#include "engine/math/Bounds.h"
#include "engine/math/Vector.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/TestWorld.h"
#include "game/furniture/placement/CreateTexture.h"
#include "game/furniture/placement/Furniture.h"
#include "game/furniture/placement/FurnitureSceneGlobal.h"
#include "game/furniture/placement/Furniture_OnGround.h"
#include "game/furniture/placement/OnGroundFurniture_GroundVessel.h"
#include "game/play/goods/Toys.h"
#include "game/play/input/DragMoveCam.h"
#include "game/play/vessels/Vessel.h"

namespace placementtest {

class PlacementWorld {
public:
    static constexpr double kStep = 1.0 / 100.0;
    static constexpr float kFloorLineY = -5.0f;
    static constexpr float kDropPointY = -1.1f;
    static const eng::Vector3 kToolAt;

    PlacementWorld();
    ~PlacementWorld();

    eng::TestWorld& world() { return world_; }
    eng::GameObject* floor() const { return floor_; }
    tt::FurnitureSceneGlobal* registry() const { return registry_; }
    void step(int frames = 1) { world_.step(frames); }
    void seconds(double s) { world_.stepSeconds(s); }

    // A floor area (title `ground`) with the given outline in world points, its collider over it,
    // in a sorting group; items resting on it take their depth from their height.
    tt::Vessel* area(const std::string& name, const std::vector<eng::Vector2>& outline, int pointCount = -1);
    // A front-wall area with corners lower left, lower right, upper right (and the drop target's
    // outline of those three), listed on the registry.
    tt::Vessel* wall(const std::string& name, eng::Vector2 lowerLeft, eng::Vector2 upperRight,
                     int corners = 3);

    // A started piece of component T, as the open panel shows it, with a sprite of `size` whose
    // middle is its position, and a footprint of `footprint` at `footprintOffset` from its position.
    template <class T>
    T* piece(const std::string& name, tt::furnitureType type, tt::FurnitureSiteType site,
             eng::Vector3 position, eng::Vector2 size, eng::Vector2 footprint, eng::Vector2 footprintOffset);
    // A standing sofa-like piece: 2 x 1, its footprint 2 x 0.6 along its bottom; `position` is its
    // footprint's bottom middle.
    tt::Furniture* standing(const std::string& name, eng::Vector3 bottomMiddle,
                            eng::Vector2 footprint = {2, 0.6f});
    // A placed standing box: a bare piece in the registry's standing list with that footprint.
    tt::Furniture* placedBox(const eng::Bounds& box);
    // A toy that lands on floors and on goods surfaces.
    tt::Toys* toy(const std::string& name, eng::Vector3 pos);

    // A plain picture of that size in world units.
    static std::shared_ptr<eng::Sprite> block(eng::Vector2 size);

    // Names of the sound effects started since the last clear.
    std::vector<std::string> sounds;

private:
    std::filesystem::path dir_;
    eng::TestWorld world_;
    eng::GameObject* floor_ = nullptr;
    tt::FurnitureSceneGlobal* registry_ = nullptr;
};

template <class T>
T* PlacementWorld::piece(const std::string& name, tt::furnitureType type, tt::FurnitureSiteType site,
                         eng::Vector3 position, eng::Vector2 size, eng::Vector2 footprint,
                         eng::Vector2 footprintOffset) {
    eng::GameObject* object = world_.create(name, floor_);
    object->transform()->setPosition(position);
    object->addComponent<eng::SortingGroup>();
    object->addComponent<eng::BoxCollider>()->setSize({size.x, size.y, tt::Furniture::kBoxDepth});
    eng::GameObject* picture = world_.create("Picture", object);
    picture->addComponent<eng::SpriteRenderer>()->setSprite(block(size));
    eng::GameObject* ground = world_.create("GroundColl", object);
    ground->transform()->setLocalPosition({footprintOffset.x, footprintOffset.y, 0});
    ground->addComponent<eng::BoxCollider2D>()->setSize(footprint);
    if constexpr (std::is_base_of_v<tt::Furniture_OnGround, T>)
        ground->addComponent<tt::OnGroundFurniture_GroundVessel>()->Reset();
    object->addComponent<tt::DragMoveCam>();
    object->addComponent<tt::CreateTexture>();
    T* f = object->addComponent<T>();
    f->furnitureType = type;
    f->siteType = site;
    step();
    // The panel is open in these tests: the piece shows its outline and its footprint box.
    f->StartPutFurniture();
    return f;
}

}  // namespace placementtest
