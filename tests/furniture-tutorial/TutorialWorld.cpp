/*
 * Builds the JSON scene of the furniture panel's test world with the tutorial's objects put in,
 * then drives that world by taps and timed steps. The constructor hands FurnitureWorld a callback
 * that runs addTutorial on the data first and the caller's edit after it, so an edit can find and
 * change what the tutorial added. The helpers in the anonymous namespace return JSON fragments or
 * pointers into the tree. Components name other objects by slash-separated path, so the object
 * names and the paths given to BeginnerLead have to agree.
 */
#include "TutorialWorld.h"

#include "engine/physics/Collider.h"
#include "engine/services/SettingsStore.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/save/SaveReadInfo.h"
#include "game/furniture/panel/Banshi_Furniture.h"
#include "game/furniture/panel/FurnitureHintPanel.h"

namespace tutorialtest {
namespace {

using nlohmann::json;

// The masks are pushed into the node found by the name MyUI, while BeginnerLead names them by this
// path, so both must lead to the same node.
const std::string kUi = "Main Camera/MyUI";

// Searches depth first, the object itself before its children, so the first match in document
// order wins. The result points into the JSON tree and stays good only until an array that holds
// it grows.
json* findNamed(json& object, const std::string& name) {
    if (object.value("name", "") == name) return &object;
    if (object.contains("children"))
        for (json& child : object["children"])
            if (json* found = findNamed(child, name)) return found;
    return nullptr;
}

// Despite the name it also finds nested objects, since each root is searched with its whole
// subtree.
json* findRoot(json& data, const std::string& name) {
    for (json& object : data["objects"])
        if (json* found = findNamed(object, name)) return found;
    return nullptr;
}

// Both anchors sit at the parent's centre, so the position is an offset from that centre and
// sizeDelta is the full size.
json rect(json anchoredPosition, json size) {
    return {{"type", "RectTransform"},
            {"anchorMin", {0.5, 0.5}},
            {"anchorMax", {0.5, 0.5}},
            {"anchoredPosition", anchoredPosition},
            {"sizeDelta", size}};
}

// One blocker of a mask's frame: a clear UI image over the buttons and a collider in front of the
// panel items and the room.
json blocker(const std::string& name, json position, json size) {
    // The collider takes its width and height from the same size as the image. It is 10 deep round
    // z -30, so it spans z -35 to -25.
    return {{"name", name},
            {"components",
             {rect(position, size),
              {{"type", "Image"}, {"color", {0, 0, 0, 0}}},
              {{"type", "BoxCollider"}, {"size", {size[0], size[1], 10}}, {"center", {0, 0, -30}}}}}};
}

// The four blockers leave a square of 2 * 80 = 160 units free. BlockL is centred at -80 - 3000 =
// -3080 and is 6000 wide, so its right edge lies at -80. The top and bottom ones need only the
// hole's width, because the side ones are 6000 high and cover the corners.
json mask(const std::string& name) {
    constexpr float h = TutorialWorld::kHoleHalf;
    constexpr float far = 6000;
    json hole = {
        {"name", "Hole"},
        {"components", {rect({0, 0}, {0, 0})}},
        {"children",
         {blocker("BlockL", {-h - far / 2, 0}, {far, far}), blocker("BlockR", {h + far / 2, 0}, {far, far}),
          blocker("BlockT", {0, h + far / 2}, {2 * h, far}),
          blocker("BlockB", {0, -h - far / 2}, {2 * h, far})}}};
    return {
        {"name", name},
        {"active", false},
        {"components",
         {{{"type", "RectTransform"}, {"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}}}},
        {"children", {hole}}};
}

// The scene type is the object's own name, such as "Floor1". With the content at 50.4 the three
// buttons stand at y -1.5, 1.0 and 3.5 from the list's centre, 2.5 apart, so their colliders of
// height 2 do not overlap.
json floorButton(int level, float y) {
    const std::string name = "Floor" + std::to_string(level);
    return {{"name", name},
            {"position", {0, y, 0}},
            {"components",
             {{{"type", "BoxCollider"}, {"size", {4, 2, 1}}, {"center", {0.5, 0.25, 0}}},
              {{"type", "SR_FloorItem"}, {"floorLevel", level}, {"sceneType", name}}}},
            {"children",
             {{{"name", "thumb"}, {"components", {{{"type", "SpriteRenderer"}}}}},
              {{"name", "elePoint"}, {"position", {-6, 0, 0}}}}}};
}

}  // namespace

// The data must already hold SelectRoom, MyUI, a root Floor1 with a Room, and the lead item,
// because the found pointers are used without a check.
void TutorialWorld::addTutorial(json& data) {
    json* lobby = findRoot(data, "SelectRoom");
    // The buttons sit so that the list's scroll to 50.4 brings them into view.
    json content = {{"name", "Content"},
                    {"components", {rect({0, 0}, {10, 100})}},
                    {"children", {floorButton(1, -51.9f), floorButton(2, -49.4f), floorButton(3, -46.9f)}}};
    (*lobby)["children"].push_back(
        {{"name", "FloorList"},
         {"components",
          {rect({0, 0}, {10, 10}),
           {{"type", "ScrollRect"}, {"horizontal", false}, {"content", "SelectRoom/FloorList/Content"}}}},
         {"children", {content}}});
    json* ui = findRoot(data, "MyUI");
    for (const char* name : {"LeadMaskColl", "LeadMask", "LeadMask2"})
        (*ui)["children"].push_back(mask(name));
    json* floor1 = nullptr;
    // Only the roots are compared here: findRoot could return the floor button of the same name
    // that was just added under SelectRoom.
    for (json& object : data["objects"])
        if (object.value("name", "") == "Floor1") floor1 = &object;
    json* room = findNamed(*floor1, "Room");
    (*room)["children"].push_back({{"name", "Prop"},
                                   {"position", {-3, -1, 0}},
                                   {"components", {{{"type", "BoxCollider"}, {"size", {2, 2, 1}}}}}});
    json* item = findRoot(data, tt::BeginnerLead::kLeadItemName);
    (*item)["components"].push_back({{"type", "Lead_BanshiFurniture"}});
    // Appending to the objects array may move its elements, so the pointers found above must not
    // be used from here on.
    data["objects"].push_back(
        {{"name", "LeadHand"},
         {"active", false},
         {"components", {{{"type", "HintHand"}}}},
         {"children",
          {{{"name", "Hand"}}, {{"name", "ClickHint"}, {"components", {{{"type", "ParticleSystem"}}}}}}}});
    const std::string list = "SelectRoom/FloorList/Content/";
    data["objects"].push_back({{"name", "BeginnerLead"},
                               {"components",
                                {{{"type", "BeginnerLead"},
                                  {"floorItems", {list + "Floor1", list + "Floor2", list + "Floor3"}},
                                  {"scrollRect", "SelectRoom/FloorList"},
                                  {"content", "SelectRoom/FloorList/Content"},
                                  {"hintHand", "LeadHand"},
                                  {"backBtn", kUi + "/Back_Btn"},
                                  {"furnitureLeadMask", kUi + "/LeadMask"},
                                  {"furnitureLeadMask2", kUi + "/LeadMask2"},
                                  {"furnitureLeadMaskColl", kUi + "/LeadMaskColl"}}}}});
}

// The callback captures edit by reference, so it is usable only while this constructor runs. An
// empty edit is skipped.
TutorialWorld::TutorialWorld(std::filesystem::path dataDir, const std::function<void(json&)>& edit)
    : world_(std::make_unique<furnituretest::FurnitureWorld>(std::move(dataDir), [&](json& data) {
          addTutorial(data);
          if (edit) edit(data);
      })) {}

tt::SR_FloorItem* TutorialWorld::floor(int level) const {
    eng::GameObject* object = find("SelectRoom/FloorList/Content/Floor" + std::to_string(level));
    return object ? object->getComponent<tt::SR_FloorItem>() : nullptr;
}

float TutorialWorld::listY() const {
    return find("SelectRoom/FloorList/Content")->getComponent<eng::RectTransform>()->anchoredPosition().y;
}

tt::BanshiItem_Furniture* TutorialWorld::leadItem() const {
    return tt::Banshi_Furniture::Instance()->FindItem(tt::furnitureType::bedroom_ins_01);
}

// The step between down and up gives the world a frame with the finger held, and the last one lets
// the release take effect before the caller looks.
void TutorialWorld::tap(eng::Vector3 at) {
    world_->fingerDown(0, at);
    step();
    world_->fingerUp(0);
    step();
}

void TutorialWorld::throughLobby() {
    world_->goIn(tt::SceneNameType::SelectRoom);
    // The switch ends 3 s after the call; the list waits 2 s, scrolls 5 s, the hand 0.5 s later.
    seconds(2.0 + 5.0 + 0.5 + 0.1);
}

// Calls the button's own method without a tap, so it does not depend on where the list has
// scrolled.
void TutorialWorld::intoFloor1() {
    floor(1)->GetInRoom();
    step(furnituretest::FurnitureWorld::kSwitchFrames);
}

// Writes under the key and file name that the game's own constants give, so a world made later on
// the same folder reads this record.
void TutorialWorld::storeTutorialDone(const std::filesystem::path& dir) {
    eng::SettingsStore(dir / eng::SettingsStore::kFileName)
        .set(tt::SaveReadInfo::kDataKey,
             R"({"dataVersion": 1, "firstInGame": false, "GetInRoom": 1, "beginnerLead": false})");
}

}  // namespace tutorialtest
