/*
 * Drives WebRequestManager against a loopback server and checks the results of text, image and
 * file downloads, including their failures. Each test hands run() a lambda that starts a request.
 * run() then pumps the main thread queue and polls the manager until the callback delivers a
 * WebResult, which the test compares with what the server is known to send. Server, queue and
 * manager belong to the fixture, so every test gets new ones.
 */
#include <gtest/gtest.h>

#include <optional>

#include "Pump.h"
#include "engine/services/Files.h"
#include "engine/services/WebRequestManager.h"
#include "support/LoopbackServer.h"

namespace eng {
namespace {

using namespace std::chrono_literals;

class WebRequestTest : public ::testing::Test {
protected:
    // Runs one request to its end and returns what its callback saw, checking that the callback
    // ran on this (the main) thread, inside poll().
    WebResult run(const std::function<WebRequest(WebRequestManager::Callback)>& start) {
        std::optional<WebResult> seen;
        // The polling flag is up just while web.poll() runs, so a callback fired from start(),
        // from the queue or on another thread leaves insidePoll false.
        bool insidePoll = false;
        bool polling = false;
        auto mainThread = std::this_thread::get_id();
        WebRequest request = start([&](const WebResult& result) {
            insidePoll = polling && std::this_thread::get_id() == mainThread;
            seen = result;
        });
        // Holds even for a request that start() has already cancelled: the end is reported from
        // poll(), not from the call that caused it.
        EXPECT_FALSE(request.isDone());
        bool finished = test::pumpUntil(
            queue, [&] { return seen.has_value(); }, 10s,
            [&] {
                polling = true;
                web.poll();
                polling = false;
            });
        EXPECT_TRUE(finished);
        EXPECT_TRUE(insidePoll);
        EXPECT_TRUE(request.isDone());
        // If the wait ran out, seen is empty; a default result lets the test go on to its own
        // checks instead of reading an empty optional.
        return seen.value_or(WebResult{});
    }

    // Members are destroyed in reverse order, so the manager goes first, while the queue and the
    // server still exist.
    testsupport::LoopbackServer server;
    MainThreadQueue queue;
    WebRequestManager web;
};

TEST_F(WebRequestTest, GetTextTextureAndFile) {
    WebResult text = run([&](auto done) { return web.getText(server.url("/text"), done); });
    EXPECT_TRUE(text.ok()) << text.message;
    EXPECT_EQ(text.status, 200);
    EXPECT_EQ(text.body, "hello, tower");

    WebResult texture = run([&](auto done) { return web.getTexture(server.url("/png"), done); });
    ASSERT_TRUE(texture.ok()) << texture.message;
    // The image is 3 by 2 with four bytes per pixel: index 0 is the red of the first pixel, 2 its
    // blue, and 6 = 4 + 2 the blue of the second.
    EXPECT_EQ(texture.image.width, 3);
    EXPECT_EQ(texture.image.height, 2);
    ASSERT_TRUE(texture.image.valid());
    EXPECT_EQ(texture.image.pixels[0], 255);  // first pixel red
    EXPECT_EQ(texture.image.pixels[2], 0);
    EXPECT_EQ(texture.image.pixels[6], 255);  // second pixel blue

    test::TempDir dir;
    // Nothing here creates "promos" or "icons", so getFile has to make the missing parent folders
    // itself.
    auto target = dir.path() / "promos" / "icons" / "abc";
    WebResult file = run([&](auto done) { return web.getFile(server.url("/png"), target, done); });
    ASSERT_TRUE(file.ok()) << file.message;
    EXPECT_EQ(file.file, target);
    EXPECT_EQ(Files::read(target), std::optional<std::string>(testsupport::LoopbackServer::pngBytes()));
}

// One row of the failure table. Rows that leave out the last value fetch text; those that set it
// to true go through getTexture, where decoding can fail as well.
struct FailureCase {
    const char* name;
    std::string path;  // empty: a port nobody listens on
    WebError expected;
    WebOptions options;
    bool texture = false;
};

TEST_F(WebRequestTest, EachFailureKindIsReportedAsItself) {
    WebOptions shortTimeout;
    // Far below the 10 s that run() waits, so a timeout is reported by the request and not by the
    // test's own limit.
    shortTimeout.timeout = 300ms;
    WebOptions smallCap;
    // The cap is 65536 bytes. It has to hold both for a length announced up front and for a
    // chunked body, whose size shows only while it arrives.
    smallCap.maxBytes = 64 * 1024;
    // "/text" downloads well in the test above, so as an image it fails in decoding alone. The
    // redirect rows show that a redirect target is checked too, and that a loop ends with an error
    // instead of running on.
    const FailureCase cases[] = {
        {"refused", "", WebError::Connection, {}},
        {"timeout", "/slow", WebError::Timeout, shortTimeout},
        {"too large (length announced)", "/big", WebError::TooLarge, smallCap},
        {"too large (chunked)", "/big-chunked", WebError::TooLarge, smallCap},
        {"truncated", "/truncated", WebError::Connection, {}},
        {"garbage image", "/garbage", WebError::Decode, {}, true},
        {"text as image", "/text", WebError::Decode, {}, true},
        {"redirect to a file URL", "/redirect/file", WebError::Connection, {}},
        {"redirect loop", "/redirect/loop", WebError::Connection, {}},
    };
    for (const auto& c : cases) {
        std::string url =
            c.path.empty()
                ? "http://127.0.0.1:" + std::to_string(testsupport::LoopbackServer::closedPort()) + "/x"
                : server.url(c.path);
        WebResult result = run([&](auto done) {
            return c.texture ? web.getTexture(url, done, c.options) : web.getText(url, done, c.options);
        });
        EXPECT_EQ(result.error, c.expected)
            << c.name << ": got " << webErrorName(result.error) << " " << result.message;
        EXPECT_FALSE(result.message.empty()) << c.name;
    }
}

TEST_F(WebRequestTest, ErrorStatusKeepsTheBody) {
    WebResult result = run([&](auto done) { return web.getText(server.url("/missing"), done); });
    // An error status counts as a failure, yet status and body are still filled in, so a caller
    // can read the server's explanation.
    EXPECT_EQ(result.error, WebError::Status);
    EXPECT_EQ(result.status, 404);
    EXPECT_EQ(result.body, "{\"error\":\"no such thing\"}");
}

TEST_F(WebRequestTest, FailedFileDownloadLeavesTheOldFile) {
    test::TempDir dir;
    auto target = dir.path() / "icon";
    // The old content must survive a failed download, so the target may not be emptied or replaced
    // before the response is known to be good.
    ASSERT_TRUE(Files::writeAtomic(target, "old"));
    WebResult result = run([&](auto done) { return web.getFile(server.url("/missing"), target, done); });
    EXPECT_EQ(result.error, WebError::Status);
    EXPECT_EQ(Files::read(target), std::optional<std::string>("old"));
}

TEST_F(WebRequestTest, FileDownloadsFollowRedirectsAndKeepTheBytesWhenTheFileCannotBeWritten) {
    test::TempDir dir;
    WebResult moved =
        run([&](auto done) { return web.getFile(server.url("/redirect/good"), dir.path() / "icon", done); });
    ASSERT_TRUE(moved.ok()) << moved.message;
    EXPECT_EQ(Files::read(dir.path() / "icon"),
              std::optional<std::string>(testsupport::LoopbackServer::iconBytes("redirected")));

    // A folder that is a file: nothing can be written under it, whoever runs the test.
    ASSERT_TRUE(Files::writeAtomic(dir.path() / "blocked", "a file"));
    WebResult result = run(
        [&](auto done) { return web.getFile(server.url("/png"), dir.path() / "blocked" / "icon", done); });
    EXPECT_EQ(result.error, WebError::File);
    // Although saving failed, the body holds the complete download, so a caller can use the bytes
    // without fetching them again.
    EXPECT_EQ(result.body, testsupport::LoopbackServer::pngBytes());
}

TEST_F(WebRequestTest, CancelEndsTheRequestAsCancelled) {
    WebResult result = run([&](auto done) {
        WebRequest request = web.getText(server.url("/slow"), done);
        // Cancelled before the first poll. run() still expects the request not to be done at that
        // point, so cancel() must leave the callback to poll().
        request.cancel();
        return request;
    });
    EXPECT_EQ(result.error, WebError::Cancelled);
    // A cancelled request has to leave the manager's count once its callback has run.
    EXPECT_EQ(web.activeCount(), 0u);
}

TEST_F(WebRequestTest, OnlyHttpSchemesAreFetched) {
    test::TempDir dir;
    // The file exists and has content, so an empty body shows that the scheme was refused, not
    // that the file was missing.
    ASSERT_TRUE(Files::writeAtomic(dir.path() / "secret", "local file"));
    WebResult result =
        run([&](auto done) { return web.getText("file://" + (dir.path() / "secret").string(), done); });
    EXPECT_EQ(result.error, WebError::Connection);
    EXPECT_TRUE(result.body.empty());
}

}  // namespace
}  // namespace eng
