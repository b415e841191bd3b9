/*
 * Builds the small room that the placement tests act in, then adds floor areas, walls, pieces and
 * toys to it on request. The constructor lays out the room, the globals and the registry and runs
 * one frame; area(), wall() and toy() also end with a frame, so what they return has been through
 * an update. Pieces find the room through the registry and the globals, so that wiring must be in
 * place before a test adds anything. Sound effects started go into `sounds`, which a test reads or
 * clears.
 */
#include "PlacementWorld.h"

#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/services/DataPaths.h"
#include "game/framework/shell/MyGlobal.h"
#include "game/furniture/panel/Banshi_Furniture.h"
#include "game/furniture/placement/CreateTexture.h"
#include "game/furniture/placement/FurnitureDel.h"
#include "game/furniture/placement/FurnitureGlobal.h"
#include "game/furniture/placement/Furniture_OnGround.h"
#include "game/furniture/placement/OnGroundFurniture_GroundVessel.h"
#include "game/play/input/DragMoveCam.h"
#include "support/FreshDir.h"
#include "support/InputFixtures.h"

namespace placementtest {
namespace {

// Registered while statics are initialised, so it is in place before the tests run. GoogleTest
// takes ownership of the object, so it must not be deleted here.
[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new inputtest::InputEnvironment);

class RecordingOutput final : public eng::AudioOutput {
public:
    // Keeps a reference to the world's `sounds`, which is declared ahead of `world_` and so is
    // built before it and destroyed after it.
    explicit RecordingOutput(std::vector<std::string>& names) : names_(names) {}
    int start(const std::shared_ptr<eng::AudioClip>& clip, bool, float, double, bool music) override {
        // Music is left out so that a test can compare the whole list of effects; a null clip is
        // still recorded, as "?".
        if (!music) names_.push_back(clip ? clip->name() : std::string("?"));
        return next_++;
    }
    void stop(int) override {}
    void setPaused(int, bool) override {}
    void setVolume(int, float) override {}
    bool audible() const override { return false; }

private:
    std::vector<std::string>& names_;
    int next_ = 1;
};

}  // namespace

std::shared_ptr<eng::Sprite> PlacementWorld::block(eng::Vector2 size) {
    // 100 pixels to a world unit: {2, 1} gives 200 x 100. The cast cuts off part pixels, and max
    // keeps a tiny size at one pixel.
    const int w = std::max(1, static_cast<int>(size.x * 100)),
              h = std::max(1, static_cast<int>(size.y * 100));
    return eng::Sprite::create(eng::Texture::create(w, h, eng::Color::white),
                               eng::Rect(0, 0, static_cast<float>(w), static_cast<float>(h)));
}

const eng::Vector3 PlacementWorld::kToolAt{-7, 3, 0};

PlacementWorld::PlacementWorld() : dir_(testsupport::freshDir("tt-placement")), world_(kStep) {
    eng::DataPaths::setDataDir(dir_);
    world_.engine().service<eng::RenderSystem>().setAutoRender(false);
    eng::Audio::get().setOutput(std::make_unique<RecordingOutput>(sounds));

    eng::GameObject* cam = world_.create("Main Camera");
    cam->setTag("MainCamera");
    cam->transform()->setPosition({0, 0, -10});
    cam->addComponent<eng::Camera>()->setOrthographicSize(5);

    floor_ = world_.create("Floor1");
    eng::GameObject* left = world_.create("Left", floor_);
    left->transform()->setPosition({-20, 0, 0});
    eng::GameObject* right = world_.create("Right", floor_);
    // Carries two limits at once, as it becomes `rightDownRange` below: x is the right end, y the
    // floor line.
    right->transform()->setPosition({20, kFloorLineY, 0});
    // Nothing here hands these two children to the registry, yet tests read `canOnGround_Tf` and
    // `ceiling_Par` from it, so keep their names and create them before the registry is added.
    world_.create("DropPoint", floor_)->transform()->setPosition({0, kDropPointY, 0});
    world_.create("Ceiling", floor_)->transform()->setPosition({0, 5.4f, 0});

    tt::MyGlobal* global = tt::MyGlobal::Instance();
    global->setEnabled(false);  // no scene-start sequence: the tests drive everything
    global->sceneObj = {floor_};
    global->ActiveScene_Enum = tt::SceneNameType::Floor1;
    global->leftRange = left->transform();
    global->rightDownRange = right->transform();

    registry_ = floor_->addComponent<tt::FurnitureSceneGlobal>();
    // The same registry that registry() returns, so tests look into the lists that placement
    // fills.
    tt::FurnitureGlobal::Instance()->furnitureSceneGlobal = registry_;

    eng::GameObject* panel = world_.create("Panel");
    eng::GameObject* tool = world_.create("DelTool", panel);
    tool->transform()->setPosition(kToolAt);
    auto* del = tool->addComponent<tt::FurnitureDel>();
    panel->addComponent<tt::Banshi_Furniture>()->furnitureDel = del;
    step();
}

PlacementWorld::~PlacementWorld() {
    // The body runs before `world_` is destroyed; the data folder setting is cleared first so that
    // it does not name a removed folder.
    eng::DataPaths::setDataDir({});
    std::error_code ec;
    // The overload with an error code does not throw on a failed removal, which would end the
    // program from a destructor.
    std::filesystem::remove_all(dir_, ec);
}

tt::Vessel* PlacementWorld::area(const std::string& name, const std::vector<eng::Vector2>& outline,
                                 int pointCount) {
    eng::GameObject* object = world_.create(name, floor_);
    object->addComponent<eng::SortingGroup>();
    for (std::size_t i = 0; i < outline.size(); ++i)
        world_.create("P" + std::to_string(i), object)
            ->transform()
            ->setPosition({outline[i].x, outline[i].y, 0});
    // The outline is in world points but goes in unchanged as local ones; the two agree because
    // the object is left at the origin.
    object->addComponent<eng::PolygonCollider2D>()->setPoints(outline);
    auto* v = object->addComponent<tt::Vessel>();
    v->Mytitle = tt::_MyTitleEnum::ground;
    // Accepted pieces become children of the area too, so the count says how many children are
    // outline points. A negative argument means the whole outline.
    v->pointCount = pointCount < 0 ? static_cast<int>(outline.size()) : pointCount;
    v->zBaseType = tt::InVesselZBaseType::posY;
    v->putInEase = eng::Ease::Linear;
    step();
    return v;
}

tt::Vessel* PlacementWorld::wall(const std::string& name, eng::Vector2 lowerLeft, eng::Vector2 upperRight,
                                 int corners) {
    eng::GameObject* object = world_.create(name, floor_);
    // Three corners fix the rectangle, so the upper left is left out. `corners` must not exceed 3,
    // the length of this array.
    const eng::Vector2 points[] = {lowerLeft, {upperRight.x, lowerLeft.y}, upperRight};
    for (int i = 0; i < corners; ++i)
        world_.create("C" + std::to_string(i), object)
            ->transform()
            ->setPosition({points[i].x, points[i].y, 0});
    auto* coll = object->addComponent<eng::BoxCollider2D>();
    // From (-6, 0) to (-2, 3) this gives a size of 4 x 3 round (-4, 1.5).
    coll->setSize(upperRight - lowerLeft);
    coll->setOffset((upperRight + lowerLeft) * 0.5f);
    auto* v = object->addComponent<tt::Vessel>();
    v->Mytitle = tt::_MyTitleEnum::frontWall;
    v->pointCount = corners;
    registry_->frontWall_Coll2Ds.emplace_back(coll);
    step();
    return v;
}

tt::Furniture* PlacementWorld::standing(const std::string& name, eng::Vector3 bottomMiddle,
                                        eng::Vector2 footprint) {
    // The picture is always 1 high and centred on the position, hence the 0.5 lift. With a
    // footprint 0.6 high the offset is 0.3 - 0.5 = -0.2, so a bottom at y -3 gives a footprint
    // centre at -2.7.
    return piece<tt::Furniture_OnGround>(name, tt::furnitureType::furniture_royal_01,
                                         tt::FurnitureSiteType::OnGround,
                                         bottomMiddle + eng::Vector3(0, 0.5f, 0), {footprint.x, 1.0f},
                                         footprint, {0, footprint.y * 0.5f - 0.5f});
}

tt::Furniture* PlacementWorld::placedBox(const eng::Bounds& box) {
    // Never started: only its box and its place in the list matter.
    eng::GameObject* object = world_.create("Placed", floor_);
    // Switched off before the component is added, so that it does not start in between.
    object->setActive(false);
    object->transform()->setPosition(box.center);
    auto* f = object->addComponent<tt::Furniture>();
    f->siteType = tt::FurnitureSiteType::OnGround;
    f->endBounds = box;
    registry_->Furnitures_InScene()[tt::FurnitureSiteType::OnGround].emplace_back(f);
    return f;
}

tt::Toys* PlacementWorld::toy(const std::string& name, eng::Vector3 pos) {
    eng::GameObject* object = world_.create(name, floor_);
    object->transform()->setPosition(pos);
    object->addComponent<eng::SpriteRenderer>();
    object->addComponent<eng::BoxCollider>()->setSize({0.4f, 0.4f, 1});
    auto* t = object->addComponent<tt::Toys>();
    object->addComponent<tt::DragMoveCam>();
    // `ground` is the title that area() gives; wall()'s `frontWall` is left out.
    t->hitTitles = {tt::_MyTitleEnum::ground, tt::_MyTitleEnum::groundVessel, tt::_MyTitleEnum::rock,
                    tt::_MyTitleEnum::chair, tt::_MyTitleEnum::shelf};
    step();
    return t;
}

}  // namespace placementtest
