#include "FurnitureWorld.h"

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

namespace furnituretest {
namespace {

using nlohmann::json;
using tt::furnitureType;

class Environment : public ::testing::Environment {
public:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        eng::Screen::setSize(1280, 720);
    }
};
[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new Environment);

void addSprite(const std::string& path, int widthPixels, int heightPixels) {
    auto texture = eng::Texture::create(widthPixels, heightPixels, eng::Color::white);
    eng::Resources::add<eng::Sprite>(
        path, eng::Sprite::create(texture, eng::Rect(0, 0, static_cast<float>(widthPixels),
                                                     static_cast<float>(heightPixels))));
}

// The piece component of each site kind.
std::string pieceClass(const std::string& site) {
    if (site == "OnGround") return "Furniture_OnGround";
    if (site == "InGround") return "Furniture_InGround";
    if (site == "FrontWall") return "Furniture_FrontWall";
    if (site == "Ceiling") return "Furniture_Ceiling";
    return "Furniture";
}

json pieceTemplate(furnitureType type, const std::string& site, const std::string& sprite, eng::Vector2 size,
                   eng::Vector2 footprintSize, eng::Vector2 footprintOffset,
                   json extraChildren = json::array()) {
    const std::string name(tt::FurnitureCatalogue::Name(type));
    json footprint = json::array({{{"type", "BoxCollider2D"}, {"size", {footprintSize.x, footprintSize.y}}}});
    if (site == "OnGround")
        footprint.push_back({{"type", "OnGroundFurniture_GroundVessel"}, {"Mytitle", "groundVessel"}});
    json children = json::array(
        {{{"name", "Picture"}, {"components", {{{"type", "SpriteRenderer"}, {"sprite", sprite}}}}},
         {{"name", "GroundColl"},
          {"position", {footprintOffset.x, footprintOffset.y, 0}},
          {"components", footprint}}});
    if (site == "Ceiling") {
        children.push_back({{"name", "UpPoint"}, {"position", {0, 1.5, 0}}});
        children.push_back({{"name", "DownPoint"}, {"position", {0, 0.2, 0}}});
    }
    for (json& c : extraChildren) children.push_back(c);
    return {{"name", name},
            {"components",
             {{{"type", "SortingGroup"}},
              {{"type", "BoxCollider"}, {"size", {size.x, size.y, 1.1}}},
              {{"type", pieceClass(site)}, {"furnitureType", name}, {"siteType", site}},
              {{"type", "DragMoveCam"}},
              {{"type", "CreateTexture"}}}},
            {"children", children}};
}

void addTemplate(furnitureType type, json root) {
    eng::Resources::add<eng::Template>(tt::FurnitureCatalogue::TemplatePath(type),
                                       std::make_shared<eng::Template>(std::move(root), "fixture"));
}

void addFixtures() {
    addSprite("FurnitureTest/Box2x1", 200, 100);
    addSprite("FurnitureTest/Box1x1", 100, 100);
    addSprite("FurnitureTest/Box2x06", 200, 60);
    addTemplate(furnitureType::bedroom_ins_01,
                pieceTemplate(furnitureType::bedroom_ins_01, "OnGround", "FurnitureTest/Box2x1", {2, 1},
                              {2, 0.4f}, {0, -0.3f}));
    addTemplate(furnitureType::bedroom_ins_02,
                pieceTemplate(furnitureType::bedroom_ins_02, "OnGround", "FurnitureTest/Box2x1", {2, 1},
                              {2, 0.4f}, {0, -0.3f}));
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
    addTemplate(furnitureType::furniture_tong_09,
                pieceTemplate(furnitureType::furniture_tong_09, "OnGround", "FurnitureTest/Box1x1", {1, 1},
                              {1, 0.3f}, {0, -0.35f}));
    addTemplate(furnitureType::decorate_ins_01,
                pieceTemplate(furnitureType::decorate_ins_01, "InGround", "FurnitureTest/Box2x06", {2, 0.6f},
                              {2, 0.6f}, {0, 0}));
    addTemplate(furnitureType::decorate_ins_02,
                pieceTemplate(furnitureType::decorate_ins_02, "FrontWall", "FurnitureTest/Box1x1", {1, 1},
                              {1, 1}, {0, 0}));
    addTemplate(furnitureType::electrical_ins_01,
                pieceTemplate(furnitureType::electrical_ins_01, "Ceiling", "FurnitureTest/Box1x1", {1, 1},
                              {0.6f, 0.6f}, {0, 0}));
}

// The floor area: from just in front of the floor line back to y -0.9, across the floor.
json groundArea() {
    const float front = FurnitureWorld::kFloorLineY - 0.05f, back = -0.9f, edge = 8.9f;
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
    constexpr float kEdge = 8.9f;
    return {
        {"name", name},
        {"active", false},
        {"components",
         {{{"type", "FurnitureSceneGlobal"},
           {"frontWall_Coll2Ds", {name + "/WallLeft", name + "/WallRight"}}}}},
        {"children", json::array({{{"name", "Left"}, {"position", {-kEdge, 0, 0}}},
                                  {{"name", "Right"}, {"position", {kEdge, FurnitureWorld::kFloorLineY, 0}}},
                                  {{"name", "CamPath"},
                                   {"children",
                                    {{{"name", "P0"}, {"position", {-kEdge, 0, 0}}},
                                     {{"name", "P1"}, {"position", {kEdge, 0, 0}}}}}},
                                  {{"name", "DropPoint"}, {"position", {0, FurnitureWorld::kDropPointY, 0}}},
                                  {{"name", "Ceiling"}, {"position", {0, 5.4, 0}}},
                                  {{"name", "Room"}, {"children", {{{"name", "Corner"}}}}},
                                  groundArea(),
                                  wallArea("WallLeft", -8, -4),
                                  wallArea("WallRight", 2, 8)})}};
}

json uiElement(const std::string& name, json anchor, json position, json size, json extra = json::array()) {
    json components = json::array({{{"type", "RectTransform"},
                                    {"anchorMin", anchor},
                                    {"anchorMax", anchor},
                                    {"anchoredPosition", position},
                                    {"sizeDelta", size}},
                                   {{"type", "Image"}}});
    for (json& e : extra) components.push_back(e);
    return {{"name", name}, {"components", components}};
}

json item(const std::string& member, const std::string& site, json position, bool toy = false) {
    json e = uiElement(member, {0.5, 1}, position, {120, 120},
                       json::array({{{"type", toy ? "BanshiItem_Toy" : "BanshiItem_Furniture"},
                                     {"furnitureType", member},
                                     {"siteType", site}}}));
    return e;
}

json block(const std::string& name, json position, json items, bool active = true) {
    json b = {{"name", name},
              {"components",
               {{{"type", "RectTransform"},
                 {"anchorMin", {0.5, 1}},
                 {"anchorMax", {0.5, 1}},
                 {"pivot", {0.5, 1}},
                 {"anchoredPosition", position},
                 {"sizeDelta", {400, 300}}}}},
              {"children", items}};
    if (!active) b["active"] = false;
    return b;
}

// A page: "tong" at the top (moved under the theme block) and the theme blocks, hidden.
json page(const std::string& name, json tongItems, json insItems, json royalItems, json magicItems) {
    return {{"name", name},
            {"components",
             {{{"type", "RectTransform"},
               {"anchorMin", {0, 1}},
               {"anchorMax", {1, 1}},
               {"pivot", {0.5, 1}},
               {"sizeDelta", {0, 600}}},
              {{"type", "Banshi_Furniture_Content"}}}},
            {"children",
             {block("tong", {0, 0}, tongItems), block("ins", {0, -20}, insItems, false),
              block("royal", {0, -20}, royalItems, false), block("sea", {0, -20}, json::array(), false),
              block("magic", {0, -20}, magicItems, false), block("cute", {0, -20}, json::array(), false),
              block("tech", {0, -20}, json::array(), false)}}};
}

}  // namespace

json FurnitureWorld::smallMain() {
    json objects = json::array();
    const std::string panel = "Main Camera/MyUI/Banshi_Furniture";
    json roomFull = uiElement("RoomFull", {0.5, 0.5}, {0, 0}, {400, 300});
    roomFull["active"] = false;
    // Tab 0: the bed and a locked chair in "tong"; the rug, the picture and the lamp in "ins", with
    // the pack item and a "foodf" item; tab 1: a second bed and a toy. Items sit 150 apart down the
    // block, the lowest at y -260 (so a block is 320 high).
    json page0 = page(
        "Page0",
        json::array({item("bedroom_ins_01", "OnGround", {-70, -60}),
                     item("furniture_tong_09", "OnGround", {70, -60}),
                     item("bedroom_tong_06", "OnGround", {-70, -260})}),
        json::array(
            {item("decorate_ins_01", "InGround", {-70, -60}), item("decorate_ins_02", "FrontWall", {70, -60}),
             item("electrical_ins_01", "Ceiling", {-70, -210}),
             item("furniture_ins_10", "OnGround", {70, -210}), item("foodf_ins_10", "toy", {-70, -360})}),
        json::array({item("bedroom_royal_07", "OnGround", {-70, -60})}),
        json::array({item("bedroom_magic_07", "OnGround", {-70, -60})}));
    json page1 = page("Page1",
                      json::array({item("bedroom_ins_02", "OnGround", {-70, -60}),
                                   item("decorate_tong_01", "toy", {70, -60}, true)}),
                      json::array(), json::array(), json::array());
    page1["active"] = false;
    json viewport = {
        {"name", "Viewport"},
        {"components",
         {{{"type", "RectTransform"}, {"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}},
          {{"type", "RectMask2D"}}}},
        {"children", {page0, page1}}};
    json scroll = {
        {"name", "Scroll"},
        {"components",
         {{{"type", "RectTransform"}, {"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}},
          {{"type", "ScrollRect"},
           {"horizontal", false},
           {"content", panel + "/BanshiPanel/Scroll/Viewport/Page0"}}}},
        {"children", {viewport}}};
    json banshiPanel = {{"name", "BanshiPanel"},
                        {"components",
                         {{{"type", "RectTransform"},
                           {"anchorMin", {1, 0}},
                           {"anchorMax", {1, 1}},
                           {"anchoredPosition", {250, 0}},
                           {"sizeDelta", {446, 0}}}}},
                        {"children", {scroll}}};
    json tabs = {{"name", "TitlePanel"},
                 {"components",
                  {{{"type", "RectTransform"},
                    {"anchorMin", {1, 1}},
                    {"anchorMax", {1, 1}},
                    {"anchoredPosition", {640, -60}},
                    {"sizeDelta", {600, 100}}},
                   {{"type", "BanshiTitle_Furniture"},
                    {"titleButtons", {panel + "/TitlePanel/Tab0", panel + "/TitlePanel/Tab1"}}}}},
                 {"children",
                  {uiElement("Tab0", {0, 0.5}, {60, 0}, {100, 80}, json::array({{{"type", "Button"}}})),
                   uiElement("Tab1", {0, 0.5}, {180, 0}, {100, 80}, json::array({{{"type", "Button"}}}))}}};
    json mask =
        uiElement("MaskButton", {0.5, 0.5}, {0, 0}, {3000, 3000}, json::array({{{"type", "Button"}}}));
    json hintImage = uiElement("HintImage", {0.5, 0.5}, {0, 0}, {600, 400});
    json hintPanel = {
        {"name", "Panel"},
        {"components", {{{"type", "RectTransform"}, {"sizeDelta", {800, 600}}}}},
        {"children",
         {hintImage, uiElement("lBtn", {0, 0.5}, {40, 0}, {80, 80}, json::array({{{"type", "Button"}}})),
          uiElement("rBtn", {1, 0.5}, {-40, 0}, {80, 80}, json::array({{{"type", "Button"}}})),
          uiElement("Close", {1, 1}, {-40, -40}, {80, 80}, json::array({{{"type", "Button"}}}))}}};
    json hint = {
        {"name", "Hint"},
        {"components",
         {{{"type", "RectTransform"}, {"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}},
          {{"type", "FurnitureHintPanel"},
           {"hintSprs", {"FurnitureTest/Box1x1", "FurnitureTest/Box2x1", "FurnitureTest/Box2x06"}},
           {"furnitureHintBtn", panel + "/Hint/HintBtn"},
           {"closeBtn", panel + "/Hint/Panel/Close"}}}},
        {"children",
         {uiElement("HintBtn", {0, 1}, {330, 78}, {120, 120}, json::array({{{"type", "Button"}}})), mask,
          hintPanel}}};
    json arrow = uiElement("Arrow_Btn", {1, 0.5}, {-470, 0}, {60, 120}, json::array({{{"type", "Button"}}}));
    arrow["children"] = json::array({uiElement("Arrow", {0.5, 0.5}, {0, 0}, {40, 40})});
    json panelObject = {
        {"name", "Banshi_Furniture"},
        {"components",
         {{{"type", "RectTransform"}, {"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}},
          {{"type", "Banshi_Furniture"},
           {"furniture_Btn", panel + "/Furniture_Btn"},
           {"banOpenClose_Btn", panel + "/Arrow_Btn"},
           {"arrowTf", panel + "/Arrow_Btn/Arrow"},
           {"furnitureTitlePanel_RectTf", panel + "/TitlePanel"},
           {"furnitureBanshiPanel_RectTf", panel + "/BanshiPanel"},
           {"banScrollRect", panel + "/BanshiPanel/Scroll"},
           {"banshiScrollRect", panel + "/BanshiPanel/Scroll"},
           {"furnitureContent",
            {panel + "/BanshiPanel/Scroll/Viewport/Page0", panel + "/BanshiPanel/Scroll/Viewport/Page1"}},
           {"lock_ByAds_Spr", "FurnitureTest/Box1x1"},
           {"furnitureDel", panel + "/DelTool"},
           {"roomFullPanel", panel + "/RoomFull"}}}},
        {"children",
         {uiElement("Furniture_Btn", {1, 1}, {-180, -120}, {140, 140}, json::array({{{"type", "Button"}}})),
          uiElement("DelTool", {0, 0.5}, {-78, 0}, {140, 140}, json::array({{{"type", "FurnitureDel"}}})),
          roomFull, tabs, banshiPanel, arrow, hint}}};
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
    objects.push_back({{"name", "Main Camera"},
                       {"tag", "MainCamera"},
                       {"position", {0, 0, -10}},
                       {"components", {{{"type", "Camera"}, {"orthographicSize", 5}}, {{"type", "MoveCam"}}}},
                       {"children",
                        {{{"name", "LoadingMask"},
                          {"active", false},
                          {"position", {0, 0, 1}},
                          {"components", {{{"type", "BoxCollider"}, {"size", {40, 20, 1}}}}}},
                         {{"name", "ColliderMask"},
                          {"active", false},
                          {"position", {0, 0, 1}},
                          {"components", {{{"type", "BoxCollider"}, {"size", {40, 20, 1}}}}}},
                         {{"name", "DarkMask"},
                          {"components",
                           {{{"type", "Image"}, {"color", {0, 0, 0, 0}}, {"raycastTarget", false}},
                            {{"type", "MyGlobalLight"}}}}},
                         ui}}});
    objects.push_back({{"name", "Global"},
                       {"components",
                        {{{"type", "MyGlobal"},
                          {"sceneObj", {"Loading", "SelectRoom", "Floor1", "Floor2", "Floor3", "Floor4"}},
                          {"hideBackBtnScenes", {"SelectRoom"}},
                          {"unUseDayLightScenes", {"SelectRoom"}}},
                         {{"type", "TouchFrame"}}}}});
    objects.push_back(
        {{"name", "Loading"},
         {"active", false},
         {"components",
          {{{"type", "Loading"}, {"cpObj", "Loading/Cp"}, {"normalLoadObj", "Loading/Normal"}}}},
         {"children", {{{"name", "Cp"}}, {{"name", "Normal"}}}}});
    objects.push_back({{"name", "SelectRoom"},
                       {"children", json::array({{{"name", "Left"}, {"position", {-8.9, 0, 0}}},
                                                 {{"name", "Right"}, {"position", {8.9, -3, 0}}}})}});
    objects.push_back(floorObject("Floor1"));
    objects.push_back(floorObject("Floor2"));
    objects.push_back(floorObject("Floor3"));
    objects.push_back(floorObject("Floor4"));
    objects.push_back({{"name", "DontDestory"}, {"components", {{{"type", "DontDestory"}}}}});
    return {{"objects", objects}};
}

FurnitureWorld::FurnitureWorld(std::filesystem::path dataDir, const std::function<void(json&)>& edit,
                               bool fixtureTemplates)
    : dir_(dataDir.empty() ? testsupport::freshDir("tt-furniture") : dataDir),
      ownDir_(dataDir.empty()),
      world_(kStep) {
    eng::Screen::setSize(1280, 720);
    eng::DataPaths::setDataDir(dir_);
    eng::PlatformInfo::setLanguageOverride(eng::SystemLanguage::English);
    tt::DontDestory::ForgetLanguage();
    eng::AdOutcome noFill;
    noFill.fill = false;
    tt::AdvertService::Sdk().setDefaultOutcome(eng::AdFormat::Interstitial, noFill);
    world_.engine().service<eng::RenderSystem>().setAutoRender(false);
    if (fixtureTemplates) addFixtures();
    json data = smallMain();
    if (edit) edit(data);
    world_.loadScene("Main", data);
    // Through the start of "Main": the first LoadSceneDone and CloseLoading.
    world_.stepSeconds(1.0);
}

FurnitureWorld::~FurnitureWorld() {
    eng::PlatformInfo::setActAsPhone(false);
    eng::PlatformInfo::setLanguageOverride(std::nullopt);
    tt::DontDestory::ForgetLanguage();
    eng::DataPaths::setDataDir({});
    if (ownDir_) {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
}

void FurnitureWorld::goIn(tt::SceneNameType scene) {
    tt::DontDestory::Instance()->LoadSceneFakeAsync(scene, true);
    step(kSwitchFrames);
}

void FurnitureWorld::goBack() {
    tt::DontDestory::Instance()->LoadSceneFakeAsync(tt::SceneNameType::Nothing, false);
    step(kSwitchFrames);
}

void FurnitureWorld::pressFurnitureButton() {
    tt::Banshi_Furniture::Instance()->Furniture_BtnClick();
    seconds(0.9);
}

tt::FurnitureSceneGlobal* FurnitureWorld::registry(tt::SceneNameType floor) const {
    eng::GameObject* root = find(tt::sceneName(floor));
    return root ? root->getComponent<tt::FurnitureSceneGlobal>() : nullptr;
}

std::vector<tt::Furniture*> FurnitureWorld::pieces(tt::SceneNameType floor) const {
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

tt::Furniture* FurnitureWorld::piece(tt::SceneNameType floor, furnitureType type) const {
    for (tt::Furniture* f : pieces(floor))
        if (f->furnitureType == type) return f;
    return nullptr;
}

void FurnitureWorld::store(tt::SceneNameType floor, const std::vector<tt::furnitureData>& records) {
    tt::SaveReadInfo* save = tt::SaveReadInfo::Instance();
    save->DataInfo().furnitureDatas[floor] = records;
    save->CreateJson();
}

tt::furnitureData FurnitureWorld::record(furnitureType type, tt::FurnitureSiteType site, eng::Vector3 pos,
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

tt::furnitureData FurnitureWorld::bedAt(furnitureType type, eng::Vector3 pos, std::string parentPath) {
    return record(type, tt::FurnitureSiteType::OnGround, pos, {2, 0.4f}, {pos.x, pos.y - 0.3f, pos.z},
                  std::move(parentPath));
}

eng::Vector2 FurnitureWorld::screenOf(eng::Vector3 world) const {
    const eng::Vector3 s = tt::SceneProperty::Instance()->MainCam()->worldToScreenPoint(world);
    return {s.x, s.y};
}

void FurnitureWorld::fingerDown(int finger, eng::Vector3 world) {
    world_.engine().service<eng::Input>().scripted().touchDown(finger, screenOf(world));
}

void FurnitureWorld::fingerMove(int finger, eng::Vector3 world) {
    world_.engine().service<eng::Input>().scripted().touchMove(finger, screenOf(world));
}

void FurnitureWorld::fingerUp(int finger) {
    world_.engine().service<eng::Input>().scripted().touchUp(finger);
}

void FurnitureWorld::hold(tt::Furniture* piece, eng::Vector3 to, int finger) {
    const eng::Vector3 from = piece->transform()->position();
    fingerDown(finger, from);
    step();
    // In a few steps, as a finger moves.
    for (int i = 1; i <= 5; ++i) {
        fingerMove(finger, from + (to - from) * (static_cast<float>(i) / 5.0f));
        step();
    }
}

void FurnitureWorld::drag(tt::Furniture* piece, eng::Vector3 to, int finger) {
    hold(piece, to, finger);
    fingerUp(finger);
    step();
}

eng::Vector3 FurnitureWorld::toolPosition() const {
    return tt::Banshi_Furniture::Instance()->furnitureDel->transform()->position();
}

}  // namespace furnituretest
