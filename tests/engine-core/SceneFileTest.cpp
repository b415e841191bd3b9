// Scene and template files: building, references, template overrides, event wiring, broken
// objects left out with a line naming the file and the object path, and files that are no scene.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneFiles.h"
#include "engine/assets/SerialEvent.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateWriter.h"
#include "engine/assets/TextAsset.h"
#include "engine/testing/TestWorld.h"

using namespace eng;

namespace {

enum class Mood { Happy, Sleepy };

}  // namespace

// A specialisation can't be declared inside the unnamed namespace, so that namespace is closed
// above and reopened below. The table gives the text for each Mood, used in scene data both as a
// value ("mood") and as a map key ("counts").
template <>
struct eng::EnumNames<Mood> {
    static constexpr std::array<EnumName<Mood>, 2> table{{{Mood::Happy, "Happy"}, {Mood::Sleepy, "Sleepy"}}};
};

namespace {

// Carries a field of each kind the scene tests read: number, flag, text, enum, vector, colour,
// object and component references, an enum-keyed map and an event. The counters after onToggle are
// not in the field table; they record what was called on the component.
class Lamp : public Behaviour {
public:
    float delay = 0;
    bool lit = false;
    std::string label;
    Mood mood = Mood::Happy;
    Vector3 offset{0};
    Color tint = Color::white;
    Handle<GameObject> bulb;
    // Scene data gives this as the path of an object, such as "Room/Other", and it resolves to the
    // Lamp on that object rather than to the object itself.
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
// Methods are registered by name because an event entry in scene data names its listener as text,
// such as "method": "setArg".
const auto lampRegistration = ComponentRegistration<Lamp>("SceneTestLamp")
                                  .method("toggle", &Lamp::toggle)
                                  .method("setArg", &Lamp::setArg);

// Writes a small content folder for one test and points the resource loader at it.
class ContentFolder {
public:
    // The process id keeps test processes running side by side out of each other's folder. The
    // root in force is saved before it is replaced, so that the destructor can put it back.
    ContentFolder()
        : root_(std::filesystem::temp_directory_path() / ("toytower-content-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(root_ / "scenes");
        std::filesystem::create_directories(root_ / "Resources" / "Props");
        previous_ = Resources::contentRoot();
        Resources::setContentRoot(root_);
    }
    // The old root is restored before the folder is deleted, so the loader is not left pointing at
    // a path that is gone.
    ~ContentFolder() {
        Resources::setContentRoot(previous_);
        std::filesystem::remove_all(root_);
    }
    // An output stream doesn't create directories, so the path must lie in one the constructor
    // made: "scenes" or "Resources/Props". Writing the same path again replaces the contents,
    // which the looping tests rely on.
    void write(const std::string& relative, const std::string& text) {
        std::ofstream(root_ / relative) << text;
    }

private:
    std::filesystem::path root_;
    std::filesystem::path previous_;
};

// The lamp refers to "Room/Lamp/Bulb" and "Room/Other", both of which come later in the text, so
// references can be resolved only once the objects exist. "offset" leaves out z to show that a
// missing part keeps its default.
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
    // The scene is asked for by bare name; the folder and the ".scene.json" ending are supplied by
    // the loader.
    ASSERT_NE(world.engine().scenes().loadSceneNow("Good"), nullptr);
    GameObject* lampObject = world.find("Room/Lamp");
    ASSERT_NE(lampObject, nullptr);
    auto* lamp = lampObject->getComponent<Lamp>();
    ASSERT_NE(lamp, nullptr);
    EXPECT_FLOAT_EQ(lamp->delay, 0.5f);
    EXPECT_TRUE(lamp->lit);
    EXPECT_EQ(lamp->label, "灯");
    EXPECT_EQ(lamp->mood, Mood::Sleepy);
    // z was not in the data, so it stays at 0.
    EXPECT_EQ(lamp->offset, Vector3(1, 2, 0));
    // The last pair of "#FF000080" is the alpha: hex 80 is 128, and 128 / 255 is about 0.502.
    EXPECT_NEAR(lamp->tint.a, 128 / 255.0f, 1e-3);
    // world.find reaches the bulb even though the data marks it inactive.
    EXPECT_EQ(lamp->bulb.get(), world.find("Room/Lamp/Bulb"));
    EXPECT_FALSE(lamp->bulb->activeSelf());
    ASSERT_TRUE(lamp->partner);
    EXPECT_EQ(lamp->partner->gameObject()->name(), "Other");
    EXPECT_EQ(lamp->counts.at(Mood::Sleepy), 3);
    // Awake runs once for a loaded component, not once for building and again for activation.
    EXPECT_EQ(lamp->awakeCount, 1);
    // The entry in the file gives no argument of its own, so the 42 passed here must travel
    // through to setArg on the partner.
    lamp->onToggle.invoke(42);
    EXPECT_EQ(lamp->partner->lastArg, 42) << "a listener wired in scene data receives the event's argument";
}

// A broken object is left out with a line naming the file and the object; its siblings, its
// parent and the other roots load. The broken "Bed" below sits between two good objects, and a
// good lamp refers to it.
TEST(SceneFiles, ABrokenObjectIsLeftOutAndTheRestOfTheFileLoads) {
    struct Case {
        const char* what;
        std::string bed;  // the object data put in the place of Room/Bed
        // A piece of text that must appear in the captured log, not the whole line.
        const char* expected;
    };
    // Each row breaks Bed in one way. 1e20 is far above what the int values of counts can hold,
    // and 1e300 is above the float limit of about 3.4e38. An object whose name is not text is
    // reported under the stand-by name "GameObject". In the long-name row the \n is a JSON escape,
    // so the parsed type name holds a real line break, which must reach the log as "?", and the
    // 5000 x's must be cut short.
    const std::vector<Case> cases = {
        {"unknown component type", R"({"name":"Bed","components":[{"type":"NoSuchThing"}]})",
         "Room/Bed: unknown component type 'NoSuchThing'"},
        {"unknown field", R"({"name":"Bed","components":[{"type":"SceneTestLamp","brightness":3}]})",
         "Room/Bed: unknown field 'brightness'"},
        {"wrong field type", R"({"name":"Bed","components":[{"type":"SceneTestLamp","delay":"soon"}]})",
         "Room/Bed: expected a number"},
        {"number beyond the field's type",
         R"({"name":"Bed","components":[{"type":"SceneTestLamp","counts":{"Happy":1e20}}]})",
         "Room/Bed: the number 1e+20 is out of the field's range"},
        {"float beyond a float", R"({"name":"Bed","position":[1e300, 0, 0]})", "Room/Bed: expected numbers"},
        {"enum member that does not exist",
         R"({"name":"Bed","components":[{"type":"SceneTestLamp","mood":"Grumpy"}]})",
         "'Grumpy' is not a member"},
        {"missing template", R"({"name":"Bed","template":"Props/Nope"})", "template 'Props/Nope'"},
        {"a name that is not text", R"({"name":5})", "Room/GameObject: 'name' must be a string"},
        {"data that throws where it is read",
         R"({"name":"Bed","template":"Props/Plain","overrides":[{"path":5}]})", "Room/Bed: unreadable data"},
        // The lamp's reference is registered before the object fails; it must go with the object.
        {"a component after a good one",
         R"({"name":"Bed","components":[{"type":"SceneTestLamp","bulb":"Room/Chair"},{"type":"NoSuchThing"}]})",
         "Room/Bed: unknown component type 'NoSuchThing'"},
        {"a long name with a line break in it",
         R"({"name":"Bed","components":[{"type":"Sneaky\nerror: forged line )" + std::string(5000, 'x') +
             R"("}]})",
         "Room/Bed: unknown component type 'Sneaky?error: forged line xxx"},
        {"a broken grandchild",
         R"({"name":"Bed","children":[{"name":"Leg","components":[{"type":"Nope"}]}]})",
         "Room/Bed/Leg: unknown component type 'Nope'"},
    };
    ContentFolder content;
    // The row with "path": 5 needs a template that loads; otherwise it would fail as a missing
    // template before its overrides were read.
    content.write("Resources/Props/Plain.prefab.json", R"({"name":"Plain"})");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Lamp comes before Bed and Chair after it, and Hall is a second root, so the checks cover
        // siblings on both sides and another tree. Lamp refers to Bed, which may vanish, and to
        // Chair, which must not.
        content.write("scenes/Broken.scene.json",
                      std::string(R"({"objects":[{"name":"Room","children":[{"name":"Lamp","components":[)"
                                  R"({"type":"SceneTestLamp","bulb":"Room/Bed","partner":"Room/Chair"}]},)") +
                          c.bed +
                          R"(,{"name":"Chair","components":[{"type":"SceneTestLamp"}]}]},{"name":"Hall"}]})");
        // A new world for each case, so objects left by the previous load can't satisfy the
        // lookups below.
        TestWorld world;
        LogCapture log;
        ASSERT_NE(world.engine().scenes().loadSceneNow("Broken"), nullptr);
        EXPECT_TRUE(log.contains("Broken.scene.json")) << "the line names the file";
        EXPECT_TRUE(log.contains(c.expected)) << (log.lines().empty() ? "" : log.lines().front());
        EXPECT_TRUE(log.contains("left out"));
        // File text ends up in these lines, so each must stay short and on one line even for the
        // row with 5000 characters and a line break.
        for (const auto& line : log.lines()) {
            EXPECT_LT(line.size(), 1000u) << "a line quotes a short prefix of what the file holds";
            EXPECT_EQ(line.find('\n'), std::string::npos);
        }
        // A load failure is for a scene that can't be loaded at all; objects left out are reported
        // in the log only.
        EXPECT_FALSE(world.engine().scenes().takeLoadFailure()) << "the scene itself loaded";
        ASSERT_NE(world.find("Room/Lamp"), nullptr);
        ASSERT_NE(world.find("Room/Chair"), nullptr);
        EXPECT_NE(world.find("Hall"), nullptr);
        // Only the grandchild case keeps Bed, because the break is in Leg and the loss stops at
        // the object that holds it. In the other cases Bed itself goes.
        const std::string kept = std::string(c.what) == "a broken grandchild" ? "Room/Bed" : "";
        if (kept.empty()) {
            EXPECT_EQ(world.find("Room/Bed"), nullptr);
            EXPECT_EQ(world.find("Room/Lamp")->getComponent<Lamp>()->bulb.get(), nullptr)
                << "a reference to the object left out stays empty";
        } else {
            ASSERT_NE(world.find(kept), nullptr) << "only the broken grandchild is left out";
            EXPECT_EQ(world.find("Room/Bed/Leg"), nullptr);
        }
        // Chair is listed after the broken object, so this shows that building and reference
        // resolving both carried on past it.
        EXPECT_EQ(world.find("Room/Lamp")->getComponent<Lamp>()->partner.get(),
                  world.find("Room/Chair")->getComponent<Lamp>());
    }
}

TEST(SceneFiles, ABadReferenceIsLeftEmptyAndAFileThatIsNoSceneFailsWhole) {
    ContentFolder content;
    content.write(
        "scenes/Ref.scene.json",
        R"({"objects":[{"name":"Room","components":[{"type":"SceneTestLamp","bulb":"Room/Missing"}]}]})");
    TestWorld world;
    {
        // The inner scope ends this capture before the loop below starts captures of its own.
        LogCapture log;
        ASSERT_NE(world.engine().scenes().loadSceneNow("Ref"), nullptr);
        EXPECT_TRUE(
            log.contains("Ref.scene.json: Room: bad reference 'Room/Missing'; the reference is left empty"));
        ASSERT_NE(world.find("Room"), nullptr);
        // A bad reference costs only the field: the object and its component remain, unlike a bad
        // field value, which costs the object.
        EXPECT_EQ(world.find("Room")->getComponent<Lamp>()->bulb.get(), nullptr);
    }
    // Four ways to be no scene: text that doesn't parse, an "objects" that is not an array, an
    // empty file, and a top level that is an array instead of an object.
    for (const char* text : {"{ objects: [", R"({"objects": 3})", "", "[]"}) {
        SCOPED_TRACE(text);
        content.write("scenes/Broken.scene.json", text);
        LogCapture log;
        EXPECT_EQ(world.engine().scenes().loadSceneNow("Broken"), nullptr);
        // Taking the failure also clears it, so the second call below must come back empty, and
        // the next round can't see this one's result.
        const auto failure = world.engine().scenes().takeLoadFailure();
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->scene, "Broken");
        EXPECT_NE(failure->reason.find("Broken.scene.json"), std::string::npos) << failure->reason;
        EXPECT_FALSE(world.engine().scenes().takeLoadFailure()) << "each failure is handed out once";
    }
}

// Nesting past the reader's bound is cut off where it passes the bound, with a line naming the
// key; what is left of the value is no label, so that one object is left out and the file loads.
TEST(SceneFiles, AValueNestedTooDeepCostsItsObjectOnly) {
    ContentFolder content;
    // 100000 nested arrays against a bound of 128 levels. The brackets are balanced, so depth is
    // the only thing wrong with the value.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    content.write("scenes/Deep.scene.json",
                  R"({"objects":[{"name":"Room","children":[{"name":"Chair"},{"name":"Lamp","components":[)"
                  R"({"type":"SceneTestLamp","label":)" +
                      deep + "}]}]}]}");
    TestWorld world;
    LogCapture log;
    ASSERT_NE(world.engine().scenes().loadSceneNow("Deep"), nullptr);
    EXPECT_TRUE(log.contains("\"label\" nests deeper than 128 levels"));
    // Cutting the value leaves an array where "label" wants text, and it is this mismatch that
    // removes Lamp. Chair, read before it, is unaffected.
    EXPECT_TRUE(log.contains("Room/Lamp: expected a string, got array; the object is left out"));
    EXPECT_NE(world.find("Room/Chair"), nullptr);
    EXPECT_EQ(world.find("Room/Lamp"), nullptr);
}

TEST(SceneFiles, TemplateInstancesApplyTheirOverridesAndInstantiateNamesClones) {
    ContentFolder content;
    // "Bulb" has no "Lamp/" in front: inside a template, paths begin below its root, so they hold
    // whatever an instance is called.
    content.write("Resources/Props/Lamp.prefab.json", R"({
      "name": "Lamp", "components": [ { "type": "SceneTestLamp", "delay": 1, "bulb": "Bulb" } ],
      "children": [ { "name": "Bulb" } ] })");
    // An override with an empty path applies to the template's root, and "Bulb" to the child of
    // that name. The instance also lists a SceneTestLamp of its own, which is added beside the
    // template's rather than merged into it.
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
    // The template's component comes first, so this is the one with the overridden delay (1 in the
    // template, 9 here).
    auto* lamp = lamp2->getComponent<Lamp>();
    EXPECT_FLOAT_EQ(lamp->delay, 9);
    EXPECT_EQ(lamp->bulb.get(), world.find("Lamp2/Bulb"))
        << "references inside a template are relative to its root";
    EXPECT_FALSE(lamp->bulb->activeSelf());
    EXPECT_EQ(lamp2->transform()->position().x, 5);
    // An instance adds components and children of its own; their references use the file's paths.
    ASSERT_NE(world.find("Lamp2/Extra"), nullptr);
    // Index 0 is the template's lamp and index 1 the one added by the instance. The latter's bulb
    // is written "Lamp2/Extra", a path from the top of the scene file.
    const auto lamps = lamp2->getComponents<Lamp>();
    ASSERT_EQ(lamps.size(), 2u);
    EXPECT_EQ(lamps[1]->label, "added");
    EXPECT_EQ(lamps[1]->bulb.get(), world.find("Lamp2/Extra"));

    auto source = Resources::load<Template>("Props/Lamp");
    ASSERT_NE(source, nullptr);
    // Built from the template and not from the instance in the scene, so the name starts from
    // "Lamp" and not "Lamp2".
    GameObject* copy = instantiate(*source);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Lamp(Clone)");
    EXPECT_EQ(copy->getComponent<Lamp>()->awakeCount, 1)
        << "the copy's lifecycle ran before instantiate returned";
}

TEST(SceneFiles, ATemplateThatContainsItselfLeavesOutOnlyTheInnerCopy) {
    ContentFolder content;
    // The self-reference comes before Seat, so Seat shows that children after the dropped one are
    // still built.
    content.write("Resources/Props/Loop.prefab.json",
                  R"({ "name": "Loop", "children": [ { "template": "Props/Loop" }, { "name": "Seat" } ] })");
    // Reaches the loop from outside: the first Props/Loop is legitimate here, and only the one
    // nested in it must go.
    content.write("Resources/Props/Outer.prefab.json",
                  R"({ "name": "Outer", "children": [ { "template": "Props/Loop" } ] })");
    TestWorld world;
    LogCapture log;
    for (const char* path : {"Props/Loop", "Props/Outer"}) {
        SCOPED_TRACE(path);
        auto source = Resources::load<Template>(path);
        ASSERT_NE(source, nullptr);
        GameObject* made = instantiate(*source);
        ASSERT_NE(made, nullptr);
        // For Props/Loop the made object is the loop itself; for Props/Outer it is the first
        // child.
        GameObject* loop =
            std::string(path) == "Props/Loop" ? made : made->transform()->child(0)->gameObject();
        // Two children are listed but one is built: the inner copy is dropped and Seat moves up to
        // index 0.
        ASSERT_EQ(loop->transform()->childCount(), 1);
        EXPECT_EQ(loop->transform()->child(0)->gameObject()->name(), "Seat");
        EXPECT_TRUE(log.contains("template 'Props/Loop' contains itself"));
    }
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
    // Compares pointers, not text: the second load must hand back the same asset.
    EXPECT_EQ(a, Resources::load<TextAsset>("Props/note"));
    // Counts both files in the folder: note and zeta, of which only note was loaded before.
    EXPECT_EQ(Resources::loadAll<TextAsset>("Props").size(), 2u);
    LogCapture log;
    // The path climbs out of the Resources folder and is answered with null, as is the missing
    // file below.
    EXPECT_EQ(Resources::load<TextAsset>("../scenes/x"), nullptr);
    EXPECT_EQ(Resources::load<TextAsset>("Props/missing"), nullptr);
}

namespace {

// A component holding an asset, for writing templates.
class Note : public Behaviour {
public:
    std::shared_ptr<TextAsset> text;
    Handle<GameObject> pin;
    static void reflect(FieldTable<Note>& t) { t.field("text", &Note::text).field("pin", &Note::pin); }
};
const auto noteRegistration = ComponentRegistration<Note>("SceneTestNote");

}  // namespace

TEST(SceneFiles, AFileByPathLoadsAsAScene_ATemplateFileAloneWithACamera) {
    ContentFolder content;
    content.write("Resources/Props/Lamp.prefab.json", R"({
      "name": "Lamp", "components": [ { "type": "SceneTestLamp", "bulb": "Bulb" } ],
      "children": [ { "name": "Bulb" } ] })");
    // Lies outside the content root, so these files can be reached only by full path and not by
    // scene name or resource path.
    const auto dir =
        std::filesystem::temp_directory_path() / ("toytower-byPath-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "Desk.scene.json") << kGoodScene;
    std::ofstream(dir / "Broken.scene.json") << "{ not json";
    std::ofstream(dir / "Loose.prefab.json") << R"({ "name": "Loose",
      "components": [ { "type": "SceneTestLamp", "bulb": "Bulb" } ], "children": [ { "name": "Bulb" } ] })";
    {
        // The world lives in an inner scope, so it is gone before the folder is removed at the
        // end.
        TestWorld world;
        std::string error;
        Scene* scene = SceneFiles::loadFileNow(world.engine().scenes(), dir / "Desk.scene.json", error);
        ASSERT_NE(scene, nullptr) << error;
        // The scene takes its name from the file, with the whole ".scene.json" ending removed.
        EXPECT_EQ(scene->name(), "Desk");
        ASSERT_NE(world.find("Room/Lamp"), nullptr);
        EXPECT_EQ(world.find("Room/Lamp")->getComponent<Lamp>()->bulb.get(), world.find("Room/Lamp/Bulb"));

        // A template is placed alone, its own paths intact, with a main camera to see it by.
        scene = SceneFiles::loadFileNow(world.engine().scenes(), dir / "Loose.prefab.json", error);
        ASSERT_NE(scene, nullptr) << error;
        EXPECT_EQ(world.find("Room/Lamp"), nullptr) << "the file replaces the scenes loaded before";
        GameObject* loose = world.find("Loose");
        ASSERT_NE(loose, nullptr);
        // "Bulb" resolves from the template's own root even though the file is now loaded as a
        // scene, where paths would otherwise start with "Loose/".
        EXPECT_EQ(loose->getComponent<Lamp>()->bulb.get(), world.find("Loose/Bulb"));
        ASSERT_NE(world.find("Main Camera"), nullptr);
        EXPECT_EQ(world.find("Main Camera")->tag(), "MainCamera");

        for (const char* bad : {"Missing.scene.json", "Broken.scene.json"}) {
            SCOPED_TRACE(bad);
            // Cleared so that the check for the file name can't pass on text left by the previous
            // round.
            error.clear();
            EXPECT_EQ(SceneFiles::loadFileNow(world.engine().scenes(), dir / bad, error), nullptr);
            EXPECT_NE(error.find(bad), std::string::npos) << error;
            // Loose came from the last good load. It must outlive both the missing and the
            // unparsable file, so the old scene can't be torn down before the new one is known to
            // load.
            ASSERT_NE(world.find("Loose"), nullptr) << "a file that fails leaves the loaded scene alone";
        }
    }
    std::filesystem::remove_all(dir);
}

TEST(TemplateWriter, ALiveSubtreeIsWrittenAsTemplateDataThatBuildsTheSameTree) {
    ContentFolder content;
    content.write("Resources/Props/note.txt", "hello");
    const auto dir = std::filesystem::temp_directory_path() / ("toytower-tplw-" + std::to_string(::getpid()));
    TestWorld world;
    GameObject* root = world.create("Shelf");
    GameObject* board = world.create("Board", root);
    GameObject* pinObject = world.create("Pin", board);
    world.create("Twin", root);
    // Board, Twin and Twin are children 0, 1 and 2 of Shelf. The bulb will refer to the second
    // Twin, which a path by name couldn't tell from the first.
    GameObject* twin2 = world.create("Twin", root);
    board->transform()->setLocalPosition({1, 2, 3});
    auto* note = root->addComponent<Note>();
    note->text = Resources::load<TextAsset>("Props/note");
    ASSERT_TRUE(note->text);
    note->pin = pinObject;
    auto* lamp = board->addComponent<Lamp>();
    lamp->label = "灯";
    lamp->bulb = twin2;  // a name its siblings share: named by place
    lamp->partner = nullptr;

    std::string error;
    // Neither the folder nor "sub" has been created, so save has to make the directories itself.
    const auto file = dir / "sub" / "Shelf.prefab.json";
    ASSERT_TRUE(TemplateWriter::save(*root, file, error)) << error;
    nlohmann::json data;
    std::ifstream(file) >> data;
    // The asset is written as the path it was loaded by, without ".txt", which is the form
    // Resources::load takes.
    EXPECT_EQ(data["components"][0]["text"], "Props/note") << "assets by resource path";
    EXPECT_EQ(data["components"][0]["pin"]["$ref"], "Board/Pin") << "references by path below the root";
    // "#2" is the place among the root's children, counted from zero: the second Twin. children[0]
    // is Board, which holds the lamp.
    EXPECT_EQ(data["children"][0]["components"][0]["bulb"]["$ref"], "#2");

    // Built from the parsed file and not from the live tree, so the checks below cover the full
    // round trip.
    Template written(data, file.string());
    GameObject* copy = instantiate(written);
    ASSERT_NE(copy, nullptr);
    auto* copied = copy->getComponent<Note>();
    ASSERT_NE(copied, nullptr);
    // The resource path leads back to the cached asset, so both notes share one object.
    EXPECT_EQ(copied->text.get(), note->text.get());
    // The pin must be the Pin below the copy, not the one in the source tree.
    EXPECT_EQ(copied->pin.get(), copy->transform()->find("Board/Pin")->gameObject());
    const auto* copiedLamp = copy->transform()->find("Board")->gameObject()->getComponent<Lamp>();
    EXPECT_EQ(copiedLamp->label, "灯");
    // Place 2 in the copy is again the second Twin.
    EXPECT_EQ(copiedLamp->bulb.get(), copy->transform()->child(2)->gameObject());
    EXPECT_EQ(copy->transform()->find("Board")->localPosition(), Vector3(1, 2, 3));
    std::filesystem::remove_all(dir);
}

TEST(TemplateWriter, WhatAFileCannotNameIsAnErrorNamingTheFieldAndNothingIsWritten) {
    ContentFolder content;
    struct Case {
        const char* what;
        // Attaches to root the one thing that can't be written; outside is an object that is not
        // below root.
        std::function<void(GameObject& root, GameObject& outside)> arrange;
        const char* field;
    };
    const Case cases[] = {
        {"a reference outside the subtree",
         [](GameObject& root, GameObject& outside) { root.addComponent<Note>()->pin = &outside; },
         "Shelf: SceneTestNote.pin"},
        {"an asset made at run time",
         [](GameObject& root, GameObject&) {
             // This asset was never loaded from a file, so there is no resource path to write for
             // it.
             root.addComponent<Note>()->text = std::make_shared<TextAsset>("made here");
         },
         "Shelf: SceneTestNote.text"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        const auto dir =
            std::filesystem::temp_directory_path() / ("toytower-tplf-" + std::to_string(::getpid()));
        TestWorld world;
        GameObject* root = world.create("Shelf");
        GameObject* outside = world.create("Elsewhere");
        k.arrange(*root, *outside);
        std::string error;
        const auto file = dir / "Shelf.prefab.json";
        EXPECT_FALSE(TemplateWriter::save(*root, file, error));
        // The error gives object, component type and field, such as "Shelf: SceneTestNote.pin",
        // enough to find the value that stopped the save.
        EXPECT_NE(error.find(k.field), std::string::npos) << error;
        // The failure must show before the file is opened or leave no trace of it; a half-written
        // template must not remain.
        EXPECT_FALSE(std::filesystem::exists(file));
        // Removing a folder that was never created is not an error, so this works whether or not
        // save made it.
        std::filesystem::remove_all(dir);
    }
}
