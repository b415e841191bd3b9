/*
 * Builds a small "Main" scene as JSON, runs it in the engine's test world and gives tests the
 * means to touch it and measure it. The constructor first sets the screen, data folder, language
 * and audio output, then lets the test edit the JSON, loads it and runs one second so that the
 * scene's start is over. After that a test drives it with goIn, tap or tapAt, which advance frames
 * themselves, and reads the result through alpha, darkness and the recorded sounds. The destructor
 * takes back the language and data folder and deletes the folder.
 */
#include "DayNightWorld.h"

#include <memory>

#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/services/DataPaths.h"
#include "engine/services/PlatformInfo.h"
#include "engine/ui/Graphic.h"
#include "game/framework/shell/DontDestory.h"
#include "game/framework/shell/MyGlobalLight.h"
#include "support/FreshDir.h"

namespace daynighttest {

namespace {

using nlohmann::json;

// Stands in for a sound device: it plays nothing and writes the names of started effects into a
// list owned by the world.
class RecordingOutput final : public eng::AudioOutput {
public:
    explicit RecordingOutput(std::vector<std::string>& names) : names_(names) {}
    // Music is left out of the list, so tests can compare it with the exact effects they expect. A
    // start without a clip is recorded as "?" and still counts. Music and effects draw from the
    // same rising numbers, so no two starts share one.
    int start(const std::shared_ptr<eng::AudioClip>& clip, bool, float, double, bool music) override {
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

// The braces matter: the innermost pair is a key and value, the next makes the component object,
// and the outer one makes the array. With one level fewer, "components" would be an object instead
// of a list.
json sprite(const std::string& name, json position = {0, 0, 5}) {
    return {{"name", name}, {"position", position}, {"components", {{{"type", "SpriteRenderer"}}}}};
}

json bounds() {
    // The view's half width is 5 * 1280 / 720 = 8.89, so the room is barely wider than the screen
    // and the camera has almost no way to go.
    constexpr float kEdge = 8.9f;
    return json::array({{{"name", "Left"}, {"position", {-kEdge, 0, 0}}},
                        {{"name", "Right"}, {"position", {kEdge, -3, 0}}}});
}

// Neither the room nor its Sky has a position, so the sun's local (3, 3) is also its world
// position, which the touch tests rely on.
json floor1() {
    json children = bounds();
    children.push_back(sprite("Bg"));
    // At z 4.9 the night picture is a little nearer to the camera at z -10 than the day picture at
    // 5.
    children.push_back(sprite("Bg_Night", {0, 0, 4.9}));
    children.push_back({{"name", "Clouds"}});
    children.push_back({{"name", "Stars"}});
    children.push_back({{"name", "Wall"},
                        {"position", {-4, -1, 0}},
                        {"components", {{{"type", "BoxCollider2D"}, {"size", {4, 6}}}}}});
    children.push_back(
        {{"name", "Sky"},
         {"children",
          {{{"name", "Sun"},
            {"position", {3, 3, 0}},
            {"components",
             {{{"type", "CircleCollider2D"}, {"radius", 0.8}},
              {{"type", "Sun_Btn"}, {"wallcoll2D", "Floor1/Wall"}, {"clickPlaySound", false}}}},
            {"children", {sprite("SunPic", {0, 0, 0}), sprite("MoonPic", {0, 0, 0})}}}}}});
    // Keep ChangeWeather first and SceneWeather second: tests edit them by index.
    return {{"name", "Floor1"},
            {"children", children},
            {"components",
             {{{"type", "ChangeWeather"},
               {"day", {"Floor1/Bg"}},
               {"night", {"Floor1/Bg_Night"}},
               {"day_Objs", {"Floor1/Clouds"}},
               {"night_Objs", {"Floor1/Stars"}},
               {"sun_Spr", "Floor1/Sky/Sun/SunPic"},
               {"moon_Spr", "Floor1/Sky/Sun/MoonPic"},
               {"sun_Tf", "Floor1/Sky/Sun"}},
              {{"type", "SceneWeather"}, {"sky_Obj", "Sky1"}}}}};
}

// Starts inactive and has no Clouds, Stars or Sky, so checks on it must leave the body out.
// ChangeWeather sits on the Switch beside the button, with haveSunMoon off because there is no
// body to move.
json floor2() {
    json children = bounds();
    children.push_back(sprite("Bg"));
    children.push_back(sprite("Bg_Night", {0, 0, 4.9}));
    children.push_back({{"name", "Switch"},
                        {"position", {5, 0, 0}},
                        {"components",
                         {{{"type", "BoxCollider"}, {"size", {1, 1, 1}}},
                          {{"type", "MyCollButton"}, {"clickPlaySound", false}},
                          {{"type", "ChangeWeather"},
                           {"haveSunMoon", false},
                           {"day", {"Floor2/Bg"}},
                           {"night", {"Floor2/Bg_Night"}}}}}});
    return {{"name", "Floor2"},
            {"active", false},
            {"children", children},
            {"components", {{{"type", "SceneWeather"}, {"sky_Obj", "Sky2"}}}}};
}

}  // namespace

// Looks through root objects only, not their children. It returns a reference, so edits land in
// the scene itself. An unknown name fails the test but hands back a shared dummy, which lets the
// caller's edit run on without touching the scene.
json& DayNightWorld::object(json& scene, const std::string& name) {
    for (json& o : scene["objects"])
        if (o.value("name", "") == name) return o;
    ADD_FAILURE() << "no object " << name;
    static json none;
    return none;
}

// DarkMask's alpha of 0.1 is the darkness that tests expect at the start.
json DayNightWorld::scene() {
    json objects = json::array();
    objects.push_back({{"name", "Main Camera"},
                       {"tag", "MainCamera"},
                       {"position", {0, 0, -10}},
                       {"components", {{{"type", "Camera"}, {"orthographicSize", 5}}}},
                       {"children",
                        {{{"name", "LoadingMask"},
                          {"active", false},
                          {"position", {0, 0, 1}},
                          {"components", {{{"type", "BoxCollider"}, {"size", {40, 20, 1}}}}}},
                         {{"name", "ColliderMask"}, {"active", false}},
                         {{"name", "DarkMask"},
                          {"components",
                           {{{"type", "Image"}, {"color", {0, 0, 0, 0.1}}, {"raycastTarget", false}},
                            {{"type", "MyGlobalLight"}}}}}}}});
    // sceneObj names root objects that are added further down, so renaming a room there means
    // renaming it here too.
    objects.push_back({{"name", "Global"},
                       {"components",
                        {{{"type", "MyGlobal"}, {"sceneObj", {"Loading", "SelectRoom", "Floor1", "Floor2"}}},
                         {{"type", "TouchFrame"}}}}});
    objects.push_back(
        {{"name", "Loading"},
         {"active", false},
         {"components",
          {{{"type", "Loading"}, {"cpObj", "Loading/Cp"}, {"normalLoadObj", "Loading/Normal"}}}},
         {"children", {{{"name", "Cp"}}, {{"name", "Normal"}}}}});
    objects.push_back({{"name", "SelectRoom"}, {"active", false}, {"children", bounds()}});
    objects.push_back(floor1());
    objects.push_back(floor2());
    // Both skies start hidden; finding Sky1 active after loading therefore shows that its room
    // turned it on.
    objects.push_back({{"name", "Sky1"}, {"active", false}});
    objects.push_back({{"name", "Sky2"}, {"active", false}});
    objects.push_back({{"name", "DontDestory"}, {"components", {{{"type", "DontDestory"}}}}});
    return {{"objects", objects}};
}

// The settings come before loadScene, so that the components wake up to the English language, the
// fresh folder and the recorder. The remembered language is dropped after the override, or an
// earlier test's language could stay in use.
DayNightWorld::DayNightWorld(const std::function<void(json&)>& edit)
    : dir_(testsupport::freshDir("tt-daynight")), world_(kStep) {
    eng::Screen::setSize(1280, 720);
    eng::DataPaths::setDataDir(dir_);
    eng::PlatformInfo::setLanguageOverride(eng::SystemLanguage::English);
    tt::DontDestory::ForgetLanguage();
    eng::Audio::get().setOutput(std::make_unique<RecordingOutput>(sounds));
    json data = scene();
    // The default edit is an empty std::function, and calling that would throw.
    if (edit) edit(data);
    world_.loadScene("Main", data);
    world_.stepSeconds(1.0);  // through the start of "Main": LoadSceneDone and CloseLoading
    // Drops sounds from the scene's start, so each test counts from zero.
    sounds.clear();
}

// These settings outlive the world, so they are put back for the next test. Deleting with an error
// code keeps a failed delete from throwing out of the destructor.
DayNightWorld::~DayNightWorld() {
    eng::PlatformInfo::setLanguageOverride(std::nullopt);
    tt::DontDestory::ForgetLanguage();
    eng::DataPaths::setDataDir({});
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
}

// Runs 150 frames of 0.02 s, so 3 s of game time have passed on return.
void DayNightWorld::goIn(tt::SceneNameType scene) {
    tt::DontDestory::Instance()->LoadSceneFakeAsync(scene, true);
    step(kSwitchFrames);
}

// Uses up two frames, 0.04 s, which timed tests have to count in.
void DayNightWorld::tapAt(eng::Vector2 screen) {
    eng::ScriptedInput& in = world_.engine().service<eng::Input>().scripted();
    in.touchDown(0, screen);
    step();
    in.touchUp(0, screen);
    step();
}

// Returns false, with no touch and no frame run, when the object has no point on the screen. True
// means only that the finger went down and up, not that anything reacted.
bool DayNightWorld::tap(const std::string& path) {
    const auto point = eng::InputScript::screenPointOf(world_.engine(), path);
    if (!point) return false;
    tapAt(*point);
    return true;
}

// Holds for the camera's present position, so ask again after it moves. At 720 / 10 = 72 pixels a
// unit, world (3, 3) lies 216 pixels from the centre on each axis.
eng::Vector2 DayNightWorld::screenOf(eng::Vector3 world) const {
    const eng::Vector3 s = eng::Camera::main()->worldToScreenPoint(world);
    return {s.x, s.y};
}

// -1 lies outside the range of an alpha, so a wrong path fails a comparison with 0 or 1 instead of
// crashing.
float DayNightWorld::alpha(const std::string& path) const {
    auto* r = get<eng::SpriteRenderer>(path);
    return r ? r->color().a : -1.0f;
}

// Reads the light's endFade, not the mask image's colour, so it doesn't tell what is drawn at this
// moment.
float DayNightWorld::darkness() const {
    return tt::MyGlobalLight::Instance()->endFade;
}

}  // namespace daynighttest
