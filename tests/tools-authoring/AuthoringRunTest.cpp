// The authoring mode run by the built program: the shipped authoring scene with its script (the
// scene as loaded, the four figures dressed and their buttons gone, the three head-wear items
// made), the layout it writes (the shipped records unchanged, "raincoat" as its figure wears it,
// "sailor" once) and the three templates, which worn by a test character sit as a hat, glasses
// and a hat whose back hair shows only while worn; nothing is written into the content. Then the
// default output folder, a template file on its own, a failed write, and houzi's hat on Floor3.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "AuthoringWorld.h"
#include "engine/assets/Template.h"
#include "game/play/clothes/ClothesSavePos.h"

using namespace tt;
using authortest::AuthoringWorld;
using weartest::WearWorld;
namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Wraps the text in single quotes so the shell takes it as one word. A quote inside has to close
// the string, add an escaped quote and open it again: it's becomes 'it'\''s'.
std::string quote(const std::string& text) {
    std::string out = "'";
    for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// Reads in binary so that the bytes come back unchanged, which the comparison of content snapshots
// relies on. A file that cannot be opened gives an empty string, not an error.
std::string readText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A status of -1 means that the command did not end with an ordinary exit, so it cannot be
// mistaken for one of the program's own exit codes.
struct ProgramRun {
    int status = -1;
    std::string log;
};

// Runs the built program through the shell and waits for it to end. Its data folder is "data"
// below `dir`, so runs that share a `dir` share that data, while log.txt is overwritten by the
// next run. `args` goes into the command as it is, so callers must quote the paths they put in it.
ProgramRun runProgram(const fs::path& dir, const std::string& args) {
    const fs::path logFile = dir / "log.txt";
    // The log redirection has to come before "2>&1": only then does the error stream follow the
    // output into the log file. Input comes from /dev/null, so the program cannot wait for a
    // terminal.
    const std::string cmd = quote(TOYTOWER_BINARY) + " --headless --log --seed 1 --data-dir " +
                            quote((dir / "data").string()) + " " + args + " >" + quote(logFile.string()) +
                            " 2>&1 </dev/null";
    const int raw = std::system(cmd.c_str());
    ProgramRun r;
    // std::system gives a wait status, not an exit code. An exit code of 2 has to be taken out
    // with WEXITSTATUS, which has a meaning only when WIFEXITED holds.
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.log = readText(logFile);
    return r;
}

// Gives a null value when the dump is missing and, as exceptions are switched off for the parse, a
// discarded value when its text is malformed. Neither is an object, which is what the callers test
// for.
json objects(const fs::path& shots, const std::string& shot) {
    std::ifstream in(shots / (shot + ".objects.json"));
    return in ? json::parse(in, nullptr, false) : json();
}

// The entries of a kind in a screenshot's objects, as "path" (buttons: "label|owner").
std::vector<std::string> listed(const json& objects, const std::string& kind) {
    std::vector<std::string> out;
    // A missing or malformed dump gives an empty list here, so a test that expects an empty list
    // needs a second check that the dump was there.
    if (!objects.is_object()) return out;
    for (const json& o : objects["objects"])
        if (o.value("kind", "") == kind)
            out.push_back(kind == "button" ? o.value("text", "") + "|" + o.value("path", "")
                                           : o.value("path", ""));
    return out;
}

// Compares whole entries, so "执行|Figure_hero" is not found by its label or its owner alone.
bool has(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

// Every file below a folder with its bytes, to see that a run wrote nothing there.
std::map<std::string, std::string> snapshot(const fs::path& root) {
    // Keyed by the path relative to the root, so comparing two snapshots shows files that were
    // added, removed or changed. Folders without files leave no trace in it.
    std::map<std::string, std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(root))
        if (e.is_regular_file()) out[fs::relative(e.path(), root).string()] = readText(e.path());
    return out;
}

// The tests of this suite share one run of the program, made before the first of them, and only
// read what it left behind: its log, the screenshot dumps, the layout and the templates. A test
// that changed the output folder would change what the others see.
class AuthoringRun : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir_ = new fs::path(testsupport::freshDir("tt-authoring-run"));
        // The snapshot has to be taken before the program starts. Taken afterwards, it would
        // already hold whatever the run wrote, and the comparison in
        // NothingIsWrittenIntoTheContent could not fail.
        contentBefore_ = new std::map<std::string, std::string>(snapshot(TOYTOWER_CONTENT_DIR));
        run_ = new ProgramRun(runProgram(
            *dir_, "--author " +
                       quote(std::string(TOYTOWER_CONTENT_DIR) + "/authoring/Authoring.scene.json") +
                       " --script " + quote(std::string(TOYTOWER_CONTENT_DIR) + "/scripts/authoring.json") +
                       " --screenshots " + quote((*dir_ / "shots").string()) + " --author-out " +
                       quote((*dir_ / "out").string())));
    }
    static void TearDownTestSuite() {
        // The form of remove_all with an error code does not throw for a file it cannot delete, so
        // cleaning up does not turn into a failure of the suite. It needs `dir_`, so the folder
        // goes before the pointer.
        std::error_code ec;
        fs::remove_all(*dir_, ec);
        delete dir_;
        delete run_;
        delete contentBefore_;
    }
    // Must name the same folder as the --author-out argument in SetUpTestSuite.
    static fs::path out() { return *dir_ / "out"; }

    static inline fs::path* dir_ = nullptr;
    static inline ProgramRun* run_ = nullptr;
    static inline std::map<std::string, std::string>* contentBefore_ = nullptr;
};

TEST_F(AuthoringRun, TheScriptDressesTheFiguresAndMakesTheHeadWearButtonByButton) {
    // Fatal, because the checks below read files that a failed run may not have written. The log
    // is cut to its first 6000 characters to keep the message readable.
    ASSERT_EQ(run_->status, 0) << run_->log.substr(0, 6000);
    EXPECT_EQ(run_->log.find("step skipped"), std::string::npos) << run_->log;
    const fs::path shots = *dir_ / "shots";

    const auto start = listed(objects(shots, "author-start"), "button");
    for (const char* figure : {"Figure_sailor", "Figure_hero", "Figure_pyjama", "Figure_tutu"})
        EXPECT_TRUE(has(start, std::string("执行|") + figure)) << figure;
    for (const char* item : {"Crown", "Monocle", "Wig"})
        EXPECT_TRUE(has(start, std::string("生成头饰|") + item));
    // Four dressing buttons and three head-wear buttons make 7, so a button drawn by anything else
    // in the scene would show up in this count.
    EXPECT_EQ(start.size(), 7u) << "the recorders draw no button";
    // Before its button is pressed the crown has no collider in the dump; the same path is
    // expected among the colliders of the last picture.
    EXPECT_FALSE(has(listed(objects(shots, "author-start"), "collider"), "Floor1/HeadStand/Head/Crown"));

    const auto dressed = listed(objects(shots, "author-dressed"), "button");
    // Comparing the whole vectors checks the order as well as the entries, which single lookups
    // with has() would not do.
    EXPECT_EQ(dressed, (std::vector<std::string>{"生成头饰|Crown", "生成头饰|Monocle", "生成头饰|Wig"}))
        << "the four dressing buttons are gone and the rest moved up in their order";
    // Offsets in the log stand for time: a text found at a smaller offset was logged earlier. A
    // dressing line that is not found gives npos, the largest offset, and so fails the comparison
    // below too.
    const std::size_t dressedShot = run_->log.find("author-dressed.png");
    for (const char* outfit : {"sailor", "hero", "pyjama", "tutu"}) {
        const std::size_t line =
            run_->log.find("SetClothes 'Figure_" + std::string(outfit) + "': dressed in '" + outfit + "'");
        EXPECT_LT(line, dressedShot) << outfit << " dressed before the picture";
    }

    const auto made = objects(shots, "author-headwear");
    // A missing dump would also give an empty list; the collider checks that follow read the same
    // dump and would fail then.
    EXPECT_TRUE(listed(made, "button").empty());
    const auto colliders = listed(made, "collider");
    for (const char* item : {"Crown", "Monocle", "Wig"})
        EXPECT_TRUE(has(colliders, std::string("Floor1/HeadStand/Head/") + item))
            << item << " holds a collider";
}

TEST_F(AuthoringRun, TheLayoutKeepsTheShippedRecordsAndAddsTheRaincoatOnce) {
    ASSERT_EQ(run_->status, 0) << run_->log.substr(0, 6000);
    EXPECT_NE(run_->log.find("authoring: wrote " + (out() / "ClothesData.json").string()), std::string::npos);
    EXPECT_NE(run_->log.find("the layout already holds outfit 'sailor'; its record is kept"),
              std::string::npos);
    AuthoringWorld w;
    json written;
    std::ifstream(out() / "ClothesData.json") >> written;
    json shippedText;
    std::ifstream(fs::path(TOYTOWER_CONTENT_DIR) / "Resources" / "ClothesData.json") >> shippedText;
    const SerClothesData layout = ClothesSavePos::FromJson(written);
    const SerClothesData shipped = ClothesSavePos::FromJson(shippedText);
    // One more record than shipped, with each shipped outfit found again in the loop below, leaves
    // room for exactly one new outfit. A second sailor under another name would break the count.
    ASSERT_EQ(layout.AllClothesData.size(), shipped.AllClothesData.size() + 1);
    for (const auto& [outfit, record] : shipped.AllClothesData) {
        SCOPED_TRACE(outfit);
        ASSERT_TRUE(layout.AllClothesData.count(outfit));
        EXPECT_EQ(layout.AllClothesData.at(outfit), record)
            << "unchanged (the second sailor is not recorded)";
    }
    ASSERT_TRUE(layout.AllClothesData.count("raincoat"));
    const ClothesData& rain = layout.AllClothesData.at("raincoat");
    EXPECT_EQ(rain.clothesType, clothesType::normal);
    // Sprite names are expected without their "yifu/" folder. The raincoat has no cape, yet the
    // part is still recorded, with an empty name at (0, 0).
    const std::pair<BodyEnum, ClothesPiese> parts[] = {
        {BodyEnum::CLArm, {"raincoat_sleeve", {0, 0.03f}}}, {BodyEnum::CBody, {"raincoat_body", {0, -0.06f}}},
        {BodyEnum::CRArm, {"raincoat_sleeve", {0, 0.03f}}}, {BodyEnum::CLLeg, {"raincoat_leg", {0, 0.06f}}},
        {BodyEnum::CRLeg, {"raincoat_leg", {0, 0.06f}}},    {BodyEnum::Cape, {"", {0, 0}}}};
    // A part missing from the record makes at() throw, which fails the test. Places are compared
    // with a tolerance because they are floats that have been through JSON text.
    for (const auto& [part, piece] : parts) {
        SCOPED_TRACE(std::string(*eng::enumName(part)));
        EXPECT_EQ(rain.clothesPosDic.at(part).sprName, piece.sprName);
        EXPECT_NEAR(rain.clothesPosDic.at(part).clothesPos.x, piece.clothesPos.x, 1e-5f);
        EXPECT_NEAR(rain.clothesPosDic.at(part).clothesPos.y, piece.clothesPos.y, 1e-5f);
    }
}

TEST_F(AuthoringRun, TheHeadWearTemplatesAreWornAsAHatGlassesAndAHatWithBackHair) {
    ASSERT_EQ(run_->status, 0) << run_->log.substr(0, 6000);
    AuthoringWorld w;
    Character* c = w.wear().character("Tester", {0, -3, 0});
    CharaTouVessel* head = WearWorld::head(c);
    struct Case {
        const char* name;
        const char* parent;
        int order;
    };
    // Hats hang from the hat point at order 30, while glasses hang from the head itself at order
    // 40 and so are drawn over a hat.
    const Case cases[] = {{"Crown", "HitTouPoint", 30}, {"Monocle", "Head", 40}, {"Wig", "HitTouPoint", 30}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const fs::path file = out() / "HeadWear" / (std::string(k.name) + ".prefab.json");
        ASSERT_TRUE(fs::is_regular_file(file));
        EXPECT_NE(run_->log.find("authoring: wrote " + file.string()), std::string::npos);
        json data;
        std::ifstream(file) >> data;
        eng::Template source(data, file.string());
        eng::GameObject* made = eng::instantiate(source, eng::Vector3(4, -2.5f, 0));
        ASSERT_NE(made, nullptr);
        auto* wear = made->getComponent<TouShi>();
        ASSERT_NE(wear, nullptr);
        // Looking up TouShi also finds the type with back hair. A single Goods component shows
        // that the wig does not carry a plain TouShi beside it.
        EXPECT_EQ(made->getComponents<Goods>().size(), 1u);
        auto* withHair = dynamic_cast<TouShi_WithBackHair*>(wear);
        EXPECT_EQ(withHair != nullptr, std::string(k.name) == "Wig");
        if (withHair) {
            ASSERT_TRUE(withHair->backHair);
            EXPECT_EQ(withHair->backHair->name(), "BackHair");
            EXPECT_FALSE(withHair->backHair->activeSelf()) << "held, the back hair is hidden";
        }
        w.step();
        // Worn one at a time, each put on as a release over the head would.
        made->transform()->setPosition(head->transform()->position() + eng::Vector3(0, 0, -10));
        // The slot is asked before the item is put in, and a refusal stops the test here, since
        // the parent and order checked below mean something only for an item that was accepted.
        ASSERT_TRUE(head->CanInVessel(wear));
        head->PutInVessel(wear);
        // At 50 frames a second 0.3 s is 15 frames, more than the 11 in which a tween of 0.2 s
        // ends, so the item has settled before its place is checked.
        w.wear().seconds(0.3);
        EXPECT_EQ(WearWorld::parentName(wear), k.parent);
        EXPECT_EQ(wear->ThisSortingOrder(), k.order);
        if (withHair) {
            EXPECT_TRUE(withHair->backHair->activeSelf()) << "worn, it shows";
        }
        head->GetOutVessel(wear);
        if (withHair) {
            EXPECT_FALSE(withHair->backHair->activeSelf()) << "taken off, it hides again";
        }
        // The item has already been taken out of the slot, so the head is free for the next case.
        // The step after this lets the destruction finish before another item is made.
        eng::destroy(made);
        w.step();
    }
}

TEST_F(AuthoringRun, NothingIsWrittenIntoTheContent) {
    ASSERT_EQ(run_->status, 0);
    EXPECT_EQ(snapshot(TOYTOWER_CONTENT_DIR), *contentBefore_);
    EXPECT_FALSE(fs::exists(*dir_ / "data" / "authoring")) << "a named output folder is the only one";
}

// A small authoring scene of one recorder, written by the test.
fs::path recorderScene(const fs::path& dir) {
    // In these nested braces a list made up only of pairs that begin with a string becomes a JSON
    // object, and one more pair of braces around it makes an array. Dropping a pair from
    // "components" would turn the array into an object. The override gives CBody a sprite, from
    // which the recorder takes the outfit's name.
    const json scene = {{"objects",
                         {{{"name", "Global"}, {"components", {{{"type", "MyGlobal"}}}}},
                          {{"template", "Prefabs/Characters/niao"},
                           {"name", "Figure"},
                           {"components", {{{"type", "ToSavePos"}}}},
                           {"overrides",
                            {{{"path", "Body/CBody"},
                              {"component", "SpriteRenderer"},
                              {"fields", {{"sprite", "yifu/raincoat_body"}}}}}}}}}};
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before its path is handed to the program.
    std::ofstream(dir / "Recorder.scene.json") << scene.dump(1);
    return dir / "Recorder.scene.json";
}

TEST(AuthoringMode, OutputsGoToTheDataFoldersAuthoringFolderUnlessNamed) {
    const fs::path dir = testsupport::freshDir("tt-authoring-default");
    // No --author-out is given, so the layout has to land in "authoring" below the run's data
    // folder. The frame limit ends the run without a script.
    const ProgramRun r = runProgram(dir, "--frames 4 --author " + quote(recorderScene(dir).string()));
    EXPECT_EQ(r.status, 0) << r.log;
    EXPECT_TRUE(fs::is_regular_file(dir / "data" / "authoring" / "ClothesData.json")) << r.log;

    // A template file is placed alone in an empty scene; with nothing made, nothing is written.
    const ProgramRun alone = runProgram(dir, "--frames 4 --author " +
                                                 quote(std::string(TOYTOWER_CONTENT_DIR) +
                                                       "/Resources/Prefabs/Goods/Wear/Hat_Cap.prefab.json") +
                                                 " --author-out " + quote((dir / "alone").string()));
    EXPECT_EQ(alone.status, 0) << alone.log;
    EXPECT_NE(alone.log.find("authoring: nothing was made; no file written"), std::string::npos) << alone.log;
    EXPECT_FALSE(fs::exists(dir / "alone"));

    // Reuses the folder of the two runs above; their logs are already held in `r` and `alone`, so
    // overwriting log.txt loses nothing. A scene that cannot be loaded exits with 2, a failed
    // write with 1.
    const ProgramRun missing =
        runProgram(dir, "--frames 4 --author " + quote((dir / "NoSuch.scene.json").string()));
    EXPECT_EQ(missing.status, 2) << missing.log;
    EXPECT_NE(missing.log.find("NoSuch.scene.json"), std::string::npos);
    fs::remove_all(dir);
}

TEST(AuthoringMode, AFailedWriteIsAnErrorAndTheRunFails) {
    const fs::path dir = testsupport::freshDir("tt-authoring-fail");
    // A plain file at the output path keeps a folder of that name from being created there, so the
    // write has to fail.
    std::ofstream(dir / "blocker") << "a file where the output folder should be";
    const ProgramRun r = runProgram(dir, "--frames 4 --author " + quote(recorderScene(dir).string()) +
                                             " --author-out " + quote((dir / "blocker").string()));
    EXPECT_EQ(r.status, 1) << r.log;
    EXPECT_NE(r.log.find("authoring: cannot write"), std::string::npos) << r.log;
    EXPECT_NE(r.log.find("the authoring outputs could not all be written"), std::string::npos) << r.log;
    EXPECT_EQ(readText(dir / "blocker"), "a file where the output folder should be");
    fs::remove_all(dir);
}

TEST(AuthoringMode, HouzisHatIsWornOnFloor3FromTheStartAndStaysPut) {
    const fs::path dir = testsupport::freshDir("tt-houzi-hat");
    const ProgramRun r =
        runProgram(dir, "--scene Main --lang en --script " +
                            quote(std::string(TOYTOWER_CONTENT_DIR) + "/scripts/floor3-houzi-hat.json") +
                            " --screenshots " + quote((dir / "shots").string()));
    ASSERT_EQ(r.status, 0) << r.log.substr(0, 6000);
    EXPECT_EQ(r.log.find("step skipped"), std::string::npos) << r.log;
    EXPECT_EQ(r.log.find("ChangeTouShi_Edit on"), std::string::npos) << "the tool found all it needs";
    const std::string hat = "/houzi/Head/HitTouPoint/Hat_Cap_houzi";
    // Finds the hat's collider by the start and the end of its path, so the folders between
    // "Floor3/" and "/houzi" need not be known. The length is checked first because the
    // subtraction would wrap round for a shorter path. The result stays null when no collider
    // matches or the dump is missing.
    auto rectOf = [&](const std::string& shot) {
        const json o = objects(dir / "shots", shot);
        json rect;
        if (o.is_object())
            for (const json& e : o["objects"])
                if (e.value("kind", "") == "collider" && e.value("path", "").rfind("Floor3/", 0) == 0 &&
                    e.value("path", "").size() >= hat.size() &&
                    e.value("path", "").compare(e.value("path", "").size() - hat.size(), hat.size(), hat) ==
                        0)
                    rect = e["rect"];
        return rect;
    };
    const json worn = rectOf("houzi-hat-worn");
    // Checked before the two rectangles are compared, since two missing hats would both give null
    // and count as equal.
    ASSERT_FALSE(worn.is_null()) << "the hat is worn on houzi's head in the room";
    EXPECT_EQ(rectOf("houzi-hat-worn-later"), worn) << "and does not move";
    fs::remove_all(dir);
}

}  // namespace
