/*
 * Builds a small "Main" scene as JSON, loads it into a test world and plays it with scripted
 * touches. The helpers up to mainScene only produce data or register sprites and templates; game
 * objects come to life when the constructor loads the scene. Component fields refer to other
 * objects by path, so a name changed in the tree must be changed in those paths too. The
 * constructor changes process-wide settings such as the screen size, data folder and language, so
 * two of these worlds should not be alive at once. A test then typically stores records, enters a
 * floor, presses the furniture button and drags pieces.
 */
#include "support/FurnitureWorldBase.h"

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/AdTypes.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/services/DataPaths.h"
#include "engine/services/PlatformInfo.h"
#include "game/framework/save/SaveReadInfo.h"
#include "game/framework/shell/DontDestory.h"
#include "game/framework/shell/MyGlobal.h"
#include "game/framework/shell/SceneProperty.h"
#include "game/furniture/panel/Banshi_Furniture.h"
#include "game/furniture/persistence/FurnitureCatalogue.h"
#include "game/furniture/placement/FloatFurniture.h"
#include "game/furniture/placement/FurnitureDel.h"
#include "game/promo/ads/AdvertService.h"
#include "support/FreshDir.h"
#include "support/InputFixtures.h"
#include "support/SmallMainParts.h"

namespace furnituretest {
namespace {

using nlohmann::json;
using tt::furnitureType;

// The variable exists for its initializer, which registers the environment before main runs;
// GoogleTest calls its SetUp ahead of the first test. GoogleTest also takes ownership of the
// object, so it must not be deleted here.
[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new inputtest::InputEnvironment);

// Registers a plain white sprite that covers its whole texture. The fixtures pair 100 pixels with
// one world unit: the 200 x 100 sprite goes with a 2 x 1 box, the 200 x 60 one with 2 x 0.6.
void addSprite(const std::string& path, int widthPixels, int heightPixels) {
    auto texture = eng::Texture::create(widthPixels, heightPixels, eng::Color::white);
    eng::Resources::add<eng::Sprite>(
        path, eng::Sprite::create(texture, eng::Rect(0, 0, static_cast<float>(widthPixels),
                                                     static_cast<float>(heightPixels))));
}

// The piece component of each site kind.
std::string pieceClass(const std::string& site) {
    // The same string is also written to the piece's siteType, so it must be spelled exactly as
    // here; an unlisted site quietly gets the plain Furniture component.
    if (site == "OnGround") return "Furniture_OnGround";
    if (site == "InGround") return "Furniture_InGround";
    if (site == "FrontWall") return "Furniture_FrontWall";
    if (site == "Ceiling") return "Furniture_Ceiling";
    return "Furniture";
}

json pieceTemplate(furnitureType type, const std::string& site, const std::string& sprite, eng::Vector2 size,
                   eng::Vector2 footprintSize, eng::Vector2 footprintOffset,
                   json extraChildren = json::array()) {
    // One catalogue name serves as both the object's name and its furnitureType field, so the two
    // cannot disagree.
    const std::string name(tt::FurnitureCatalogue::Name(type));
    // json::array is spelled out because plain braces around a single object can be read as that
    // object instead of a list of one, and the push_back below needs a list.
    json footprint = json::array({{{"type", "BoxCollider2D"}, {"size", {footprintSize.x, footprintSize.y}}}});
    if (site == "OnGround")
        footprint.push_back({{"type", "OnGroundFurniture_GroundVessel"}, {"Mytitle", "groundVessel"}});
    json children = json::array(
        {{{"name", "Picture"}, {"components", {{{"type", "SpriteRenderer"}, {"sprite", sprite}}}}},
         {{"name", "GroundColl"},
          {"position", {footprintOffset.x, footprintOffset.y, 0}},
          {"components", footprint}}});
    // These heights are relative to the piece's centre, as for the other children, so both points
    // travel with the lamp.
    if (site == "Ceiling") {
        children.push_back({{"name", "UpPoint"}, {"position", {0, 1.5, 0}}});
        children.push_back({{"name", "DownPoint"}, {"position", {0, 0.2, 0}}});
    }
    // Extras go last, which leaves Picture and GroundColl as the first two children of every
    // piece.
    for (json& c : extraChildren) children.push_back(c);
    // The 3D box covers the whole piece, while the 2D collider on GroundColl covers just the
    // footprint; a changed size usually means changing both arguments.
    return {{"name", name},
            {"components",
             {{{"type", "SortingGroup"}},
              {{"type", "BoxCollider"}, {"size", {size.x, size.y, 1.1}}},
              {{"type", pieceClass(site)}, {"furnitureType", name}, {"siteType", site}},
              {{"type", "DragMoveCam"}},
              {{"type", "CreateTexture"}}}},
            {"children", children}};
}

// The template is registered under the path the catalogue gives for the type, so a lookup by that
// path finds the fixture.
void addTemplate(furnitureType type, json root) {
    eng::Resources::add<eng::Template>(tt::FurnitureCatalogue::TemplatePath(type),
                                       std::make_shared<eng::Template>(std::move(root), "fixture"));
}

// Templates name their sprites by path, so a new piece must use one of the three sprites added
// first or add its own.
void addFixtures(const std::vector<furnitureType>& smallPieces) {
    addSprite("FurnitureTest/Box2x1", 200, 100);
    addSprite("FurnitureTest/Box1x1", 100, 100);
    addSprite("FurnitureTest/Box2x06", 200, 60);
    // The 2 x 0.4 footprint and its -0.3 offset are repeated in bedAt, which works out stored
    // records from them; change both places together.
    addTemplate(furnitureType::bedroom_ins_01,
                pieceTemplate(furnitureType::bedroom_ins_01, "OnGround", "FurnitureTest/Box2x1", {2, 1},
                              {2, 0.4f}, {0, -0.3f}));
    addTemplate(furnitureType::bedroom_ins_02,
                pieceTemplate(furnitureType::bedroom_ins_02, "OnGround", "FurnitureTest/Box2x1", {2, 1},
                              {2, 0.4f}, {0, -0.3f}));
    // The seat spans y -0.2 to 0.4 around the chair's centre, and the chair's footprint spans -0.5
    // to -0.2, so the two areas meet at an edge without overlapping. pointCount must equal the
    // number of point children, here p0 and p1.
    const json seat = {
        {"name", "Seat"},
        {"position", {0, 0.1, 0}},
        {"components",
         {{{"type", "BoxCollider2D"}, {"size", {0.8, 0.6}}},
          {{"type", "Vessel"}, {"Mytitle", "chair"}, {"pointCount", 2}}}},
        {"children",
         {{{"name", "p0"}, {"position", {-0.3, 0, 0}}}, {{"name", "p1"}, {"position", {0.3, 0, 0}}}}}};
    addTemplate(furnitureType::furniture_ins_01,
                pieceTemplate(furnitureType::furniture_ins_01, "OnGround", "FurnitureTest/Box1x1", {1, 1},
                              {1, 0.3f}, {0, -0.35f}, json::array({seat})));
    // These should be types not registered above, since a repeated type would be added a second
    // time under the same path.
    for (furnitureType type : smallPieces)
        addTemplate(type,
                    pieceTemplate(type, "OnGround", "FurnitureTest/Box1x1", {1, 1}, {1, 0.3f}, {0, -0.35f}));
    // A lying piece covers the floor with its whole face, so its footprint equals its box and has
    // no offset.
    addTemplate(furnitureType::decorate_ins_01,
                pieceTemplate(furnitureType::decorate_ins_01, "InGround", "FurnitureTest/Box2x06", {2, 0.6f},
                              {2, 0.6f}, {0, 0}));
    addTemplate(furnitureType::decorate_ins_02,
                pieceTemplate(furnitureType::decorate_ins_02, "FrontWall", "FurnitureTest/Box1x1", {1, 1},
                              {1, 1}, {0, 0}));
    // The lamp's footprint is 0.6 square inside a box of 1 x 1, so the two leave a margin of 0.2
    // on each side.
    addTemplate(furnitureType::electrical_ins_01,
                pieceTemplate(furnitureType::electrical_ins_01, "Ceiling", "FurnitureTest/Box1x1", {1, 1},
                              {0.6f, 0.6f}, {0, 0}));
}

// The floor area: from just in front of the floor line back to y -0.9, across the floor.
json groundArea() {
    // With the floor line at -3 the area runs from y -3.05 to -0.9, which leaves the floor's
    // DropPoint at y -1 just inside it.
    const float front = FurnitureWorldBase::kFloorLineY - 0.05f, back = -0.9f, edge = 8.9f;
    // The corners run counter-clockwise from the lower left. Both the collider and the point
    // children below are made from this one list, so they keep the same shape; a corner added here
    // also needs a higher pointCount.
    const json outline = {{-edge, front}, {edge, front}, {edge, back}, {-edge, back}};
    json points = json::array();
    for (std::size_t i = 0; i < outline.size(); ++i)
        points.push_back(
            {{"name", "P" + std::to_string(i)}, {"position", {outline[i][0], outline[i][1], 0}}});
    return {{"name", "Ground"},
            {"components",
             {{{"type", "SortingGroup"}},
              {{"type", "PolygonCollider2D"}, {"points", outline}},
              {{"type", "Vessel"}, {"Mytitle", "ground"}, {"pointCount", 4}, {"zBaseType", "posY"}}}},
            {"children", points}};
}

// A front-wall area from x0 to x1 between the heights 0 and 3.5, its corners lower left, lower
// right, upper right.
json wallArea(const std::string& name, float x0, float x1) {
    // Needs x0 < x1, or the collider's width is not positive. For x0 -8 and x1 -4 the box is
    // centred at (-6, 1.75) and measures 4 x 3.5. Three corners are enough to fix the rectangle,
    // and pointCount matches them.
    json corners = json::array({{{"name", "C0"}, {"position", {x0, 0, 0}}},
                                {{"name", "C1"}, {"position", {x1, 0, 0}}},
                                {{"name", "C2"}, {"position", {x1, 3.5, 0}}}});
    return {{"name", name},
            {"components",
             {{{"type", "BoxCollider2D"}, {"offset", {(x0 + x1) / 2, 1.75}}, {"size", {x1 - x0, 3.5}}},
              {{"type", "Vessel"}, {"Mytitle", "frontWall"}, {"pointCount", 3}}}},
            {"children", corners}};
}

// A floor as wide as the screen (at size 5 the view is 17.8 units wide), so the camera stands at
// x 0 in it.
json floorObject(const std::string& name) {
    // At 1280 x 720 and size 5 half the view is 5 * 1280 / 720 = 8.89 units, so 8.9 just covers
    // it.
    constexpr float kEdge = 8.9f;
    // The name must be what tt::sceneName gives for the floor, because registry and pieces look
    // the object up by it. The floor is built inactive, and its wall paths start from its own
    // name.
    return {{"name", name},
            {"active", false},
            {"components",
             {{{"type", "FurnitureSceneGlobal"},
               {"frontWall_Coll2Ds", {name + "/WallLeft", name + "/WallRight"}}}}},
            {"children",
             json::array({{{"name", "Left"}, {"position", {-kEdge, 0, 0}}},
                          {{"name", "Right"}, {"position", {kEdge, FurnitureWorldBase::kFloorLineY, 0}}},
                          {{"name", "CamPath"},
                           {"children",
                            {{{"name", "P0"}, {"position", {-kEdge, 0, 0}}},
                             {{"name", "P1"}, {"position", {kEdge, 0, 0}}}}}},
                          {{"name", "DropPoint"}, {"position", {0, FurnitureWorldBase::kDropPointY, 0}}},
                          {{"name", "Ceiling"}, {"position", {0, 5.4, 0}}},
                          {{"name", "Room"}, {"children", {{{"name", "Corner"}}}}},
                          groundArea(),
                          wallArea("WallLeft", -8, -4),
                          wallArea("WallRight", 2, 8)})}};
}

}  // namespace

// Equal anchors give the element a fixed size instead of stretching it with its parent. Positions
// and sizes are in canvas units: on 1280 x 720 against the 1920 x 1080 reference the scale is 2/3,
// so a 140 unit button is about 93 pixels wide.
json FurnitureWorldBase::uiElement(const std::string& name, json anchor, json position, json size,
                                   json extra) {
    json components = json::array({{{"type", "RectTransform"},
                                    {"anchorMin", anchor},
                                    {"anchorMax", anchor},
                                    {"anchoredPosition", position},
                                    {"sizeDelta", size}},
                                   {{"type", "Image"}}});
    for (json& e : extra) components.push_back(e);
    return {{"name", name}, {"components", components}};
}

json FurnitureWorldBase::mainScene(const json& panelFields, const json& panelChildren,
                                   const std::vector<std::string>& floors) {
    json objects = json::array();
    // Must spell out the nesting built below: the panel inside MyUI, which is handed to the main
    // camera as its child.
    const std::string panel = "Main Camera/MyUI/Banshi_Furniture";
    json roomFull = uiElement("RoomFull", {0.5, 0.5}, {0, 0}, {400, 300});
    roomFull["active"] = false;
    json panelComponent = {{"type", "Banshi_Furniture"},
                           {"furniture_Btn", panel + "/Furniture_Btn"},
                           {"furnitureDel", panel + "/DelTool"},
                           {"roomFullPanel", panel + "/RoomFull"}};
    // A field that is already set above is replaced by the caller's value. panelFields must be a
    // JSON object, even if an empty one, since update throws for other kinds, null included.
    panelComponent.update(panelFields);
    json panelObjects = json::array(
        {uiElement("Furniture_Btn", {1, 1}, {-180, -120}, {140, 140}, json::array({{{"type", "Button"}}})),
         uiElement("DelTool", {0, 0.5}, {-78, 0}, {140, 140}, json::array({{{"type", "FurnitureDel"}}})),
         roomFull});
    for (const json& child : panelChildren) panelObjects.push_back(child);
    // Anchors from corner to corner with a zero sizeDelta make the panel fill the whole canvas, so
    // its children's anchors refer to the screen's edges.
    json panelObject = {
        {"name", "Banshi_Furniture"},
        {"components",
         {{{"type", "RectTransform"}, {"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}},
          panelComponent}},
        {"children", panelObjects}};
    json backButton = uiElement("Back_Btn", {0, 1}, {180, -78}, {140, 140},
                                json::array({{{"type", "Button"}}, {{"type", "Back_Btn"}}}));
    json ui = {{"name", "MyUI"},
               {"components",
                {{{"type", "RectTransform"}},
                 {{"type", "Canvas"},
                  {"renderMode", "ScreenSpaceCamera"},
                  {"worldCamera", "Main Camera"},
                  {"planeDistance", 1},
                  {"sortingOrder", 950}},
                 {{"type", "CanvasScaler"},
                  {"uiScaleMode", "ScaleWithScreenSize"},
                  {"referenceResolution", {1920, 1080}},
                  {"screenMatchMode", "Expand"}},
                 {{"type", "MyUI"}}}},
               {"children", {backButton, panelObject}}};
    objects.push_back(testsupport::mainCamera(ui));
    // The floors registered here by name and the floor objects added further down come from the
    // same vector, so a floor cannot be in one and not the other.
    std::vector<std::string> sceneObjects = {"Loading", "SelectRoom"};
    sceneObjects.insert(sceneObjects.end(), floors.begin(), floors.end());
    objects.push_back(testsupport::sceneGlobals(sceneObjects));
    objects.push_back(testsupport::loadingOverlay());
    objects.push_back({{"name", "SelectRoom"},
                       {"children", json::array({{{"name", "Left"}, {"position", {-8.9, 0, 0}}},
                                                 {{"name", "Right"}, {"position", {8.9, -3, 0}}}})}});
    for (const std::string& floor : floors) objects.push_back(floorObject(floor));
    // goIn and goBack reach this component through its Instance(), so switches depend on this
    // object being in the scene.
    objects.push_back({{"name", "DontDestory"}, {"components", {{{"type", "DontDestory"}}}}});
    return {{"objects", objects}};
}

// dataDir is copied into dir_, not moved, because ownDir_ is worked out from it afterwards. An
// empty path means a fresh folder that this world deletes at its end.
FurnitureWorldBase::FurnitureWorldBase(json scene, std::filesystem::path dataDir,
                                       const std::function<void(json&)>& edit, bool fixtureTemplates,
                                       const std::vector<furnitureType>& smallPieces)
    : dir_(dataDir.empty() ? testsupport::freshDir("tt-furniture") : dataDir),
      ownDir_(dataDir.empty()),
      world_(kStep) {
    // The settings come before loadScene so that components already find the test's screen, folder
    // and language when they start.
    eng::Screen::setSize(1280, 720);
    eng::DataPaths::setDataDir(dir_);
    eng::PlatformInfo::setLanguageOverride(eng::SystemLanguage::English);
    tt::DontDestory::ForgetLanguage();
    // With no interstitial on offer, a scene switch has no advert to wait for and fits in
    // kSwitchFrames.
    eng::AdOutcome noFill;
    noFill.fill = false;
    tt::AdvertService::Sdk().setDefaultOutcome(eng::AdFormat::Interstitial, noFill);
    world_.engine().service<eng::RenderSystem>().setAutoRender(false);
    if (fixtureTemplates) addFixtures(smallPieces);
    // scene was passed by value, so an edit stays with this world. It comes after the templates
    // and before the load, the last moment at which the JSON still matters.
    if (edit) edit(scene);
    world_.loadScene("Main", scene);
    // Through the start of "Main": the first LoadSceneDone and CloseLoading.
    world_.stepSeconds(1.0);
}

// Puts process-wide settings back for the next world. The constructor never turns phone mode on;
// resetting it here covers a test that did.
FurnitureWorldBase::~FurnitureWorldBase() {
    eng::PlatformInfo::setActAsPhone(false);
    eng::PlatformInfo::setLanguageOverride(std::nullopt);
    tt::DontDestory::ForgetLanguage();
    eng::DataPaths::setDataDir({});
    // A folder given by the caller stays, so that a later world can read it. The error_code
    // overload is used because an exception leaving a destructor would end the program.
    if (ownDir_) {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
}

// The call returns before the switch is over, so the frames are stepped here; code after goIn can
// rely on 3 seconds having passed.
void FurnitureWorldBase::goIn(tt::SceneNameType scene) {
    tt::DontDestory::Instance()->LoadSceneFakeAsync(scene, true);
    step(kSwitchFrames);
}

void FurnitureWorldBase::goBack() {
    tt::DontDestory::Instance()->LoadSceneFakeAsync(tt::SceneNameType::Nothing, false);
    step(kSwitchFrames);
}

// Calls the click handler directly instead of touching the button, so this works wherever the
// button is on screen. The wait is 45 frames.
void FurnitureWorldBase::pressFurnitureButton() {
    tt::Banshi_Furniture::Instance()->Furniture_BtnClick();
    seconds(0.9);
}

// Gives null both when the floor is not in the scene and when its root has no registry component.
tt::FurnitureSceneGlobal* FurnitureWorldBase::registry(tt::SceneNameType floor) const {
    eng::GameObject* root = find(tt::sceneName(floor));
    return root ? root->getComponent<tt::FurnitureSceneGlobal>() : nullptr;
}

// The true argument includes inactive objects, so a floor that is not showing still reports its
// pieces, as well as pieces nested on other pieces. Those already being deleted are left out. The
// pointers are the game's own, so fetch the list again after stepping past a deletion.
std::vector<tt::Furniture*> FurnitureWorldBase::pieces(tt::SceneNameType floor) const {
    std::vector<tt::Furniture*> out;
    if (floor == tt::SceneNameType::Nothing) {
        if (tt::FloatFurniture* holder = tt::FloatFurniture::Existing())
            for (tt::Furniture* f : holder->gameObject()->getComponentsInChildren<tt::Furniture>(true))
                if (!f->IsDeleting()) out.push_back(f);
        return out;
    }
    if (eng::GameObject* root = find(tt::sceneName(floor)))
        for (tt::Furniture* f : root->getComponentsInChildren<tt::Furniture>(true))
            if (!f->IsDeleting()) out.push_back(f);
    return out;
}

// With several pieces of one type the first in the hierarchy search wins; use pieces to tell them
// apart.
tt::Furniture* FurnitureWorldBase::piece(tt::SceneNameType floor, furnitureType type) const {
    for (tt::Furniture* f : pieces(floor))
        if (f->furnitureType == type) return f;
    return nullptr;
}

// Replaces the floor's whole list instead of adding to it, so pass all records for a floor in one
// call.
void FurnitureWorldBase::store(tt::SceneNameType floor, const std::vector<tt::furnitureData>& records) {
    tt::SaveReadInfo* save = tt::SaveReadInfo::Instance();
    save->DataInfo().furnitureDatas[floor] = records;
    save->CreateJson();
}

// footprintCenter is a position in the same space as pos, not an offset from it. The bounds get no
// depth.
tt::furnitureData FurnitureWorldBase::record(furnitureType type, tt::FurnitureSiteType site, eng::Vector3 pos,
                                             eng::Vector2 footprintSize, eng::Vector3 footprintCenter,
                                             std::string parentPath, int order) {
    tt::furnitureData r;
    r.furnitureType = static_cast<int>(type);
    r.siteType = static_cast<int>(site);
    r.pos_W = pos;
    r.parentPath = std::move(parentPath);
    r.SortingOrder = order;
    r.endBounds.center = footprintCenter;
    r.endBounds.size = {footprintSize.x, footprintSize.y, 0};
    return r;
}

tt::furnitureData FurnitureWorldBase::bedAt(furnitureType type, eng::Vector3 pos, std::string parentPath) {
    return record(type, tt::FurnitureSiteType::OnGround, pos, {2, 0.4f}, {pos.x, pos.y - 0.3f, pos.z},
                  std::move(parentPath));
}

// Uses the camera as it stands at the moment of the call, so a pixel kept from before a camera
// move no longer points at the same world position.
eng::Vector2 FurnitureWorldBase::screenOf(eng::Vector3 world) const {
    const eng::Vector3 s = tt::SceneProperty::Instance()->MainCam()->worldToScreenPoint(world);
    return {s.x, s.y};
}

// None of the finger calls steps the world; the caller must step afterwards for the game to react.
void FurnitureWorldBase::fingerDown(int finger, eng::Vector3 world) {
    world_.engine().service<eng::Input>().scripted().touchDown(finger, screenOf(world));
}

void FurnitureWorldBase::fingerMove(int finger, eng::Vector3 world) {
    world_.engine().service<eng::Input>().scripted().touchMove(finger, screenOf(world));
}

void FurnitureWorldBase::fingerUp(int finger) {
    world_.engine().service<eng::Input>().scripted().touchUp(finger);
}

// The finger lands on the piece's own position, so no grab offset has to be added to the target.
// The step after the touch gives the press a frame of its own before any movement. A move from x 0
// to 1 then passes 0.2, 0.4, 0.6 and 0.8 and ends exactly on 1, six frames in all.
void FurnitureWorldBase::hold(tt::Furniture* piece, eng::Vector3 to, int finger) {
    const eng::Vector3 from = piece->transform()->position();
    fingerDown(finger, from);
    step();
    // In a few steps, as a finger moves.
    for (int i = 1; i <= 5; ++i) {
        fingerMove(finger, from + (to - from) * (static_cast<float>(i) / 5.0f));
        step();
    }
}

// Steps a single frame after the release, so a test that waits for a fall or another longer
// reaction must step on by itself.
void FurnitureWorldBase::drag(tt::Furniture* piece, eng::Vector3 to, int finger) {
    hold(piece, to, finger);
    fingerUp(finger);
    step();
}

// The canvas is in camera space, so the tool has a world position that can be passed straight to
// drag or hold. It changes as the panel slides, so read it after pressFurnitureButton.
eng::Vector3 FurnitureWorldBase::toolPosition() const {
    return tt::Banshi_Furniture::Instance()->furnitureDel->transform()->position();
}

}  // namespace furnituretest
