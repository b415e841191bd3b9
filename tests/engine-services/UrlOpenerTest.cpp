/*
 * Tests which links UrlOpener::open accepts, what it logs, and where an accepted link goes. It
 * goes to an injected function, to a program started through programBackend, or, with the system
 * opener off and no backend set, just to the log. The backend and the system-opener switch are
 * static state shared by the whole process, so the tests put back what they change. LogCapture
 * reads the messages that open leaves behind.
 */
#include <gtest/gtest.h>

#include <thread>

#include "Pump.h"
#include "engine/core/Log.h"
#include "engine/services/Files.h"
#include "engine/services/UrlOpener.h"

namespace eng {
namespace {

// Clears the backend on scope exit, also when an ASSERT returns early. Without it a later test
// could call a lambda whose captured locals are gone.
struct BackendGuard {
    ~BackendGuard() { UrlOpener::setBackend({}); }
};

TEST(UrlOpener, OpensOnlyAllowedSchemesAndLogsEachLink) {
    BackendGuard guard;
    std::vector<std::string> opened;
    UrlOpener::setBackend([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    struct Case {
        const char* url;
        bool allowed;
    };
    // Schemes match without regard to case and the url is passed on as written: HTTPS fits "https"
    // and reaches the backend still in capitals. An empty scheme is refused, and so is a newline
    // inside an otherwise allowed link.
    const Case cases[] = {
        {"market://details?id=com.toytower.app", true},
        {"HTTPS://example.org/privacy", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"no scheme at all", false},
        {"://empty", false},
        {"https://example.org/\nsecond line", false},
    };
    for (const auto& c : cases) {
        LogCapture log;
        EXPECT_EQ(UrlOpener::open(c.url, {"market", "https"}), c.allowed) << c.url;
        EXPECT_TRUE(log.contains(c.allowed ? "link opened" : "link refused")) << c.url;
    }
    EXPECT_EQ(opened, (std::vector<std::string>{"market://details?id=com.toytower.app",
                                                "HTTPS://example.org/privacy"}));
}

// The link reaches the program as one argument, byte for byte: no shell ever reads it.
TEST(UrlOpener, ProgramBackendPassesTheLinkAsOneArgument) {
    BackendGuard guard;
    test::TempDir dir;
    auto record = dir.path() / "args";
    auto marker = dir.path() / "pwned";
    ::setenv("RECORD_ARGS_TO", record.c_str(), 1);
    UrlOpener::setBackend(UrlOpener::programBackend(TOYTOWER_TEST_DATA "/services/record-args.sh"));
    // Holds a space, a semicolon, command substitution and quote characters. A shell would split
    // the text or run the touch commands, which the marker file would reveal.
    std::string url =
        "https://example.org/a b;touch " + marker.string() + "&x=$(touch " + marker.string() + ")'\"`";
    ASSERT_TRUE(UrlOpener::open(url, {"https"}));
    // open() returns before the program has written its record, so the test waits for the file to
    // appear.
    MainThreadQueue queue;
    ASSERT_TRUE(test::pumpUntil(queue, [&] { return std::filesystem::exists(record); }));
    EXPECT_EQ(Files::read(record), std::optional<std::string>("1\n" + url));
    EXPECT_FALSE(std::filesystem::exists(marker));
    ::unsetenv("RECORD_ARGS_TO");
}

// With the system's opener off (headless runs, test worlds) an allowed link is only logged; a
// refused one is refused as before, and an injected backend still gets the link.
TEST(UrlOpener, WithTheSystemOpenerOffLinksAreOnlyLogged) {
    BackendGuard guard;
    // The switch outlives the test, so its value is saved here and put back at the end.
    const bool before = UrlOpener::systemOpener();
    UrlOpener::setSystemOpener(false);
    UrlOpener::setBackend({});
    {
        LogCapture log;
        EXPECT_TRUE(UrlOpener::open("market://details?id=com.toytower.app", {"market"}));
        EXPECT_TRUE(log.contains("link: market://details?id=com.toytower.app"));
        EXPECT_FALSE(UrlOpener::open("file:///etc/passwd", {"market"}));
        EXPECT_TRUE(log.contains("link refused"));
        EXPECT_FALSE(log.contains("link: file"));
    }
    std::vector<std::string> opened;
    UrlOpener::setBackend([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    EXPECT_TRUE(UrlOpener::open("https://example.org/", {"https"}));
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/"});
    UrlOpener::setSystemOpener(before);
}

}  // namespace
}  // namespace eng
