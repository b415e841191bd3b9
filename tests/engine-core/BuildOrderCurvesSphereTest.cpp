// Scene data additions: curves read from scene files (keys with tangents), the build order from
// the content folder and loads by build index, and random points in the unit ball.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/BuildContext.h"
#include "engine/assets/FieldIO.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneFiles.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/TestWorld.h"

using namespace eng;

// Reads curve keys from JSON and writes them back, loads scenes by their place in a build-order
// file, and checks random points by counting where they fall. The curve cases go straight through
// FieldIO, with a context for the read and another for the write. The build order tests put their
// files in a temporary content folder before asking a world's SceneManager for the order.
TEST(CurveField, KeysAsListsOrRecordsWithTangents) {
    struct Case {
        const char* json;
        std::vector<Keyframe> keys;
    };
    // Two numbers are time and value, with both tangents 0; four add the in and out tangents. A
    // record may leave fields out, so the missing in tangent reads as 0. An empty list is valid
    // and gives a curve without keys.
    const Case cases[] = {
        {R"([[0, 0], [1, 2]])", {{0, 0}, {1, 2}}},
        {R"([[0, 0, 1, 2], [1, 2, 3, 4]])", {{0, 0, 1, 2}, {1, 2, 3, 4}}},
        {R"({"keys": [{"time": 0.5, "value": 1, "outTangent": -1}]})", {{0.5f, 1, 0, -1}}},
        {R"([[1, 2], [0, 0]])", {{0, 0}, {1, 2}}},  // sorted by time
        {R"([])", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        AnimationCurve curve;
        BuildContext ctx("test");
        ASSERT_TRUE(FieldIO<AnimationCurve>::read(nlohmann::json::parse(c.json), curve, ctx));
        EXPECT_EQ(curve.keys(), c.keys);
    }
    // Both tangents equal the slope from (0, 0) to (1, 2), so the curve is a straight line and its
    // value at 0.25 is 0.5.
    AnimationCurve line = AnimationCurve({{0, 0, 2, 2}, {1, 2, 2, 2}});
    for (const char* bad : {R"(5)", R"([[0]])", R"([[0, 1, 2]])", R"([["a", 1]])", R"([null])"}) {
        SCOPED_TRACE(bad);
        AnimationCurve curve = line;
        BuildContext ctx("test");
        EXPECT_FALSE(FieldIO<AnimationCurve>::read(nlohmann::json::parse(bad), curve, ctx));
    }
    // Written keys read back the same.
    TestWorld world;
    GameObject* o = world.create("o");
    WriteContext w(*o);
    AnimationCurve back;
    BuildContext ctx("test");
    ASSERT_TRUE(FieldIO<AnimationCurve>::read(FieldIO<AnimationCurve>::write(line, w), back, ctx));
    EXPECT_EQ(back.keys(), line.keys());
    EXPECT_NEAR(back.evaluate(0.25f), 0.5f, 1e-5f);
}

namespace {

// Points the static content root at a temporary folder for the life of the object. The process id
// in the name keeps test processes that run at once apart, and the destructor restores the old
// root before it deletes the folder.
class ContentFolder {
public:
    ContentFolder()
        : root_(std::filesystem::temp_directory_path() / ("toytower-order-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(root_ / "scenes");
        previous_ = Resources::contentRoot();
        Resources::setContentRoot(root_);
    }
    ~ContentFolder() {
        Resources::setContentRoot(previous_);
        std::filesystem::remove_all(root_);
    }
    // Creates no folders: a relative path has to lie in the root or in scenes, which the
    // constructor makes.
    void write(const std::string& relative, const std::string& text) {
        std::ofstream(root_ / relative) << text;
    }

private:
    std::filesystem::path root_;
    std::filesystem::path previous_;
};

}  // namespace

TEST(BuildOrder, ScenesByBuildIndexFromTheContentFolder) {
    ContentFolder content;
    content.write("scenes/First.scene.json", R"({"objects": [{"name": "InFirst"}]})");
    content.write("scenes/Second.scene.json", R"({"objects": [{"name": "InSecond"}]})");
    content.write("scenes/build-order.json", R"({"scenes": ["First", "Second"]})");
    TestWorld world;
    SceneManager& scenes = world.engine().scenes();
    EXPECT_EQ(scenes.buildOrder(), (std::vector<std::string>{"First", "Second"}));
    EXPECT_EQ(scenes.buildIndexOf("Second"), 1);
    EXPECT_EQ(scenes.buildIndexOf("Nowhere"), -1);
    scenes.loadScene(1);
    world.step();
    EXPECT_NE(world.find("InSecond"), nullptr);
    // 2 is one past the last index and -1 is what buildIndexOf gives for an unknown name. Both
    // fail inside the call, and the failure is told through the returned operation alone, as the
    // last check shows.
    for (int bad : {2, -1}) {
        auto op = scenes.loadScene(bad);
        EXPECT_TRUE(op->failed);
        EXPECT_TRUE(op->isDone);
    }
    world.step();
    EXPECT_NE(world.find("InSecond"), nullptr);  // nothing replaced
    EXPECT_FALSE(scenes.takeLoadFailure().has_value());
}

TEST(BuildOrder, AMissingOrBrokenFileGivesNoOrder) {
    // The empty text stands for a missing file. In the last case one entry that is not a string
    // drops the whole order, even though "First" is valid.
    for (const char* text : {"", "not json", R"({"scenes": "First"})", R"({"scenes": ["First", 3]})"}) {
        SCOPED_TRACE(text);
        ContentFolder content;
        if (*text) content.write("scenes/build-order.json", text);
        TestWorld world;
        EXPECT_TRUE(world.engine().scenes().buildOrder().empty());
        EXPECT_TRUE(world.engine().scenes().loadScene(0)->failed);
    }
}

TEST(RandomBall, PointsLieInsideTheUnitBallAndFillIt) {
    Random::seed(99);
    int outerShell = 0, octants[8] = {};
    const int n = 4000;
    for (int i = 0; i < n; ++i) {
        const Vector3 p = Random::insideUnitSphere();
        ASSERT_LE(glm::length(p), 1.0f + 1e-6f);
        // 0.7937 cubed is about 0.5. Picking the radius evenly would put only about 21% of the
        // points out here, so this count shows that they fill the volume evenly.
        if (glm::length(p) > 0.7937f) ++outerShell;  // the outer half of the volume
        // The three signs form a number from 0 to 7: positive x, negative y and positive z give 1
        // + 0 + 4 = 5.
        ++octants[(p.x > 0) + 2 * (p.y > 0) + 4 * (p.z > 0)];
    }
    EXPECT_NEAR(outerShell / static_cast<double>(n), 0.5, 0.05);
    for (int o : octants) EXPECT_NEAR(o / static_cast<double>(n), 0.125, 0.03);
}
