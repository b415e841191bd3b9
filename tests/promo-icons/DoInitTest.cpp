// Reading the icon index at launch: every listed icon is decoded at once; whatever an earlier
// launch, a kill or a stranger left in the index is left out with a log line, and reading never
// runs past the end of the file or allocates by a length the file only claims.
#include <cctype>

#include "IconWorld.h"
#include "engine/core/Log.h"
#include "engine/services/Files.h"
#include "engine/services/Sha1.h"

namespace icontest {
namespace {

const std::string kA = "https://cdn.example.com/a.png";
const std::string kB = "https://cdn.example.com/b.png";
const std::string kC = "https://cdn.example.com/c.png";

std::vector<std::string> remotes(tt::LocalFileManager& cache) {
    std::vector<std::string> out;
    for (const auto& entry : cache.cachedFiles()) out.push_back(entry->remote);
    return out;
}

TEST_F(IconWorld, WithNoIndexTheCacheStartsEmpty) {
    eng::LogCapture log;
    cache().DoInit();
    EXPECT_TRUE(cache().inited);
    EXPECT_TRUE(cache().cachedFiles().empty());
    EXPECT_EQ(cache().file, dataDir / "promos" / "data.dat");
    EXPECT_TRUE(log.contains("no icon index yet"));
}

TEST_F(IconWorld, EveryListedIconIsDecodedAtLaunchAsAWholePictureSpriteWithACentredPivot) {
    seedCache({kA, kB});
    cache().DoInit();
    ASSERT_EQ(remotes(cache()), (std::vector<std::string>{kA, kB}));
    for (const auto& entry : cache().cachedFiles()) {
        EXPECT_EQ(entry->state, tt::IconState::READY);
        ASSERT_NE(entry->iconSpr, nullptr);
        const eng::Rect rect = entry->iconSpr->rect();
        EXPECT_EQ(rect.width, 4.0f);
        EXPECT_EQ(rect.height, 4.0f);
        EXPECT_EQ(entry->iconSpr->texture()->width(), 4);
        EXPECT_EQ(entry->iconSpr->pivot(), eng::Vector2(0.5f, 0.5f));
    }
    // Reading is done once per launch.
    ASSERT_TRUE(eng::Files::writeAtomic(indexFile(), ""));
    cache().DoInit();
    EXPECT_EQ(cache().cachedFiles().size(), 2u);
}

// Each case: the index bytes (icons exist for kA, kB and kC unless said), the URLs kept in order,
// and a fragment of the log line that names the problem.
struct IndexCase {
    const char* name;
    std::string index;
    std::vector<std::string> kept;
    const char* logged;
};

TEST_F(IconWorld, BadRecordsAreLeftOutAndReadingStopsAtTheFirstThatDoesNotParse) {
    const std::string a = recordFor(kA), b = recordFor(kB), c = recordFor(kC);
    const std::string upper = [] {
        std::string hex = eng::Sha1::hex(kB);
        for (char& ch : hex) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        return hex;
    }();
    const IndexCase cases[] = {
        {"a cut last record", a + b + c.substr(0, 50), {kA, kB}, "breaks off at byte"},
        {"a cut length prefix", a + std::string("\x28", 1) + eng::Sha1::hex(kB) + "\x80", {kA}, "breaks off"},
        {"a length past the end",
         a + std::string("\x28") + eng::Sha1::hex(kB) + "\x7f" + kB,
         {kA},
         "breaks off"},
        {"a huge length", a + std::string("\xff\xff\xff\xff\x0f", 5) + "xyz", {kA}, "breaks off"},
        {"a name leading out of the folder", a + record("../x", kB) + c, {kA, kC}, "is not the digest"},
        {"a name in upper case", a + record(upper, kB) + c, {kA, kC}, "is not the digest"},
        {"the digest of another URL", a + record(eng::Sha1::hex(kC), kB) + c, {kA, kC}, "is not the digest"},
        {"an empty URL", a + record(eng::Sha1::hex(""), "") + c, {kA, kC}, "empty URL"},
        {"a repeated URL", a + b + a + c, {kA, kB, kC}, "repeats the URL"},
        {"garbage after good records",
         a + b + std::string("\x03xyz\x05hello\x09", 11),
         {kA, kB},
         "breaks off"},
        {"garbage only", std::string("\x01\x02\x03\xfe\xfd garbage", 13), {}, "0 cached icons found"},
    };
    for (const IndexCase& c : cases) {
        SCOPED_TRACE(c.name);
        launch();
        for (const std::string& url : {kA, kB, kC})
            seedIcon(url, testsupport::LoopbackServer::iconBytes(url));
        seedIndex(c.index);
        eng::LogCapture log;
        cache().DoInit();
        EXPECT_EQ(remotes(cache()), c.kept);
        EXPECT_TRUE(log.contains(c.logged));
        for (const auto& entry : cache().cachedFiles()) EXPECT_EQ(entry->state, tt::IconState::READY);
    }
}

TEST_F(IconWorld, RecordsWhoseIconFileIsMissingOrUnusableAreLeftOutAndDownloadAgain) {
    const std::string d = "https://cdn.example.com/d.png";
    seedIcon(kA, testsupport::LoopbackServer::iconBytes("a"));
    // kB has no file.
    seedIcon(kC, "<html>not found</html>");
    seedIcon(d, testsupport::LoopbackServer::pngBytes(1600, 1200, 1, 2, 3));
    seedIndex(recordFor(kA) + recordFor(kB) + recordFor(kC) + recordFor(d));
    eng::LogCapture log;
    cache().DoInit();
    EXPECT_EQ(remotes(cache()), std::vector<std::string>{kA});
    EXPECT_TRUE(log.contains("the icon file of 'https://cdn.example.com/b.png' is missing"));
    EXPECT_TRUE(log.contains("not a picture that can be read"));
    EXPECT_TRUE(log.contains("1600 x 1200 pixels, over the icon limit"));
    EXPECT_TRUE(log.contains("1 cached icons found"));
    // Asked for again, the URL is a new entry waiting for its download.
    EXPECT_EQ(cache().Get(kB)->state, tt::IconState::NOT_START);
}

TEST_F(IconWorld, AnIndexOverItsSizeCapIsReadOnlyUpToTheCap) {
    seedCache({kA, kB, kC});
    const std::size_t recordSize = recordFor(kA).size();
    cache().limits.maxIndexBytes = 2 * recordSize + recordSize / 2;
    eng::LogCapture log;
    cache().DoInit();
    EXPECT_EQ(remotes(cache()), (std::vector<std::string>{kA, kB}));
    EXPECT_TRUE(log.contains("over the " + std::to_string(cache().limits.maxIndexBytes) + "-byte cap"));
}

TEST_F(IconWorld, TheIndexIsReadBeforeTheFirstLookUpEvenWithoutTheStartUpHook) {
    seedCache({kA});
    // A page asking before the start-up hook ran must not find an empty cache (and later overwrite
    // the index with its own downloads alone).
    EXPECT_EQ(cache().Get(kA)->state, tt::IconState::READY);
    EXPECT_TRUE(cache().inited);
}

}  // namespace
}  // namespace icontest
