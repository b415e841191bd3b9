// The more-apps request and what comes back: the address, and every way the list can fail, each
// ending in bounded time with no list, no badge, no cells and one log line.
#include "MoreAppWorld.h"
#include "engine/services/PlatformInfo.h"
#include "game/promo/crosspromo/PromoHosts.h"
#include "game/promo/moreapps/MoreAppSource.h"

namespace moreappstest {
namespace {

using AnswerTest = MoreAppWorld;

// The part before the stamp is fixed and compared exactly; the stamp depends on the clock, so it
// is held against the one the source kept. The first request is used because others may follow the
// list.
TEST_F(AnswerTest, TheRequestNamesTheAppThePlatformAndTheTime) {
    serve(answer(1));
    tt::MoreApp* more = makeColumns();
    ASSERT_TRUE(stepUntil([&] { return more->Fetched(); }));
    const auto targets = server.targets();
    ASSERT_FALSE(targets.empty());
    const std::string& first = targets.front();
    const std::string prefix =
        std::string(kListPath) + "?app_id=" + eng::PlatformInfo::packageId() + "&platform=android&_cache=";
    ASSERT_EQ(first.rfind(prefix, 0), 0u) << first;
    const std::string stamp = first.substr(prefix.size());
    ASSERT_EQ(stamp.size(), 6u) << first;
    EXPECT_EQ(stamp, more->source().CACHE);
    const int hour = std::stoi(stamp.substr(0, 2));
    EXPECT_TRUE(hour >= 1 && hour <= 12) << "a 12-hour clock";
}

// Fetched() tells that the attempt has ended, not that a list came. It must turn true here too, or
// whoever waits for it would wait until the time bound.
TEST_F(AnswerTest, NoHostAsksNothing) {
    tt::PromoHosts::SetDemoServer("");
    tt::MoreApp* more = makeColumns();
    ASSERT_TRUE(stepUntil([&] { return more->Fetched(); }));
    EXPECT_EQ(server.totalRequests(), 0);
    EXPECT_TRUE(loggedWith("no promotion host is set"));
}

TEST_F(AnswerTest, EveryBadAnswerLeavesNoListAndOneLine) {
    using Answer = testsupport::LoopbackServer::Answer;
    // A readable list, so the cases that send it fail because of their status or delay and not
    // their content.
    const std::string good = answer(4).dump();
    struct Case {
        const char* name;
        Answer answer;
        bool refused = false;
    };
    const auto with = [](int status, std::string body, int delayMs = 0, std::string location = {}) {
        Answer a;
        a.status = status;
        a.body = std::move(body);
        a.delayMs = delayMs;
        a.location = std::move(location);
        return a;
    };
    std::vector<Case> cases = {
        {"refused", {}, true},
        {"404 with a readable list", with(404, good)},
        {"500 with a readable list", with(500, good)},
        {"time-out", with(200, good, 2500)},
        {"oversized", with(200, "{\"apps\": [\"" + std::string(300 * 1024, 'x') + "\"]}")},
        {"redirect to a file", with(302, "", 0, "file:///etc/passwd")},
        {"garbage", with(200, "<html>not json")},
        {"null", with(200, "null")},
        {"an array", with(200, "[1, 2, 3]")},
        {"apps not a list", with(200, R"({"baseUrl": "http://x/", "apps": "many"})")},
        {"baseUrl a number", with(200, R"({"baseUrl": 5, "apps": []})")},
        {"an app not an object", with(200, R"({"baseUrl": "http://x/", "apps": [1]})")},
        {"a link not text", with(200, R"({"baseUrl": "http://x/", "apps": [{"icon": "a.png", "link": 3}]})")},
        {"nested too deep", with(200, std::string(40, '[') + std::string(40, ']'))},
    };
    // The server and its request counts are shared by the cases, while the columns are built anew
    // for each. That is why the warnings are cleared and the badge count is taken before each
    // fetch.
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Nothing listens on a closed port, so the connection itself fails. The other branch must
        // set the address again, because this case changes it.
        if (c.refused)
            tt::PromoHosts::SetDemoServer("http://127.0.0.1:" +
                                          std::to_string(testsupport::LoopbackServer::closedPort()));
        else
            tt::PromoHosts::SetDemoServer(server.url(""));
        server.setAnswer(kListPath, c.answer);
        warnings.clear();
        const int badgeAsks = server.requests("/icon/badge.png");
        tt::MoreApp* more = makeColumns([](tt::MoreApp& m) { m.m_ifShowMoreAppIcon = true; });
        // The wait must be longer than the 2.5 second delay of the time-out case, so that a late
        // answer could still show up as a wrong success.
        ASSERT_TRUE(stepUntil([&] { return more->Fetched(); }, 5s));
        EXPECT_FALSE(more->serverData());
        EXPECT_TRUE(more->r_apps.empty() && more->l_apps.empty());
        EXPECT_EQ(more->ba_r->gameObject()->transform()->childCount(), 0);
        EXPECT_EQ(server.requests("/icon/badge.png"), badgeAsks) << "no badge asked";
        // The web layer may log its own line for the failed request; the list says it once.
        EXPECT_EQ(warningsWith("MoreApp 'MoreApp'"), 1) << (warnings.empty() ? "" : warnings.back());
        // The whole parent goes, at once, so the next case doesn't find the old columns.
        world().engine().destroyImmediate(more->gameObject()->parent());
    }
}

TEST(MoreAppScreen, ThePadRuleTheAdaptedSizeAndTheStamp) {
    struct Pad {
        const char* model;
        int width, height;
        bool pad;
    };
    // Either the shape or the model decides. 2048x1536 is 1.33 wide to high and counts, while
    // 1500x1000 at 1.5 does not. A model counts when it starts with "Pad" after leading blanks;
    // having it later in the word or in lower case is not enough.
    for (const Pad& c :
         {Pad{"PC", 2400, 1080, false}, Pad{"PC", 2048, 1536, true}, Pad{"PC", 1920, 1080, false},
          Pad{"PadPro", 1920, 1080, true}, Pad{"  Pad Air", 1920, 1080, true}, Pad{"iPad", 1920, 1080, false},
          Pad{"Notepad", 1920, 1080, false}, Pad{"PC", 1500, 1000, false}}) {
        SCOPED_TRACE(c.model + std::string(" ") + std::to_string(c.width) + "x" + std::to_string(c.height));
        EXPECT_EQ(tt::MoreAppSource::IsPad(c.model, c.width, c.height), c.pad);
    }
    struct Size {
        int width, height;
        float x, y;
    };
    // The expected sizes follow from dividing by the smaller of width / 1920 and height / 1080.
    // For 1024x768 these are 0.533 and 0.711, so the result is 1920 by 1440; for 2400x1080 the
    // smaller is 1 and nothing changes.
    for (const Size& c : {Size{2400, 1080, 2400, 1080}, Size{2048, 1536, 1920, 1440},
                          Size{1920, 1080, 1920, 1080}, Size{1024, 768, 1920, 1440}}) {
        const eng::Vector2 got = tt::MoreAppSource::AdaptedScreenSize(c.width, c.height);
        EXPECT_NEAR(got.x, c.x, 0.01f) << c.width << "x" << c.height;
        EXPECT_NEAR(got.y, c.y, 0.01f) << c.width << "x" << c.height;
    }
    eng::LocalTime t;
    // The stamp is hour, minute and second, two digits each, on a 12-hour clock: 13 becomes 01,
    // while both 0 and 12 are written as 12.
    t.hour = 13, t.minute = 5, t.second = 9;
    EXPECT_EQ(tt::MoreAppSource::CacheStamp(t), "010509");
    t.hour = 0, t.minute = 0, t.second = 0;
    EXPECT_EQ(tt::MoreAppSource::CacheStamp(t), "120000");
    t.hour = 12, t.minute = 59, t.second = 59;
    EXPECT_EQ(tt::MoreAppSource::CacheStamp(t), "125959");
}

}  // namespace
}  // namespace moreappstest
