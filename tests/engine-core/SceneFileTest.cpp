// Scene and template files: building, references, template overrides, event wiring, and broken
// files failing whole with a message naming the file and the object path.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneFiles.h"
#include "engine/assets/SerialEvent.h"
#include "engine/assets/Template.h"
#include "engine/assets/TextAsset.h"
#include "engine/testing/TestWorld.h"

using namespace eng;

namespace {

enum class Mood { Happy, Sleepy };

}  // namespace

template <>
struct eng::EnumNames<Mood> {
    static constexpr std::array<EnumName<Mood>, 2> table{{{Mood::Happy, "Happy"}, {Mood::Sleepy, "Sleepy"}}};
};

namespace {

class Lamp : public Behaviour {
public:
    float delay = 0;
    bool lit = false;
    std::string label;
    Mood mood = Mood::Happy;
    Vector3 offset{0};
    Color tint = Color::white;
    Handle<GameObject> bulb;
    Handle<Lamp> partner;
    std::map<Mood, int> counts;
    SerialEvent<int> onToggle;
    int toggles = 0;
    int lastArg = 0;
    int awakeCount = 0;

    void awake() override { ++awakeCount; }
    void toggle() { ++toggles; }
    void setArg(int v) { lastArg = v; }

    static void reflect(FieldTable<Lamp>& t) {
        t.field("delay", &Lamp::delay)
            .field("lit", &Lamp::lit)
            .field("label", &Lamp::label)
            .field("mood", &Lamp::mood)
            .field("offset", &Lamp::offset)
            .field("tint", &Lamp::tint)
            .field("bulb", &Lamp::bulb)
            .field("partner", &Lamp::partner)
            .field("counts", &Lamp::counts)
            .field("onToggle", &Lamp::onToggle);
    }
};
const auto lampRegistration = ComponentRegistration<Lamp>("SceneTestLamp")
                                  .method("toggle", &Lamp::toggle)
                                  .method("setArg", &Lamp::setArg);

// Writes a small content folder for one test and points the resource loader at it.
class ContentFolder {
public:
    ContentFolder()
        : root_(std::filesystem::temp_directory_path() / ("toytower-content-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(root_ / "scenes");
        std::filesystem::create_directories(root_ / "Resources" / "Props");
        previous_ = Resources::contentRoot();
        Resources::setContentRoot(root_);
    }
    ~ContentFolder() {
        Resources::setContentRoot(previous_);
        std::filesystem::remove_all(root_);
    }
    void write(const std::string& relative, const std::string& text) {
        std::ofstream(root_ / relative) << text;
    }

private:
    std::filesystem::path root_;
    std::filesystem::path previous_;
};

const char* kGoodScene = R"({
  "objects": [
    { "name": "Room", "position": [1, 2, 3], "children": [
        { "name": "Lamp", "components": [
            { "type": "SceneTestLamp", "delay": 0.5, "lit": true, "label": "灯", "mood": "Sleepy",
              "offset": {"x": 1, "y": 2}, "tint": "#FF000080", "bulb": "Room/Lamp/Bulb",
              "partner": "Room/Other", "counts": {"Happy": 2, "Sleepy": 3},
              "onToggle": [ { "target": "Room/Other", "component": "SceneTestLamp", "method": "setArg" } ] } ],
          "children": [ { "name": "Bulb", "active": false } ] },
        { "name": "Other", "components": [ { "type": "SceneTestLamp" } ] }
    ] }
  ]
})";

}  // namespace

TEST(SceneFiles, BuildsObjectsFieldsAndReferences) {
    ContentFolder content;
    content.write("scenes/Good.scene.json", kGoodScene);
    TestWorld world;
    ASSERT_NE(world.engine().scenes().loadSceneNow("Good"), nullptr);
    GameObject* lampObject = world.find("Room/Lamp");
    ASSERT_NE(lampObject, nullptr);
    auto* lamp = lampObject->getComponent<Lamp>();
    ASSERT_NE(lamp, nullptr);
    EXPECT_FLOAT_EQ(lamp->delay, 0.5f);
    EXPECT_TRUE(lamp->lit);
    EXPECT_EQ(lamp->label, "灯");
    EXPECT_EQ(lamp->mood, Mood::Sleepy);
    EXPECT_EQ(lamp->offset, Vector3(1, 2, 0));
    EXPECT_NEAR(lamp->tint.a, 128 / 255.0f, 1e-3);
    EXPECT_EQ(lamp->bulb.get(), world.find("Room/Lamp/Bulb"));
    EXPECT_FALSE(lamp->bulb->activeSelf());
    ASSERT_TRUE(lamp->partner);
    EXPECT_EQ(lamp->partner->gameObject()->name(), "Other");
    EXPECT_EQ(lamp->counts.at(Mood::Sleepy), 3);
    EXPECT_EQ(lamp->awakeCount, 1);
    lamp->onToggle.invoke(42);
    EXPECT_EQ(lamp->partner->lastArg, 42) << "a listener wired in scene data receives the event's argument";
}

TEST(SceneFiles, BrokenFilesFailWholeNamingTheFileAndObjectPath) {
    struct Case {
        const char* what;
        const char* scene;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"unknown component type",
         R"({"objects":[{"name":"Room","children":[{"name":"Bed","components":[{"type":"NoSuchThing"}]}]}]})",
         "Room/Bed: unknown component type 'NoSuchThing'"},
        {"unknown field",
         R"({"objects":[{"name":"Room","children":[{"name":"Lamp","components":[{"type":"SceneTestLamp","brightness":3}]}]}]})",
         "Room/Lamp: unknown field 'brightness'"},
        {"bad reference",
         R"({"objects":[{"name":"Room","components":[{"type":"SceneTestLamp","bulb":"Room/Missing"}]}]})",
         "Room: bad reference 'Room/Missing'"},
        {"wrong field type",
         R"({"objects":[{"name":"Room","components":[{"type":"SceneTestLamp","delay":"soon"}]}]})",
         "Room: expected a number"},
        {"enum member that does not exist",
         R"({"objects":[{"name":"Room","components":[{"type":"SceneTestLamp","mood":"Grumpy"}]}]})",
         "'Grumpy' is not a member"},
        {"missing template", R"({"objects":[{"name":"Room","template":"Props/Nope"}]})",
         "missing template 'Props/Nope'"},
        {"not JSON", "{ objects: [", "bad JSON"},
    };
    ContentFolder content;
    for (const auto& c : cases) {
        content.write("scenes/Broken.scene.json", c.scene);
        TestWorld world;
        LogCapture log;
        EXPECT_EQ(world.engine().scenes().loadSceneNow("Broken"), nullptr) << c.what;
        EXPECT_TRUE(log.contains("Broken.scene.json")) << c.what;
        EXPECT_TRUE(log.contains(c.expected)) << c.what << "\n"
                                              << (log.lines().empty() ? "" : log.lines().back());
        EXPECT_EQ(world.find("Room"), nullptr) << c.what << ": nothing half-made stays";
    }
}

TEST(SceneFiles, TemplateInstancesApplyTheirOverridesAndInstantiateNamesClones) {
    ContentFolder content;
    content.write("Resources/Props/Lamp.prefab.json", R"({
      "name": "Lamp", "components": [ { "type": "SceneTestLamp", "delay": 1, "bulb": "Bulb" } ],
      "children": [ { "name": "Bulb" } ] })");
    content.write("scenes/Room.scene.json", R"({ "objects": [
      { "template": "Props/Lamp", "name": "Lamp2", "position": [5, 0, 0],
        "overrides": [ { "path": "", "component": "SceneTestLamp", "fields": { "delay": 9 } },
                       { "path": "Bulb", "active": false } ],
        "components": [ { "type": "SceneTestLamp", "label": "added", "bulb": "Lamp2/Extra" } ],
        "children": [ { "name": "Extra" } ] } ] })");
    TestWorld world;
    ASSERT_NE(world.engine().scenes().loadSceneNow("Room"), nullptr);
    GameObject* lamp2 = world.find("Lamp2");
    ASSERT_NE(lamp2, nullptr);
    auto* lamp = lamp2->getComponent<Lamp>();
    EXPECT_FLOAT_EQ(lamp->delay, 9);
    EXPECT_EQ(lamp->bulb.get(), world.find("Lamp2/Bulb"))
        << "references inside a template are relative to its root";
    EXPECT_FALSE(lamp->bulb->activeSelf());
    EXPECT_EQ(lamp2->transform()->position().x, 5);
    // An instance adds components and children of its own; their references use the file's paths.
    ASSERT_NE(world.find("Lamp2/Extra"), nullptr);
    const auto lamps = lamp2->getComponents<Lamp>();
    ASSERT_EQ(lamps.size(), 2u);
    EXPECT_EQ(lamps[1]->label, "added");
    EXPECT_EQ(lamps[1]->bulb.get(), world.find("Lamp2/Extra"));

    auto source = Resources::load<Template>("Props/Lamp");
    ASSERT_NE(source, nullptr);
    GameObject* copy = instantiate(*source);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Lamp(Clone)");
    EXPECT_EQ(copy->getComponent<Lamp>()->awakeCount, 1)
        << "the copy's lifecycle ran before instantiate returned";
}

TEST(SceneFiles, ATemplateThatContainsItselfFailsInsteadOfRecursingForever) {
    ContentFolder content;
    content.write("Resources/Props/Loop.prefab.json",
                  R"({ "name": "Loop", "children": [ { "template": "Props/Loop" } ] })");
    TestWorld world;
    LogCapture log;
    auto source = Resources::load<Template>("Props/Loop");
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(instantiate(*source), nullptr);
    EXPECT_TRUE(log.contains("nest too deep"));
}

TEST(Resources, LoadByPathWithoutExtensionCachesAndRefusesEscapingPaths) {
    ContentFolder content;
    content.write("Resources/Props/note.txt", "hello");
    content.write("Resources/Props/zeta.txt", "z");
    TestWorld world;
    auto a = Resources::load<TextAsset>("Props/note");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->text(), "hello");
    EXPECT_EQ(a->name(), "note");
    EXPECT_EQ(a, Resources::load<TextAsset>("Props/note"));
    EXPECT_EQ(Resources::loadAll<TextAsset>("Props").size(), 2u);
    LogCapture log;
    EXPECT_EQ(Resources::load<TextAsset>("../scenes/x"), nullptr);
    EXPECT_EQ(Resources::load<TextAsset>("Props/missing"), nullptr);
}
