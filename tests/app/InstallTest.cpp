// `cmake --install` into a temporary prefix gives a tree a family's desktop can use: the program
// in bin/, the content in share/toytower/, the desktop entry, the icons at each theme size and
// the metainfo; the installed program runs a leg of the tour from outside the source and build trees.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>

#include "ProgramRun.h"
#include "engine/render/Png.h"
#include "support/FreshDir.h"

namespace fs = std::filesystem;
using apptest::ProgramRun;

namespace {

// A file that cannot be opened gives an empty string, so the searches for expected text then fail
// instead of the read.
std::string readText(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The install runs once and its result is kept in static members, because GoogleTest makes a new
// fixture object for each test.
class Installed : public ::testing::Test {
protected:
    // One install for the suite; each test reads the tree.
    static void SetUpTestSuite() {
        // The prefix is a subfolder that the install has to create; its parent leaves room for
        // files that must stay outside the installed tree.
        prefix_ = std::make_unique<fs::path>(testsupport::freshDir("tt-app-install") / "prefix");
        install_ = std::make_unique<ProgramRun>(ProgramRun::run(
            TOYTOWER_CMAKE, {"--install", TOYTOWER_BUILD_DIR, "--prefix", prefix_->string()}));
    }
    static void TearDownTestSuite() {
        // Removes the parent, and with it the prefix and the work folder beside it. This must come
        // before the reset, which frees the path.
        fs::remove_all(prefix_->parent_path());
        prefix_.reset();
        install_.reset();
    }
    // A fatal failure in SetUp skips the test's body, so a failed install shows cmake's output
    // instead of a list of missing files.
    void SetUp() override { ASSERT_EQ(install_->status, 0) << install_->out << install_->err; }
    static const fs::path& prefix() { return *prefix_; }

private:
    static inline std::unique_ptr<fs::path> prefix_;
    static inline std::unique_ptr<ProgramRun> install_;
};

TEST_F(Installed, TheTreeHoldsTheProgramContentEntryIconsAndMetainfo) {
    const fs::path share = prefix() / "share";
    EXPECT_TRUE(fs::is_regular_file(prefix() / "bin" / "toytower"));
    EXPECT_TRUE(fs::is_regular_file(share / "toytower" / "scenes" / "Main.scene.json"));
    EXPECT_TRUE(fs::is_regular_file(share / "toytower" / "tour.json"));

    const std::string entry = readText(share / "applications" / "com.toytower.app.desktop");
    // The newlines around an entry tie it to a whole line: Exec=toytower with anything after it
    // would not match. Name[zh_CN]= ends at the equals sign, so any translation is accepted.
    for (const char* line : {"[Desktop Entry]", "\nType=Application\n", "\nExec=toytower\n",
                             "\nIcon=com.toytower.app\n", "\nName=Toy Tower\n", "\nName[zh_CN]="})
        EXPECT_NE(entry.find(line), std::string::npos) << line;

    // Size 48, for example, is looked up in hicolor/48x48/apps, and the picture itself must
    // measure 48 by 48.
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(size);
        const fs::path apps =
            share / "icons" / "hicolor" / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
        const auto icon = eng::Png::load(apps / "com.toytower.app.png");
        ASSERT_TRUE(icon);
        EXPECT_EQ(icon->width, size);
        EXPECT_EQ(icon->height, size);
        // The distance from the first directory entry to the end iterator is the number of
        // entries, so a stray file beside the icon fails.
        EXPECT_EQ(std::distance(fs::directory_iterator(apps), fs::directory_iterator()), 1)
            << "only the icon";
    }

    const fs::path metainfo = share / "metainfo" / "com.toytower.app.metainfo.xml";
    const std::string xml = readText(metainfo);
    EXPECT_NE(xml.find("<id>com.toytower.app</id>"), std::string::npos);
    EXPECT_NE(xml.find("<launchable type=\"desktop-id\">com.toytower.app.desktop</launchable>"),
              std::string::npos);
    // Any @ counts as a leftover placeholder, so the metainfo text cannot use that character for
    // anything else.
    EXPECT_EQ(xml.find('@'), std::string::npos) << "every placeholder is filled";
    // The validator is optional: without it on the PATH this check is skipped. command is a shell
    // builtin, hence the call through sh.
    if (ProgramRun::run("sh", {"-c", "command -v appstreamcli"}).status == 0) {
        const ProgramRun check = ProgramRun::run("appstreamcli", {"validate", "--no-net", metainfo.string()});
        EXPECT_EQ(check.status, 0) << check.out << check.err;
    }
}

TEST_F(Installed, TheInstalledProgramRunsALegFromOutsideTheSourceTree) {
    // The relative shots and data paths below resolve against this folder, so the run writes
    // nothing into the installed tree through them.
    const fs::path work = prefix().parent_path() / "elsewhere";
    fs::create_directories(work);
    // No --content-dir is given, so the program has to find share/toytower from its own place in
    // bin. The empty braces are the environment list, needed to reach the work folder argument.
    const ProgramRun r =
        ProgramRun::run((prefix() / "bin" / "toytower").string(),
                        {"--headless", "--seed", "1", "--script",
                         (prefix() / "share" / "toytower" / "scripts" / "building-pictures.json").string(),
                         "--screenshots", "shots", "--data-dir", "data"},
                        {}, work);
    ASSERT_EQ(r.status, 0) << r.err;
    for (const char* shot : {"title.png", "lobby.png", "floor1.png", "lobby-end.png"})
        EXPECT_TRUE(fs::is_regular_file(work / "shots" / shot)) << shot;
    EXPECT_TRUE(fs::is_regular_file(work / "shots" / "lobby-end.objects.json"));
}

}  // namespace
