// Picture files are read back through the web loader as file URLs. Such a URL is made from any
// path and read back to the same path; the loader answers file URLs of files inside the data
// folder and refuses every other (other hosts, other folders, ".." and links leading out, broken
// escapes), as a connection error with no body.
#include <gtest/gtest.h>

#include <unistd.h>

#include "engine/render/Png.h"
#include "engine/services/DataPaths.h"
#include "engine/services/FileUrl.h"
#include "engine/services/Files.h"
#include "engine/services/WebRequestManager.h"

namespace {

using eng::FileUrl;
using eng::WebError;

TEST(PictureFileUrl, ReadsBackThePathItWasMadeFrom) {
    // The paths hold characters that mean something in a URL (space, "#", "?", "%") and some
    // outside ASCII.
    const char* paths[] = {"/tmp/data/3.mpng", "/tmp/my data/3.mpng", "/tmp/a#b?c%d/3.mpng",
                           "/tmp/数据/3.mpng"};
    for (const char* path : paths) {
        SCOPED_TRACE(path);
        const std::string url = FileUrl::make(path);
        // Left raw, the "#" in "/tmp/a#b?c%d" would cut the path to "/tmp/a" on reading. "%" is
        // not searched for because escapes contain it; the comparison below covers it.
        EXPECT_EQ(url.find_first_of(" #?"), std::string::npos) << url;
        std::string error;
        const auto back = FileUrl::toPath(url, error);
        ASSERT_TRUE(back) << error;
        EXPECT_EQ(*back, std::filesystem::path(path));
    }
}

TEST(PictureFileUrl, ParsesTheFormsInUseAndRefusesTheRest) {
    const struct {
        const char* url;
        const char* path;  // nullptr: refused
    } cases[] = {
        {"file:///tmp/x/1.mpng", "/tmp/x/1.mpng"},
        {"file:////tmp/x/1.mpng", "/tmp/x/1.mpng"},  // "file:///" followed by an absolute path
        {"FILE://localhost/tmp/x/1.mpng", "/tmp/x/1.mpng"},
        {"file:///tmp/x/a%20b.mpng", "/tmp/x/a b.mpng"},
        {"file:///tmp/x/1.mpng?v=2#top", "/tmp/x/1.mpng"},
        {"file:///tmp/x/../y/1.mpng", "/tmp/y/1.mpng"},
        {"file://example.com/tmp/x/1.mpng", nullptr},
        {"file://tmp", nullptr},
        {"file:///tmp/x/1%00.mpng", nullptr},
        {"file:///tmp/x/1%G0.mpng", nullptr},
        {"file:///tmp/x/1%2", nullptr},
        {"http://example.com/1.mpng", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        std::string error;
        const auto path = FileUrl::toPath(c.url, error);
        if (c.path) {
            ASSERT_TRUE(path) << error;
            EXPECT_EQ(*path, std::filesystem::path(c.path));
        } else {
            // A refusal has to give a reason as well, so that a caller has something to report.
            EXPECT_FALSE(path);
            EXPECT_FALSE(error.empty());
        }
    }
}

// The data folder lies inside a base folder of the test's own, which gives the tests real files
// just outside the permitted place.
class PictureFileUrlLoader : public ::testing::Test {
protected:
    PictureFileUrlLoader() {
        // The process id keeps test programs running side by side apart; clearing the folder first
        // removes what an earlier process with the same id may have left.
        base = std::filesystem::temp_directory_path() / ("tt-fileurl-" + std::to_string(::getpid()));
        std::filesystem::remove_all(base);
        data = base / "data";
        std::filesystem::create_directories(data);
        eng::DataPaths::setDataDir(data);
    }
    ~PictureFileUrlLoader() override {
        // The setting is cleared before the folder goes, so it does not point at a deleted place.
        eng::DataPaths::setDataDir({});
        std::filesystem::remove_all(base);
    }

    // Starts one request and polls until it is answered. The result is copied out, since the
    // callback receives just a reference.
    eng::WebResult get(const std::string& url, bool texture = false, eng::WebOptions options = {}) {
        eng::WebResult out;
        bool done = false;
        auto store = [&](const eng::WebResult& r) {
            out = r;
            done = true;
        };
        if (texture)
            web.getTexture(url, store, options);
        else
            web.getText(url, store, options);
        EXPECT_FALSE(done) << "answered at the next poll, like any request";
        // Ten polls are the limit, so a request that is never answered fails the test instead of
        // hanging it.
        for (int i = 0; i < 10 && !done; ++i) web.poll();
        EXPECT_TRUE(done);
        return out;
    }

    std::filesystem::path base, data;
    eng::WebRequestManager web;
};

TEST_F(PictureFileUrlLoader, ReadsFilesInsideTheDataFolder) {
    ASSERT_TRUE(eng::Files::writeAtomic(data / "notes" / "a b.txt", "inside"));
    eng::WebResult text = get(FileUrl::make(data / "notes" / "a b.txt"));
    ASSERT_TRUE(text.ok()) << text.message;
    EXPECT_EQ(text.body, "inside");

    const eng::Image image = eng::Image::filled(4, 3, {1, 2, 3, 255});
    ASSERT_TRUE(eng::Png::save(image, data / "2.mpng"));
    eng::WebResult picture = get("file:///" + (data / "2.mpng").string(), true);
    ASSERT_TRUE(picture.ok()) << picture.message;
    EXPECT_EQ(picture.image.pixels, image.pixels);

    // One file of 100 bytes serves two failures: with a limit of 10 it is too large, and with the
    // default limit it loads but is no picture. A missing file is a connection error, so callers
    // can tell the three apart.
    ASSERT_TRUE(eng::Files::writeAtomic(data / "big.txt", std::string(100, 'x')));
    eng::WebOptions small;
    small.maxBytes = 10;
    EXPECT_EQ(get(FileUrl::make(data / "big.txt"), false, small).error, WebError::TooLarge);
    EXPECT_EQ(get(FileUrl::make(data / "missing.mpng")).error, WebError::Connection);
    eng::WebResult notPicture = get(FileUrl::make(data / "big.txt"), true);
    EXPECT_EQ(notPicture.error, WebError::Decode);
}

TEST_F(PictureFileUrlLoader, RefusesEverythingOutsideTheDataFolder) {
    // The file really exists, so a refusal below cannot be put down to a missing file.
    ASSERT_TRUE(eng::Files::writeAtomic(base / "secret.txt", "outside"));
    // Both links have paths that begin with the data folder but lead out of it. Comparing the text
    // of the paths would let them pass; the links have to be resolved first.
    std::filesystem::create_directory_symlink(base, data / "way-out");
    std::filesystem::create_symlink(base / "secret.txt", data / "link.txt");
    // "%2E%2E" turns into ".." only once it is decoded, so the folder check must come after
    // decoding.
    const std::string urls[] = {
        FileUrl::make(base / "secret.txt"),
        "file://" + data.string() + "/../secret.txt",
        "file://" + data.string() + "/%2E%2E/secret.txt",
        FileUrl::make(data / "way-out" / "secret.txt"),
        FileUrl::make(data / "link.txt"),
        "file://" + data.string(),  // the folder itself
        "file://otherhost" + (base / "secret.txt").string(),
    };
    for (const std::string& url : urls) {
        SCOPED_TRACE(url);
        eng::WebResult r = get(url);
        EXPECT_EQ(r.error, WebError::Connection);
        EXPECT_TRUE(r.body.empty());
    }
}

// Cancelling before the first poll still brings the callback, at the next poll, with Cancelled in
// place of the contents. The request must then be gone from the active ones.
TEST_F(PictureFileUrlLoader, ACancelledFileRequestEndsCancelled) {
    ASSERT_TRUE(eng::Files::writeAtomic(data / "a.txt", "x"));
    bool called = false;
    eng::WebResult out;
    eng::WebRequest request = web.getText(FileUrl::make(data / "a.txt"), [&](const eng::WebResult& r) {
        out = r;
        called = true;
    });
    request.cancel();
    web.poll();
    ASSERT_TRUE(called);
    EXPECT_EQ(out.error, WebError::Cancelled);
    EXPECT_EQ(web.activeCount(), 0u);
}

}  // namespace
