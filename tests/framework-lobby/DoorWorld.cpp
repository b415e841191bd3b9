/*
 * Builds a game world for door tests, drives it frame by frame and records what it does. Scene
 * data starts as JSON from smallMain, passes through the caller's edit, and is loaded only after
 * each object's "doors" have been moved into its "children". From then on goIn and tap advance the
 * world themselves, so a test reads its results straight after the call. Sounds arrive through a
 * recording audio output and scene switches through an event subscription, both writing into
 * members of the DoorWorld. The app setup touches process-wide services, which the destructor
 * resets for the next test.
 */
#include "DoorWorld.h"

#include <unistd.h>

#include <fstream>
#include <memory>

#include <gtest/gtest.h>

#include "AppSetup.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Screen.h"
#include "engine/services/DataPaths.h"
#include "engine/services/PlatformInfo.h"
#include "game/framework/core/MyEvent.h"
#include "game/framework/shell/DontDestory.h"
#include "game/promo/ads/AdvertService.h"
#include "support/FreshDir.h"
#include "support/SmallMainParts.h"

namespace doortest {

namespace {

using nlohmann::json;

// Makes no sound and remembers the name of every sound effect started.
class RecordingOutput final : public eng::AudioOutput {
public:
    explicit RecordingOutput(std::vector<std::string>& names) : names_(names) {}
    // Handles count up from 1 and are not reused. Music gets one too but leaves no name, and an
    // effect without a clip is noted as "?" so that it still shows up in a test's list.
    int start(const std::shared_ptr<eng::AudioClip>& clip, bool, float, double, bool music) override {
        if (!music) names_.push_back(clip ? clip->name() : std::string("?"));
        return next_++;
    }
    void stop(int) override {}
    void setPaused(int, bool) override {}
    void setVolume(int, float) override {}
    bool audible() const override { return false; }

private:
    // Refers to the owning DoorWorld's `sounds`, so a test that clears that list also clears what
    // is recorded here.
    std::vector<std::string>& names_;
    int next_ = 1;
};

std::filesystem::path freshDir() {
    return testsupport::freshDir("tt-doors");
}

// A room as wide as the screen (at size 5 the view is 17.8 units wide), so the camera stands at
// x 0 in it.
json room(const std::string& name, bool active, json doors) {
    // Half the view width: 5 * 1280 / 720 is about 8.89, so the edges at -8.9 and 8.9 span 17.8
    // units.
    constexpr float kEdge = 8.9f;
    return {{"name", name},
            {"active", active},
            {"children", json::array({{{"name", "Left"}, {"position", {-kEdge, 0, 0}}},
                                      {{"name", "Right"}, {"position", {kEdge, -3, 0}}},
                                      {{"name", "CamPath"},
                                       {"children",
                                        {{{"name", "P0"}, {"position", {-kEdge, 0, 0}}},
                                         {{"name", "P1"}, {"position", {kEdge, 0, 0}}}}}}})},
            {"doors", doors}};
}

// The empty path aims the override at the door object itself. Tests change the target or add
// fields through overrides[0]["fields"], so the DoorType entry has to stay first.
json leadsTo(const std::string& scene) {
    return json::array(
        {{{"path", ""}, {"component", "DoorType"}, {"fields", {{"nextSceneNameType", scene}}}}});
}

}  // namespace

json DoorWorld::door(const std::string& templ, const std::string& name, float x, json overrides) {
    json d = {{"template", "Prefabs/Doors/" + templ}, {"name", name}, {"position", {x, -3, 0}}};
    // Without overrides the key is left out entirely; a test may still assign it later, as the
    // back door test does.
    if (!overrides.empty()) d["overrides"] = std::move(overrides);
    return d;
}

// The reference points into `scene`, so writing through it edits the data to be loaded.
json& DoorWorld::floor(json& scene, const std::string& name) {
    for (json& o : scene["objects"])
        if (o.value("name", "") == name) return o;
    ADD_FAILURE() << "no object " << name;
    // An unknown name fails the test but does not stop it, so the caller still needs something to
    // write to; such edits never reach the scene.
    static json none;
    return none;
}

json DoorWorld::smallMain() {
    json objects = json::array();
    json backButton = {{"name", "Back_Btn"},
                       {"position", {-7.8, 4.2, 1}},
                       {"components",
                        {{{"type", "RectTransform"}, {"sizeDelta", {1.4, 1.4}}},
                         {{"type", "Canvas"}, {"renderMode", "WorldSpace"}, {"sortingOrder", 950}},
                         {{"type", "Image"}},
                         {{"type", "Button"}},
                         {{"type", "Back_Btn"}}}}};
    objects.push_back(testsupport::mainCamera(
        {{"name", "MyUI"}, {"components", {{{"type", "MyUI"}}}}, {"children", {backButton}}}));
    objects.push_back(testsupport::sceneGlobals({"Loading", "SelectRoom", "Floor1", "Floor2", "Floor3"}));
    objects.push_back(testsupport::loadingOverlay());
    objects.push_back(room("SelectRoom", true, json::array()));
    // Tests pick doors by index, for example doors[1] for this floor's RoomDoor and doors[0] for
    // Floor2's BackDoor, so the order within each list matters.
    objects.push_back(
        room("Floor1", false,
             {door("BackDoor", "BackDoor", -3), door("RoomDoor", "RoomDoor", 3, leadsTo("Floor2"))}));
    objects.push_back(room("Floor2", false,
                           {door("BackDoor", "BackDoor", -6), door("BackDoor_DB", "BackDoor_DB", -2),
                            door("RoomDoor_DB", "RoomDoor_DB", 3, leadsTo("Floor3"))}));
    objects.push_back(room("Floor3", false, {door("BackDoor", "BackDoor", -3)}));
    objects.push_back({{"name", "DontDestory"}, {"components", {{{"type", "DontDestory"}}}}});
    return {{"objects", objects}};
}

json DoorWorld::shippedMain() {
    std::ifstream in(std::string(TOYTOWER_CONTENT_DIR) + "/scenes/Main.scene.json");
    EXPECT_TRUE(in) << "the shipped Main scene";
    // Exceptions are off: malformed text gives a discarded value instead of throwing, and a file
    // that cannot be opened gives null.
    return in ? json::parse(in, nullptr, false) : json();
}

DoorWorld::DoorWorld(const std::function<void(json&)>& edit) : dir_(freshDir()), world_(kStep) {
    lobbytest::prepareApp(dir_);
    // Installed before the scene loads, so sounds started while loading also go to the recorder.
    eng::Audio::get().setOutput(std::make_unique<RecordingOutput>(sounds));

    json data = smallMain();
    // The edit may also replace the data as a whole, as the tests on the shipped scene do.
    if (edit) edit(data);
    // The doors are kept apart until here so that edits can reach them by floor; they become the
    // floors' children now.
    for (json& o : data["objects"])
        if (o.contains("doors")) {
            for (json& d : o["doors"]) o["children"].push_back(d);
            // Erased only after the loop, which is still reading from this array.
            o.erase("doors");
        }
    world_.loadScene("Main", data);
    // Subscribed after loading, so a switch announced during loadScene itself is not counted.
    subscriptions_ += tt::MyEvent::Instance()->startLoadingScene.subscribe([this] { ++switchesShown; });
    // Through the start of "Main": the first LoadSceneDone and CloseLoading.
    world_.stepSeconds(1.0);
    // Tests start with an empty sound list. The switch count is not reset, so compare it with a
    // value taken earlier.
    sounds.clear();
}

DoorWorld::~DoorWorld() {
    // The handler captures `this`, so it goes first, before the rest is taken down.
    subscriptions_.clear();
    eng::PlatformInfo::setLanguageOverride(std::nullopt);
    tt::DontDestory::ForgetLanguage();
    eng::DataPaths::setDataDir({});
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
}

void DoorWorld::goIn(tt::SceneNameType scene) {
    // With true the scene being left goes onto the back stack: going in to Floor1 and then Floor2
    // from the lobby leaves SelectRoom, Floor1.
    tt::DontDestory::Instance()->LoadSceneFakeAsync(scene, true);
    step(kSwitchFrames);
}

bool DoorWorld::tap(const std::string& path) {
    const auto point = eng::InputScript::screenPointOf(world_.engine(), path);
    // Nothing is touched and no frame passes when the path gives no screen point.
    if (!point) return false;
    tapAt(*point);
    return true;
}

void DoorWorld::tapAt(eng::Vector2 screen) {
    eng::ScriptedInput& in = world_.engine().service<eng::Input>().scripted();
    in.touchDown(0, screen);
    // The finger stays down for one whole frame before it lifts. A tap therefore takes two frames,
    // and two taps in a row 0.08 seconds.
    step();
    in.touchUp(0, screen);
    step();
}

std::vector<std::string> DoorWorld::soundsHeard() const {
    std::vector<std::string> out;
    for (const std::string& s : sounds)
        out.push_back(s.size() == 6 && s.rfind("click", 0) == 0 && s[5] >= '1' && s[5] <= '4' ? "click" : s);
    return out;
}

}  // namespace doortest
