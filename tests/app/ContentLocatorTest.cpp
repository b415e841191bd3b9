// Where the program looks for its content: --content-dir alone when given, else the installed
// tree beside the program before the build tree's link; a folder counts only when it has scenes/.
#include <gtest/gtest.h>

#include "app/ContentLocator.h"
#include "support/FreshDir.h"

namespace fs = std::filesystem;
using app::ContentLocator;

namespace {

// An empty scenes folder is enough for the locator to accept a place. Missing parents are made
// too, so the caller need not create dir first.
void makeContent(const fs::path& dir) {
    fs::create_directories(dir / "scenes");
}

// Fills one tree step by step: no content, then the build tree's, then both. The installed tree
// comes last so that its win shows preference, not mere presence.
TEST(ContentLocator, PrefersTheInstalledTreeThenTheBuildTree) {
    const fs::path root = testsupport::freshDir("tt-app-locate");
    const fs::path bin = root / "bin";
    fs::create_directories(bin);

    // An empty first argument means no folder was given, so the places are derived from bin.
    auto found = ContentLocator::find("", bin);
    EXPECT_FALSE(found.dir);
    // Stops the test on a wrong size, since the next lines index both entries.
    ASSERT_EQ(found.searched.size(), 2u);
    EXPECT_EQ(found.searched[0], root / "share" / "toytower");
    EXPECT_EQ(found.searched[1], bin / "content");
    EXPECT_NE(found.error().find((root / "share" / "toytower").string()), std::string::npos);

    makeContent(bin / "content");
    found = ContentLocator::find("", bin);
    ASSERT_TRUE(found.dir);
    EXPECT_EQ(*found.dir, bin / "content");

    makeContent(root / "share" / "toytower");
    found = ContentLocator::find("", bin);
    ASSERT_TRUE(found.dir);
    EXPECT_EQ(*found.dir, root / "share" / "toytower");
    fs::remove_all(root);
}

TEST(ContentLocator, AGivenFolderIsTheOnlyPlaceTried) {
    const fs::path root = testsupport::freshDir("tt-app-locate");
    makeContent(root / "bin" / "content");
    fs::create_directories(root / "empty");

    auto found = ContentLocator::find((root / "empty").string(), root / "bin");
    EXPECT_FALSE(found.dir) << "the folder beside the program is not used behind a wrong --content-dir";
    EXPECT_NE(found.error().find("(--content-dir) holds no scenes/"), std::string::npos) << found.error();

    makeContent(root / "mine");
    found = ContentLocator::find((root / "mine" / "." / "").string(), root / "bin");
    ASSERT_TRUE(found.dir);
    // Compares the folders on disk, not their spelling, because the path was given with a dot and
    // a trailing slash.
    EXPECT_TRUE(fs::equivalent(*found.dir, root / "mine"));
    fs::remove_all(root);
}

}  // namespace
