/*
 * Sets up a small game in a temporary data folder: it loads a hand-written scene, puts sprites and
 * templates into the `MyGlobal` which that scene creates, and lays the ground. The builders then
 * add wearers, clothes holders and seats under Floor1, and the finger helpers turn world points
 * into scripted touches. Builders and finger helpers run at least one frame before they return, so
 * the next call meets objects and touches the game has had a frame to handle. The folder settings
 * are static, so the destructor has to reset them.
 */
#include "ClothesWorld.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/anim/Armature.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/services/DataPaths.h"
#include "game/framework/core/GameObjectPool.h"
#include "game/framework/shell/MyGlobal.h"
#include "game/framework/shell/SceneProperty.h"
#include "game/play/clothes/SetClothesDrawer.h"
#include "game/play/input/DragMoveCam.h"
#include "support/CharacterFloor.h"
#include "support/FreshDir.h"
#include "support/InputFixtures.h"

namespace clothestest {
namespace {

// Registered during static initialisation, before the tests run. GoogleTest owns the environment
// and deletes it, so nothing here may.
[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new inputtest::InputEnvironment);

// Keys of both the layout and the sprite table. `hero` (the cape) and `tutu` (the dress) are also
// compared by name in `Layout()` and `build()`, so a rename must reach those too.
const char* const kOutfits[] = {"sailor", "hero", "pyjama", "tutu"};

std::shared_ptr<eng::Sprite> sprite(const std::string& name) {
    auto s = eng::Sprite::create(eng::Texture::fromImage(eng::Image::filled(4, 4)), eng::Rect(0, 0, 4, 4),
                                 {0.5f, 0.5f});
    s->setResourcePath("yifu/" + name);
    return s;
}

// The same six clothes layers that `skeleton()` builds in code, with the same positions and
// sorting orders, here as template children. Keep the two in step. This version has no fur, hit
// point or body collider.
nlohmann::json partsJson() {
    using nlohmann::json;
    auto sr = [](int order) { return json{{"type", "SpriteRenderer"}, {"sortingOrder", order}}; };
    return json::array(
        {{{"name", "LLeg"},
          {"position", {-0.2, 0.5, 0}},
          {"children", {{{"name", "CLLeg"}, {"components", {sr(3)}}}}}},
         {{"name", "RLeg"},
          {"position", {0.2, 0.5, 0}},
          {"children", {{{"name", "CRLeg"}, {"components", {sr(3)}}}}}},
         {{"name", "Body"},
          {"position", {0, 0.92, 0}},
          {"children",
           {{{"name", "Cape"}, {"components", {sr(1)}}}, {{"name", "CBody"}, {"components", {sr(5)}}}}}},
         {{"name", "LArm"},
          {"position", {-0.5, 1.28, 0}},
          {"children", {{{"name", "CLArm"}, {"components", {sr(7)}}}}}},
         {{"name", "RArm"},
          {"position", {0.5, 1.28, 0}},
          {"children", {{{"name", "CRArm"}, {"components", {sr(7)}}}}}}});
}

nlohmann::json scene() {
    using nlohmann::json;
    json objects = json::array();
    objects.push_back({{"name", "Main Camera"},
                       {"tag", "MainCamera"},
                       {"position", {0, 0, -10}},
                       {"components", {{{"type", "Camera"}, {"orthographicSize", 5}}}}});
    objects.push_back({{"name", "Global"},
                       {"components",
                        {{{"type", "MyGlobal"}, {"sceneObj", {"Floor1"}}},
                         {{"type", "TouchFrame"}},
                         {{"type", "MoveCam"}}}}});
    objects.push_back(
        {{"name", "Floor1"},
         {"children",
          {{{"name", "Left"}, {"position", {-20, -5, 0}}},
           {{"name", "Right"}, {"position", {20, -5, 0}}},
           {{"name", "CamPath"},
            {"children",
             {{{"name", "P0"}, {"position", {-20, 0, 0}}}, {{"name", "P1"}, {"position", {20, 0, 0}}}}}}}}});
    return {{"objects", objects}};
}

}  // namespace

nlohmann::json ClothesWorld::Layout() {
    using nlohmann::json;
    json all = json::object();
    for (const std::string n : kOutfits) {
        const bool caped = n == "hero", dress = n == "tutu";
        auto piece = [](const std::string& spr, float x, float y) {
            return json{{"sprName", spr}, {"clothesPos", {{"x", x}, {"y", y}}}};
        };
        // Each outfit has an entry for all six layers, and a part it lacks keeps one at (0, 0). So
        // `hero` has `hero_body` at y -0.04 and `hero_cape` at y 0.5, while `tutu` has blank legs
        // and cape and type 1. Left and right limbs share one sprite.
        all[n] = {{"clothesPosDic",
                   {{"CLArm", piece(n + "_sleeve", 0, 0.02f)},
                    {"CBody", piece(n + "_body", 0, -0.04f)},
                    {"CRArm", piece(n + "_sleeve", 0, 0.02f)},
                    {"CLLeg", dress ? piece("", 0, 0) : piece(n + "_leg", 0, 0.08f)},
                    {"CRLeg", dress ? piece("", 0, 0) : piece(n + "_leg", 0, 0.08f)},
                    {"Cape", caped ? piece(n + "_cape", 0, 0.5f) : piece("", 0, 0)}}},
                  {"clothesType", dress ? 1 : 0}};
    }
    return {{"AllClothesData", all}};
}

ClothesWorld::ClothesWorld(const std::function<void(nlohmann::json&)>& editLayout)
    : dir_(testsupport::freshDir("tt-play-clothes").string()), world_(kStep) {
    // The edit works on the JSON before it becomes text, so a test can change a single value and
    // the game still receives a whole layout as text. An empty function leaves the layout as it
    // is.
    nlohmann::json layout = Layout();
    if (editLayout) editLayout(layout);
    build(layout.dump());
}

ClothesWorld::ClothesWorld(std::optional<std::string> layoutText)
    : dir_(testsupport::freshDir("tt-play-clothes").string()), world_(kStep) {
    build(std::move(layoutText));
}

// The order matters: the folders and the layout asset come before the scene loads, and the
// templates after its first frame, since they are stored in the `MyGlobal` that the scene creates.
void ClothesWorld::build(std::optional<std::string> layoutText) {
    eng::DataPaths::setDataDir(dir_);
    // Of the shipped content only the sounds are read: the layout and the templates are the
    // test's own.
    std::filesystem::create_directories(std::filesystem::path(dir_) / "Resources");
    // Taking an error code keeps a failed link from throwing; the folder then has no sounds.
    std::error_code linked;
    std::filesystem::create_directory_symlink(
        std::filesystem::path(TOYTOWER_CONTENT_DIR) / "Resources" / "Sounds",
        std::filesystem::path(dir_) / "Resources" / "Sounds", linked);
    eng::Resources::setContentRoot(dir_);
    input_ = &world_.engine().service<eng::Input>().scripted();
    world_.engine().service<eng::RenderSystem>().setAutoRender(false);
    if (layoutText) eng::Resources::add("ClothesData", std::make_shared<eng::TextAsset>(*layoutText));
    world_.loadScene("Main", scene());
    step();

    tt::MyGlobal* global = tt::MyGlobal::Instance();
    // Makes the sprites the layout names, plus `_hold` and `_jia` for each outfit. The two skips
    // mirror the layout's blanks: `hero` gets six sprites, `sailor` and `pyjama` five each and
    // `tutu` four, 20 in all.
    for (const std::string n : kOutfits)
        for (const char* suffix : {"_body", "_sleeve", "_leg", "_cape", "_hold", "_jia"}) {
            if (n == "tutu" && std::string(suffix) == "_leg") continue;
            if (n != "hero" && std::string(suffix) == "_cape") continue;
            global->allClothes_Spr[n][n + suffix] = sprite(n + suffix);
        }
    using nlohmann::json;
    // The box is 0.56 high with its centre at 0.28, so its lower edge is at the object's origin
    // and clothes placed at floor height stand on the floor line.
    global->floorClothes = std::make_shared<eng::Template>(
        json{{"name", "FloorClothes"},
             {"components",
              {{{"type", "SpriteRenderer"}},
               {{"type", "BoxCollider"}, {"center", {0, 0.28, 0}}, {"size", {0.9, 0.56, 1}}},
               {{"type", "UndressedClothes"},
                {"canMove", true},
                {"hitTitles", {"ground", "groundVessel", "rock", "chair", "shelf"}},
                {"offset", {0, 0, 0}}},
               {{"type", "DragMoveCam"}, {"canMove", false}}}}},
        "FloorClothes");
    global->floorClothes->setResourcePath("FloorClothes");
    // The box reaches from 0.25 to 1.85 above the origin (1.05 plus or minus 0.8), and its depth
    // of 40 spans 20 units to either side in z.
    global->dragedClothes_Obj = std::make_shared<eng::Template>(
        json{{"name", "DragedClothes"},
             {"components",
              {{{"type", "SortingGroup"}, {"sortingOrder", 500}},
               {{"type", "BoxCollider"}, {"center", {0, 1.05, 0}}, {"size", {1.3, 1.6, 40}}},
               {{"type", "SetClothes"}},
               {{"type", "SetClothesDrawer"}},
               {{"type", "DragedClothes"}, {"hitTitles", {"ground", "chair"}}, {"offset", {0, 0, 0}}},
               {{"type", "DragMoveCam"}, {"canMove", false}}}},
             {"children", partsJson()}},
        "DragedClothes");
    global->dragedClothes_Obj->setResourcePath("DragedClothes");

    testsupport::CharacterFloor::addGround(world_, floor(), true);
    step();
}

// The paths are reset first, so that nothing later points into the removed folder. `remove_all`
// deletes the link to the sounds and not the sounds behind it, and the error code keeps the
// destructor from throwing. Members are destroyed after this body, so the world still exists here.
ClothesWorld::~ClothesWorld() {
    eng::DataPaths::setDataDir({});
    eng::Resources::setContentRoot({});
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
}

eng::GameObject* ClothesWorld::floor() const {
    return world_.find("Floor1");
}

// Returns the body. A named outfit is drawn on CBody alone, which is how a character starts out
// dressed; the mannequin and the rack pass an empty name and set `clothesName` instead.
eng::GameObject* ClothesWorld::skeleton(eng::GameObject* owner, const std::string& outfit,
                                        bool bodyCollider) {
    auto renderer = [&](const std::string& name, eng::GameObject* parent, int order) {
        eng::GameObject* o = world_.create(name, parent);
        o->addComponent<eng::SpriteRenderer>()->setSortingOrder(order);
        return o;
    };
    eng::GameObject* lleg = world_.create("LLeg", owner);
    lleg->transform()->setLocalPosition({-0.2f, 0.5f, 0});
    renderer("CLLeg", lleg, 3);
    eng::GameObject* rleg = world_.create("RLeg", owner);
    rleg->transform()->setLocalPosition({0.2f, 0.5f, 0});
    renderer("CRLeg", rleg, 3);
    eng::GameObject* body = world_.create("Body", owner);
    body->transform()->setLocalPosition({0, 0.92f, 0});
    // On this layer the body's collider stays out of ordinary raycasts, which should meet the
    // owner's own box.
    body->setLayer(eng::Physics::IgnoreRaycastLayer);
    if (bodyCollider) body->addComponent<eng::BoxCollider>()->setSize({1.3f, 1.1f, 1});
    renderer("Cape", body, 1);
    renderer("Fur", body, 4);
    eng::GameObject* cbody = renderer("CBody", body, 5);
    if (!outfit.empty())
        cbody->getComponent<eng::SpriteRenderer>()->setSprite(
            tt::MyGlobal::Instance()->allClothes_Spr[outfit][outfit + "_body"]);
    // The body's 0.92 plus 0.05 puts the hit point 0.97 above the owner's feet.
    world_.create("HitBodyPoint", body)->transform()->setLocalPosition({0, 0.05f, 0});
    eng::GameObject* larm = world_.create("LArm", owner);
    larm->transform()->setLocalPosition({-0.5f, 1.28f, 0});
    renderer("CLArm", larm, 7);
    eng::GameObject* rarm = world_.create("RArm", owner);
    rarm->transform()->setLocalPosition({0.5f, 1.28f, 0});
    renderer("CRArm", rarm, 7);
    return body;
}

tt::Character* ClothesWorld::character(const std::string& name, eng::Vector3 pos, const std::string& outfit) {
    eng::GameObject* object = world_.create(name, floor());
    // Switched off until it is complete, so that no component wakes before the skeleton and the
    // fields it may need are there.
    object->setActive(false);
    object->transform()->setPosition(pos);
    object->addComponent<eng::SortingGroup>();
    auto* box = object->addComponent<eng::BoxCollider>();
    box->setSize({1.1f, 2.1f, 1});
    // The centre is at half the height, so the box runs from 0 to 2.1 and `pos` is at the feet.
    box->setCenter({0, 1.05f, 0});
    object->addComponent<tt::DragMoveCam>();
    object->addComponent<tt::SetClothes>();
    world_.create("Head", object)
        ->addComponent<eng::Armature>()
        ->setData(testsupport::CharacterFloor::faceData());
    skeleton(object, outfit, true);
    auto* c = object->addComponent<tt::Character>();
    c->Reset();
    // Set after `Reset()`, so that nothing it does can overwrite these values.
    c->canMove = true;
    c->offset = {0, 0, 0};
    c->hitTitles = {tt::_MyTitleEnum::ground, tt::_MyTitleEnum::chair};
    object->setActive(true);
    step();
    return c;
}

// Unlike the mannequin and the rack, its box is centred on `pos`, 0.85 up and down, and the hit
// point lies at `pos` itself, because neither Body nor the point is moved.
tt::WardrobeClothes* ClothesWorld::hanger(const std::string& name, eng::Vector3 pos,
                                          const std::string& outfit) {
    eng::GameObject* object = world_.create(name, floor());
    object->setActive(false);
    object->transform()->setPosition(pos);
    object->addComponent<eng::SpriteRenderer>();
    auto* box = object->addComponent<eng::BoxCollider>();
    box->setSize({1.2f, 1.7f, 1});
    object->addComponent<tt::SetClothes>()->clothesName = outfit;
    eng::GameObject* body = world_.create("Body", object);
    body->setLayer(eng::Physics::IgnoreRaycastLayer);
    body->addComponent<eng::BoxCollider>()->setSize({1.2f, 1.5f, 1});
    world_.create("HitBodyPoint", body);
    auto* h = object->addComponent<tt::WardrobeClothes>();
    h->Reset();
    object->setActive(true);
    step();
    return h;
}

tt::WardrobeClothes_CharacterLike* ClothesWorld::mannequin(const std::string& name, eng::Vector3 pos,
                                                           const std::string& outfit) {
    eng::GameObject* object = world_.create(name, floor());
    object->setActive(false);
    object->transform()->setPosition(pos);
    object->addComponent<eng::SortingGroup>();
    auto* box = object->addComponent<eng::BoxCollider>();
    box->setSize({1.3f, 2.1f, 1});
    box->setCenter({0, 1.05f, 0});
    object->addComponent<tt::SetClothes>()->clothesName = outfit;
    // The skeleton starts bare, so a sprite that a part shows later was put there by the game code
    // and not by this builder.
    skeleton(object, "", true);
    auto* m = object->addComponent<tt::WardrobeClothes_CharacterLike>();
    m->Reset();
    object->setActive(true);
    step();
    return m;
}

tt::YijiaClothes* ClothesWorld::rack(const std::string& name, eng::Vector3 pos, const std::string& outfit) {
    eng::GameObject* object = world_.create(name, floor());
    object->setActive(false);
    object->transform()->setPosition(pos);
    object->addComponent<eng::SortingGroup>();
    auto* box = object->addComponent<eng::BoxCollider>();
    box->setSize({1.6f, 2.4f, 1});
    // Half of 2.4, so the rack too stands on `pos` and its box reaches 2.4 above it.
    box->setCenter({0, 1.2f, 0});
    object->addComponent<tt::SetClothes>()->clothesName = outfit;
    object->addComponent<tt::SetClothesDrawer>();
    skeleton(object, "", true);
    auto* r = object->addComponent<tt::YijiaClothes>();
    object->setActive(true);
    step();
    return r;
}

tt::Vessel* ClothesWorld::seat(const std::string& name, eng::Vector3 pos) {
    eng::GameObject* object = world_.create(name, floor());
    object->transform()->setPosition(pos);
    // The two points match `pointCount` and the ends of the 3 wide collider. That collider's top
    // edge is at `pos`: its centre is 0.3 down and half its height is 0.3.
    for (float x : {-1.5f, 1.5f}) world_.create("p", object)->transform()->setLocalPosition({x, 0, 0});
    auto* coll = object->addComponent<eng::BoxCollider2D>();
    coll->setSize({3, 0.6f});
    coll->setOffset({0, -0.3f});
    auto* v = object->addComponent<tt::Vessel>();
    v->Mytitle = tt::_MyTitleEnum::chair;
    v->pointCount = 2;
    v->maxCount = 1;
    v->putInEase = eng::Ease::Unset;
    step();
    return v;
}

// Searches below the wearer, not the wearer itself. A missing part, a part without a renderer and
// a renderer without a sprite give the same empty string, so a misspelt part name looks like a
// bare part.
std::string ClothesWorld::partSprite(eng::GameObject* wearer, const std::string& part) {
    eng::Transform* tf = nullptr;
    std::vector<eng::Transform*> open{wearer->transform()};
    while (!open.empty() && !tf) {
        eng::Transform* t = open.back();
        open.pop_back();
        // Counting down lets the first of several siblings with the same name win, and leaves the
        // first child on top of the stack to be searched next.
        for (int i = t->childCount() - 1; i >= 0; --i) {
            if (t->child(i)->gameObject()->name() == part) tf = t->child(i);
            open.push_back(t->child(i));
        }
    }
    const auto* r = tf ? tf->gameObject()->getComponent<eng::SpriteRenderer>() : nullptr;
    return r && r->sprite() ? r->sprite()->name() : "";
}

std::vector<tt::UndressedClothes*> ClothesWorld::floorClothes() {
    std::vector<tt::UndressedClothes*> out;
    const auto& cache = tt::GameObjectPool::Instance()->Cache();
    // Looked up with `find`, so asking before any clothes were dropped gives an empty list and
    // adds no entry to the pool.
    const auto it = cache.find(tt::UndressedClothes::kPoolKey);
    if (it == cache.end()) return out;
    // The cache can also hold objects that are switched off, so the active flag tells the clothes
    // in use from the spare ones.
    for (const auto& h : it->second)
        if (eng::GameObject* o = h.get(); o && o->activeSelf())
            out.push_back(o->getComponent<tt::UndressedClothes>());
    return out;
}

// Uses the camera where it stands at this moment, so a point taken before a pan is out of date
// after it.
eng::Vector2 ClothesWorld::screenOf(eng::Vector3 world) const {
    const eng::Vector3 s = tt::SceneProperty::Instance()->MainCam()->worldToScreenPoint(world);
    return {s.x, s.y};
}

void ClothesWorld::press(int finger, eng::Vector3 at) {
    in().touchDown(finger, screenOf(at));
    step();
}

// The finger must already be down. Two frames pass here, the second with the finger at rest,
// against one in `press()` and `lift()`.
void ClothesWorld::moveTo(int finger, eng::Vector3 to) {
    in().touchMove(finger, screenOf(to));
    step(2);
}

void ClothesWorld::lift(int finger) {
    in().touchUp(finger);
    step();
}

}  // namespace clothestest
