/*
 * Builds the "Main" scene as JSON, loads it into a fresh engine world with its own data folder,
 * and lets tests act on it by button clicks and one scripted finger. The constructor fixes the
 * order: data folder, scripted input, scene edits, load, a short settling run, then the camera
 * reset that the screen coordinates rely on. Lookups go by object path, so the names in the scene
 * data and the paths in the accessors must change together. Touch calls each advance a frame,
 * while clicks do not.
 */
#include "PaintWorld.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/services/DataPaths.h"
#include "engine/ui/Button.h"
#include "support/FreshDir.h"
#include "support/InputFixtures.h"

namespace painttest {

namespace {
// Initialising this variable registers the environment before the tests run. GoogleTest takes
// ownership of the pointer, so it must not be deleted here.
[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new inputtest::InputEnvironment);

using nlohmann::json;

// The size is a whole number of texture pixels, used as a radius. At y -1.4 the button lies clear
// below the board, whose lower edge is at about -0.69.
json brushObject(const std::string& name, float x, int size, json colour) {
    return {{"name", name},
            {"position", {x, -1.4, 0}},
            {"components",
             {{{"type", "RectTransform"}, {"sizeDelta", {0.5, 0.5}}},
              {{"type", "Button"}},
              {{"type", "Brush"}, {"myPainter", "Floor5/Easel"}, {"brushSize", size}, {"color", colour}}}}};
}

// Unlike a brush, a chalk takes its width as a fraction of a world unit. At y -2 the button sits
// below the chalkboard's lower edge at -1.5.
json chalkObject(const std::string& name, float x, float width, json colour) {
    return {{"name", name},
            {"position", {x, -2, 0}},
            {"components",
             {{{"type", "RectTransform"}, {"sizeDelta", {0.5, 0.5}}},
              {{"type", "Button"}},
              {{"type", "Brush_Line"},
               {"myPainter", "Floor5/Chalkboard"},
               {"brushSize", width},
               {"color", colour}}}}};
}
}  // namespace

json PaintWorld::mainScene() {
    json objects = json::array();
    objects.push_back({{"name", "Main Camera"},
                       {"tag", "MainCamera"},
                       {"position", {0, 0, -10}},
                       {"components", {{{"type", "Camera"}, {"orthographicSize", 5}}}}});
    objects.push_back(
        {{"name", "ReferenceCamera"},
         {"position", {0, 0, -10}},
         {"components", {{{"type", "Camera"}, {"orthographicSize", 5}, {"depth", -1}, {"cullingMask", 0}}}}});
    objects.push_back(
        {{"name", "Global"},
         {"components",
          {{{"type", "MyGlobal"}, {"sceneObj", {"Floor5"}}, {"referenceCamera", "ReferenceCamera"}},
           {{"type", "TouchFrame"}},
           {{"type", "MoveCam"}}}}});
    // Rect and collider sizes below are in pixels, and this scale brings them to world units: 200
    // pixels become about 2.78 units.
    const float px = 1.0f / kPixelsPerUnit;
    // StampTest shrinks this board by position: it expects RectTransform as the first component
    // here and on "Tex", and "Tex" as the first child. Keep that order.
    json board = {
        {"name", "Board"},
        {"scale", {px, px, 1}},
        {"components",
         {{{"type", "RectTransform"}, {"sizeDelta", {kBoardW, kBoardH}}},
          {{"type", "Canvas"}, {"renderMode", "WorldSpace"}},
          {{"type", "BoxCollider"}, {"size", {kBoardW, kBoardH, 1}}},
          {{"type", "Paint"}, {"uiTex", "Floor5/Easel/Board/Tex"}}}},
        {"children",
         {{{"name", "Tex"},
           {"components",
            {{{"type", "RectTransform"}, {"sizeDelta", {kBoardW, kBoardH}}}, {{"type", "RawImage"}}}}}}}};
    // The board must stay the first child, since StampTest takes it by index. The eraser is a
    // brush whose colour has alpha 0; that is what the stroke tests check it by.
    json easel = {{"name", "Easel"},
                  {"components", {{{"type", "MyPainter"}}}},
                  {"children",
                   {board, brushObject("Red", -1, 3, {1, 0, 0, 1}), brushObject("Blue", 0, 20, {0, 0, 1, 1}),
                    brushObject("Eraser", 1, 3, {1, 1, 1, 0})}}};
    // The wipe is wired through scene data: the button names its target object, component and
    // method as strings, so renaming any of them must be matched here.
    json sponge = {{"name", "Sponge"},
                   {"position", {7, -2, 0}},
                   {"components",
                    {{{"type", "RectTransform"}, {"sizeDelta", {0.5, 0.5}}},
                     {{"type", "Button"},
                      {"onClick",
                       {{{"target", "Floor5/Chalkboard/Board"},
                         {"component", "Paint_LineRenderer"},
                         {"method", "CleanAllLine"}}}}}}}};
    // The collider spans x 3.5 to 7.5 and y -1.5 to 1.5, the limits the line tests aim inside and
    // outside of.
    json chalkboard = {
        {"name", "Chalkboard"},
        {"components", {{{"type", "MyPaint_Line"}}}},
        {"children",
         {{{"name", "Board"},
           {"position", {5.5, 0, 0}},
           {"components",
            {{{"type", "BoxCollider"}, {"size", {4, 3, 1}}},
             {{"type", "SpriteRenderer"}, {"sprite", "Sprites/Floor5/Chalkboard"}, {"sortingOrder", -60}},
             {{"type", "Paint_LineRenderer"}}}}},
          chalkObject("White", 4, 0.1f, {1, 1, 1, 1}),
          chalkObject("Pink", 5, 0.2f, {1, 0.5, 0.7, 1}),
          sponge}}};
    objects.push_back(
        {{"name", "Floor5"},
         {"children",
          {{{"name", "Left"}, {"position", {-20, 0, 0}}},
           {{"name", "Right"}, {"position", {20, 0, 0}}},
           {{"name", "CamPath"},
            {"children",
             {{{"name", "P0"}, {"position", {-20, 0, 0}}}, {{"name", "P1"}, {"position", {20, 0, 0}}}}}},
           easel,
           chalkboard}}});
    return {{"objects", objects}};
}

// The edit gets the complete scene by reference and runs before loading, so its changes are what
// the world loads. An empty function leaves the scene as built.
PaintWorld::PaintWorld(const std::function<void(nlohmann::json&)>& edit)
    : dir_(testsupport::freshDir("tt-props-painting").string()), world_(kStep) {
    eng::DataPaths::setDataDir(dir_);
    input_ = &world_.engine().service<eng::Input>().scripted();
    // Rendering is off by default; a test that reads the screen has to switch it on.
    world_.engine().service<eng::RenderSystem>().setAutoRender(false);
    json data = mainScene();
    if (edit) edit(data);
    world_.loadScene("Main", data);
    // 0.2 seconds is ten steps of 1/50, enough frames for the entry pan to act before the camera
    // is put back.
    world_.stepSeconds(0.2);
    // The pan puts the camera half a screen inside "Left" on entry; the tests aim from the origin.
    if (eng::GameObject* cam = find("Main Camera")) cam->transform()->setPosition({0, 0, -10});
}

// The error_code form keeps a failed delete from throwing, which would end the program when
// leaving a destructor.
PaintWorld::~PaintWorld() {
    eng::DataPaths::setDataDir({});
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
}

// Null when the object or its component is absent, for instance after an edit; tests assert on it
// before use.
tt::Paint* PaintWorld::paint() const {
    eng::GameObject* o = find("Floor5/Easel/Board");
    return o ? o->getComponent<tt::Paint>() : nullptr;
}

tt::Paint_LineRenderer* PaintWorld::lines() const {
    eng::GameObject* o = find("Floor5/Chalkboard/Board");
    return o ? o->getComponent<tt::Paint_LineRenderer>() : nullptr;
}

tt::Brush* PaintWorld::brush(const std::string& name) const {
    eng::GameObject* o = find("Floor5/Easel/" + name);
    return o ? o->getComponent<tt::Brush>() : nullptr;
}

tt::Brush_Line* PaintWorld::chalk(const std::string& name) const {
    eng::GameObject* o = find("Floor5/Chalkboard/" + name);
    return o ? o->getComponent<tt::Brush_Line>() : nullptr;
}

// Invokes the button's handlers directly, with no touch and no frame, so a test can click while
// finger 0 is still down. A failed assert only returns from this function; the calling test
// records the failure and goes on.
void PaintWorld::click(const std::string& buttonPath) {
    eng::GameObject* o = find(buttonPath);
    ASSERT_TRUE(o) << buttonPath;
    auto* button = o->getComponent<eng::Button>();
    ASSERT_TRUE(button) << buttonPath;
    button->onClick.invoke();
}

void PaintWorld::down(eng::Vector2 screen) {
    input_->touchDown(0, screen);
    step();
}

// The finger jumps to the new point in a single frame, so whatever lies between the two positions
// is for the board to fill in.
void PaintWorld::move(eng::Vector2 screen) {
    input_->touchMove(0, screen);
    step();
}

void PaintWorld::up() {
    input_->touchUp(0);
    step();
}

}  // namespace painttest
