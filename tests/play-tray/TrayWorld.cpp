/*
 * Builds a small playable scene as JSON, loads it into a test engine with scripted input and gives
 * the tray tests short ways to look into it and act on it. The constructor assembles camera, tray,
 * loading screen and four rooms, lets the caller's edit function change that data, then loads it
 * and steps one second, so a test begins with Floor1 running. Characters come from character() for
 * the strip or roomCharacter() for a room, the latter added through addTo() inside the edit
 * function. The accessors search the scene anew on each call, so they follow objects that have
 * moved. Data files go to a fresh folder that the destructor removes.
 */
#include "TrayWorld.h"

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/services/DataPaths.h"
#include "game/framework/shell/DontDestory.h"
#include "game/framework/shell/MyGlobal.h"
#include "game/framework/shell/SceneProperty.h"
#include "game/play/vessels/Vessel.h"
#include "game/promo/ads/AdvertService.h"
#include "support/FreshDir.h"
#include "support/InputFixtures.h"

namespace traytest {

using nlohmann::json;

namespace {

// Registered during static initialisation, before RUN_ALL_TESTS, as googletest requires;
// googletest then owns and deletes the object. The variable exists only to make the call happen,
// hence maybe_unused.
[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new inputtest::InputEnvironment);

// Characters are 2 high with the pivot at the feet, so a row at -1 centres them on the strip's
// height.
constexpr float kRowY = -1.0f;
// Free space on each side of a character, so two neighbours stand 0.2 apart.
constexpr float kGap = 0.1f;

// All rooms share this geometry. The ground's top is at -3.7 + 0.1 = -3.6, the height of the floor
// area's origin. Mind the braces: nlohmann turns a list made up only of pairs that start with a
// string into an object and any other list into an array, so dropping one level around a single
// component changes an array into an object.
json roomData(const std::string& name, bool active) {
    return {
        {"name", name},
        {"active", active},
        {"children",
         {{{"name", "Left"}, {"position", {-20, 0, 0}}},
          {{"name", "Right"}, {"position", {20, -3.6, 0}}},
          {{"name", "CamPath"},
           {"children",
            {{{"name", "P0"}, {"position", {-20, 0, 0}}}, {{"name", "P1"}, {"position", {20, 0, 0}}}}}},
          {{"name", "GroundLine"},
           {"position", {0, -3.7, 0}},
           {"components", {{{"type", "BoxCollider2D"}, {"size", {60, 0.2}}}}}},
          {{"name", TrayWorld::kFloorAreaName},
           {"position", {0, -3.6, 0}},
           {"components",
            {{{"type", "BoxCollider2D"}, {"size", {40, 3}}, {"offset", {0, -0.5}}},
             {{"type", "Vessel"}, {"Mytitle", "groundVessel"}, {"pointCount", 2}, {"putInEase", 1}}}},
           {"children",
            {{{"name", "P0"}, {"position", {-19, 0, 0}}}, {{"name", "P1"}, {"position", {19, 0, 0}}}}}}}}};
}

json image(float alpha = 1.0f) {
    return {{"type", "Image"}, {"color", {1, 1, 1, alpha}}};
}

json rect(eng::Vector2 size, eng::Vector2 at = {0, 0}) {
    return {{"type", "RectTransform"}, {"sizeDelta", {size.x, size.y}}, {"anchoredPosition", {at.x, at.y}}};
}

json trayData(std::vector<json> strip) {
    // Lay the strip out as the tray does: each character with a gap on either side, centred.
    float total = 0;
    // Reads the width from the first component, so character() must keep its RectTransform in
    // front; the loop below writes to the same slot.
    for (const json& c : strip) total += c["components"][0]["sizeDelta"][0].get<float>() + 2 * kGap;
    float x = -total * 0.5f;
    for (json& c : strip) {
        const float w = c["components"][0]["sizeDelta"][0].get<float>();
        const float at = x + kGap + w * 0.5f;
        // Replaces whatever position the character was created with. The anchored and the plain
        // position get the same values so that they agree. Widths 1.0 and 1.4 give a total of 2.8,
        // a start at -1.4 and centres at -0.8 and 0.6.
        c["components"][0]["anchoredPosition"] = {at, kRowY};
        c["position"] = {at, kRowY, 0};
        x += w + 2 * kGap;
    }
    // Measured from the strip's plane, this box covers z 0.1 to 0.5, while the characters' boxes
    // reach to -0.5, nearer to the camera, so a touch on a character meets the character before
    // the strip.
    json scrollRange = {{"name", "ScrollRange"},
                        {"components",
                         {rect({2, 2.23f}),
                          {{"type", "FitScroll"}},
                          {{"type", "BoxCollider"}, {"center", {0, 0, 0.3}}, {"size", {40, 2.2, 0.4}}},
                          {{"type", "SortingGroup"}, {"sortingOrder", 460}}}},
                        {"children", strip}};
    json renWu = {{"name", "RenWu"},
                  {"components",
                   {rect({14, 2.23f}),
                    image(0),
                    {{"type", "ScrollRect"},
                     {"content", TrayWorld::kStripPath},
                     {"viewport", "Main Camera/BanShi/Panel/Ban/RenWu"},
                     {"vertical", false}}}},
                  {"children", {scrollRange}}};
    // The scale of 100 undoes the tray's 0.01, so everything from here down is measured in world
    // units. With the camera at z -20 and the tray one unit in front of it, the drop box spans
    // world z -19 to -9.4 and so contains z -10, where a dragged character is held.
    json ban = {
        {"name", "Ban"},
        {"scale", {100, 100, 1}},
        {"components",
         {rect({30, 2.23f}), {{"type", "BoxCollider"}, {"center", {0, 0, 4.8}}, {"size", {30, 2.23, 9.6}}}}},
        {"children", {renWu}}};
    // At y -651.5 and 223 high, the panel's top edge is at -540, exactly the lower edge of the
    // 1080 high canvas; a rise of 223 brings it fully into view. Close_Btn has to stay the first
    // child, because a panel test removes it by index.
    json panel = {{"name", "Panel"},
                  {"components", {rect({3200, 223}, {0, -651.5f}), image()}},
                  {"children",
                   {{{"name", "Close_Btn"},
                     {"components", {rect({110, 90}, {640, 150}), image(), {{"type", "Button"}}}}},
                    ban}}};
    // 1080 canvas units at 0.01 are 10.8 world units, the full view height of a camera with
    // orthographicSize 5.4. Panel must remain the second child, since a panel test reaches it by
    // index.
    return {{"name", "BanShi"},
            {"position", {0, 0, 1}},
            {"scale", {0.01, 0.01, 1}},
            {"components",
             {rect({1920, 1080}),
              {{"type", "Canvas"}, {"renderMode", "WorldSpace"}, {"sortingOrder", 450}},
              {{"type", "BanShi"}}}},
            {"children",
             {{{"name", "Open_Btn"},
               {"components", {rect({180, 110}, {0, -470}), image(), {{"type", "Button"}}}}},
              panel}}};
}

}  // namespace

// Describes a character as it sits in the strip. The pivot is at the feet, so the position is the
// ground point and the collider is centred one unit above it. RectTransform comes first because
// trayData reads and rewrites it by index.
json TrayWorld::character(const std::string& name, float width, eng::Vector3 position) {
    const json limb = {{"type", "SpriteRenderer"}, {"sprite", "Sprites/Characters/mao_arm"}};
    json arm = [&](const char* side, float x) {
        return json{{"name", side},
                    {"position", {x, 1.3, 0}},
                    {"components",
                     {limb, {{"type", "CharacterHand"}, {"Mytitle", "characters_hand"}, {"maxCount", 1}}}}};
    }("LArm", -0.45f);
    // A copy of the left arm; only the name and the position differ, so a change to the hand's
    // settings above reaches both arms.
    json rightArm = arm;
    rightArm["name"] = "RArm";
    rightArm["position"] = {0.45, 1.3, 0};
    return {{"name", name},
            {"position", {position.x, position.y, position.z}},
            {"components",
             {{{"type", "RectTransform"},
               {"sizeDelta", {width, 2}},
               {"pivot", {0.5, 0}},
               {"anchoredPosition", {position.x, position.y}}},
              image(0),
              {{"type", "SortingGroup"}},
              {{"type", "BoxCollider"}, {"center", {0, 1, 0}}, {"size", {width, 2, 1}}},
              {{"type", "SetClothes"}, {"clothesType", "normal"}},
              {{"type", "Character"},
               {"ignoreUI", true},
               {"offset", {0, -1, 0}},
               {"hitTitles", {"ground", "groundVessel", "rock", "chair", "justCharacter", "door"}}},
              {{"type", "DragMoveCam"}, {"canMove", false}}}},
            {"children",
             {{{"name", "LLeg"}, {"position", {-0.2, 0.5, 0}}, {"components", {limb}}},
              {{"name", "RLeg"}, {"position", {0.2, 0.5, 0}}, {"components", {limb}}},
              {{"name", "Body"},
               {"position", {0, 0.9, 0}},
               {"children",
                {{{"name", "CBody"},
                  {"components", {{{"type", "SpriteRenderer"}, {"sprite", "Sprites/Characters/mao_body"}}}}},
                 {{"name", "HitBodyPoint"}}}}},
              arm,
              rightArm,
              {{"name", "Head"},
               {"position", {0, 1.7, 0}},
               {"components", {{{"type", "Armature"}, {"data", "Anim/Characters/mao_face"}}}}},
              {{"name", "Sit_Banshi"}, {"active", false}}}}};
}

// The same character, but free to be carried at once, whereas one from the strip first has to be
// pulled up. The component is found by its type, and the canMove of DragMoveCam stays false.
json TrayWorld::roomCharacter(const std::string& name, eng::Vector3 position, float width) {
    json c = character(name, width, position);
    for (json& comp : c["components"])
        if (comp["type"] == "Character") comp["canMove"] = true;
    return c;
}

// Meant for the edit function, since it changes data that has not been loaded yet. The object
// becomes the room's last child. An unknown room fails the test but does not stop it, so the
// object is then simply absent.
void TrayWorld::addTo(json& data, tt::SceneNameType room, json object) {
    for (json& o : data["objects"])
        if (o["name"] == tt::sceneName(room)) {
            o["children"].push_back(std::move(object));
            return;
        }
    ADD_FAILURE() << "no room " << tt::sceneName(room);
}

TrayWorld::TrayWorld(std::initializer_list<json> strip, const std::function<void(json&)>& edit)
    : dir_(testsupport::freshDir("tt-play-tray").string()), world_(kStep) {
    // Set before the scene is loaded, so the fresh folder is already in force when the scene's
    // components start.
    eng::DataPaths::setDataDir(dir_);
    input_ = &world_.engine().service<eng::Input>().scripted();
    // The tests look at positions and states, not at pictures, so steps need not draw.
    world_.engine().service<eng::RenderSystem>().setAutoRender(false);
    // No interstitial loads, so going back shows the overlay at once.
    eng::AdOutcome noFill;
    noFill.fill = false;
    tt::AdvertService::Sdk().setDefaultOutcome(eng::AdFormat::Interstitial, noFill);

    json anims = json::array();
    json animRefs = json::array();
    // The references are full paths, so they must match the nesting Loading/Anim used further
    // down.
    for (const char* name : {"F1", "F2", "F3", "F4", "F5", "F6"}) {
        anims.push_back({{"name", name}, {"active", false}});
        animRefs.push_back(std::string("Loading/Anim/") + name);
    }
    json objects = json::array();
    // The camera must stay the first object and the tray its third child, after the two masks: a
    // panel test finds the tray's data by these indices.
    objects.push_back(
        {{"name", "Main Camera"},
         {"tag", "MainCamera"},
         {"position", {0, 0, -20}},
         {"components", {{{"type", "Camera"}, {"orthographicSize", 5.4}}, {{"type", "MoveCam"}}}},
         {"children",
          {{{"name", "LoadingMask"}, {"active", false}, {"components", {{{"type", "BoxCollider"}}}}},
           {{"name", "ColliderMask"}, {"active", false}, {"components", {{{"type", "BoxCollider"}}}}},
           trayData(std::vector<json>(strip))}}});
    objects.push_back(
        {{"name", "ReferenceCamera"},
         {"position", {0, 0, -20}},
         {"components",
          {{{"type", "Camera"}, {"orthographicSize", 5.4}, {"depth", -1}, {"cullingMask", 0}}}}});
    // The names in sceneObj are those of root objects in this scene, so a new room needs both an
    // entry here and a roomData() call below. The SelectRoom entry in hideBanshiScenes is what the
    // lobby test of the open button builds on.
    objects.push_back({{"name", "Global"},
                       {"components",
                        {{{"type", "MyGlobal"},
                          {"referenceCamera", "ReferenceCamera"},
                          {"sceneObj", {"Loading", "SelectRoom", "Floor1", "Floor2", "Floor3"}},
                          {"hideBanshiScenes", {"SelectRoom"}}},
                         {{"type", "TouchFrame"}}}}});
    objects.push_back({{"name", "DontDestory"}, {"components", {{{"type", "DontDestory"}}}}});
    objects.push_back(
        {{"name", "Loading"},
         {"active", false},
         {"components",
          {{{"type", "Loading"}, {"cpObj", "Loading/Cp"}, {"normalLoadObj", "Loading/Normal"}}}},
         {"children",
          {{{"name", "Cp"}},
           {{"name", "Normal"}},
           {{"name", "Anim"},
            {"components", {{{"type", "Load_ShowAnim"}, {"animObjs", animRefs}}}},
            {"children", anims}},
           {{"name", "Hint"}, {"components", {{{"type", "SpriteRenderer"}}, {{"type", "LoadingZi"}}}}}}}});
    // Only Floor1 starts active; the tests take it as the room they begin in.
    objects.push_back(roomData("SelectRoom", false));
    objects.push_back(roomData("Floor1", true));
    objects.push_back(roomData("Floor2", false));
    objects.push_back(roomData("Floor3", false));
    json data = {{"objects", objects}};
    // Runs once the data is complete and before it is loaded, so it can add, change or remove any
    // part; an empty function is allowed.
    if (edit) edit(data);
    world_.loadScene("Main", data);
    world_.stepSeconds(1.0);  // the start of "Main": LoadSceneDone and CloseLoading of Floor1
}

// Points the data folder away before deleting it. The error_code overload keeps a failed removal
// from throwing out of the destructor.
TrayWorld::~TrayWorld() {
    eng::DataPaths::setDataDir({});
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
}

tt::BanShi* TrayWorld::tray() const {
    eng::GameObject* o = find("Main Camera/BanShi");
    return o ? o->getComponent<tt::BanShi>() : nullptr;
}

tt::FitScroll* TrayWorld::strip() const {
    eng::GameObject* o = find(kStripPath);
    return o ? o->getComponent<tt::FitScroll>() : nullptr;
}

// Searches by name alone, not by path, so it finds a character in the strip, under the finger or
// in a room; names must therefore be unique in the scene. Returns null when there is none.
tt::Character* TrayWorld::chara(const std::string& name) {
    eng::GameObject* o = world_.engine().find(name, true);
    return o ? o->getComponent<tt::Character>() : nullptr;
}

eng::GameObject* TrayWorld::room(tt::SceneNameType floor) const {
    return find(tt::sceneName(floor));
}

tt::Vessel* TrayWorld::floorArea(tt::SceneNameType floor) const {
    eng::GameObject* o = find(tt::sceneName(floor) + "/" + kFloorAreaName);
    return o ? o->getComponent<tt::Vessel>() : nullptr;
}

// The order is that of the strip's children, not of their x, so it is right even while they still
// slide. Needs a strip to exist, as the result of strip() is used unchecked.
std::vector<std::string> TrayWorld::stripOrder() const {
    std::vector<std::string> names;
    eng::Transform* s = strip()->transform();
    for (int i = 0; i < s->childCount(); ++i) names.push_back(s->child(i)->gameObject()->name());
    return names;
}

eng::Vector2 TrayWorld::screenOf(eng::Vector3 world) const {
    const eng::Vector3 s = tt::SceneProperty::Instance()->MainCam()->worldToScreenPoint(world);
    return {s.x, s.y};
}

// The depth passed in does not matter for x and y, because the camera is orthographic; the result
// is put on the plane z = 0.
eng::Vector3 TrayWorld::worldOf(eng::Vector2 screen) const {
    eng::Vector3 w = tt::SceneProperty::Instance()->MainCam()->screenToWorldPoint({screen.x, screen.y, 0});
    w.z = 0;
    return w;
}

// Steps long enough for the switch to be over, so callers can check the new room directly
// afterwards.
void TrayWorld::go(tt::SceneNameType target, bool in) {
    tt::DontDestory::Instance()->LoadSceneFakeAsync(target, in);
    world_.stepSeconds(3.1);
}

// Fires the character's touch events directly, without a scripted finger. The frame after the
// press lets the pick-up take effect. The position is set right before the release with no frame
// between, so nothing can move the character away from the drop point, and the caller sees the
// result of the release before any further step.
void TrayWorld::carry(tt::Character* c, eng::Vector3 to) {
    c->MyOnTouchDown.invoke();
    step();
    c->transform()->setPosition(to);
    c->MyOnTouchUp.invoke();
}

}  // namespace traytest
