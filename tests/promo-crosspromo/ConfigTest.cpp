// The cross-promotion configuration: its URL, what Parse makes of good and bad answers, and the
// one request of a launch against every fault of the loopback server.
#include <regex>
#include <thread>

#include "CpWorld.h"
#include "engine/core/Log.h"
#include "engine/services/PlatformInfo.h"
#include "game/promo/crosspromo/CPNSData.h"
#include "game/promo/crosspromo/PromoHosts.h"
#include "game/promo/crosspromo/PromoLimits.h"

namespace cptest {
namespace {

using tt::CPNSData;

// Builds one canned reply for the loopback server. Delay, drip and redirect target default to zero
// or empty, so a case spells out only the fault it is about.
testsupport::LoopbackServer::Answer answer(int status, std::string body, int delayMs = 0, int dripMs = 0,
                                           std::string location = {}) {
    testsupport::LoopbackServer::Answer a;
    a.status = status;
    a.body = std::move(body);
    a.delayMs = delayMs;
    a.dripMs = dripMs;
    a.location = std::move(location);
    return a;
}

class Configuration : public CpWorld {
protected:
    tt::Config& cfg() { return CPNSData::config(); }
    // Reduces items to their links, keeping order and repeats, so a whole list can be compared
    // with one vector.
    std::vector<std::string> links(const std::vector<tt::GameItem>& items) {
        std::vector<std::string> out;
        for (const auto& g : items) out.push_back(g.link);
        return out;
    }
};

TEST_F(Configuration, UrlNamesThisAppThePlatformAndACacheBreaker) {
    // The r value is matched in each form a number from 0 to 1 can print as: 0, 0.37, 1, or
    // exponent form such as 5.2e-05 when it is tiny. Without the last form the test would fail on
    // rare runs.
    const std::regex pattern(
        R"(http://127\.0\.0\.1:\d+/cpv2/config\?id=com\.toytower\.app&p=(android|ios)&r=(0(\.\d+)?|1|\d\.\d+e-\d+))");
    tt::PromoHosts::SetDemoServer(server.url(""));
    const std::string desktop = tt::CPManager::ConfigUrl();
    EXPECT_TRUE(std::regex_match(desktop, pattern)) << desktop;
    EXPECT_NE(desktop.find("&p=ios&"), std::string::npos) << "the desktop asks as the other platform";
    eng::PlatformInfo::setActAsPhone(true);
    const std::string phone = tt::CPManager::ConfigUrl();
    // Switched back before the result is checked, so that the rest of the test asks as the desktop
    // again.
    eng::PlatformInfo::setActAsPhone(false);
    EXPECT_NE(phone.find("&p=android&"), std::string::npos) << phone;

    tt::PromoHosts::SetDemoServer("");
    // The capture has to exist before ConfigUrl is called, since the line it looks for is logged
    // by that call.
    eng::LogCapture log;
    EXPECT_EQ(tt::CPManager::ConfigUrl(), "") << "the shipped settings name no host";
    EXPECT_TRUE(log.contains("no promotion host is set"));
}

TEST_F(Configuration, ParseBuildsBothListsFromTheIndexesAndQueuesTheFirstIcons) {
    // config(3) has games 0 to 2 only, so the stock index lists, which reach up to 11, are
    // replaced by ones in range. {2, 0} shows that the order comes from the indexes and not from
    // the games; {1, 1, 0} shows that a repeated index gives a repeated item.
    nlohmann::json doc = config(3);
    doc["reclist"] = {2, 0};
    doc["list"] = {1, 1, 0};
    int readies = 0;
    eng::Subscription s = cfg().OnReady.subscribe([&] { ++readies; });
    parse(doc);
    ASSERT_TRUE(cfg().IsReady());
    // No frame is stepped between the parse and this check, so OnReady has to fire inside Parse
    // itself.
    EXPECT_EQ(readies, 1);
    const tt::ConfigData& d = cfg().config;
    EXPECT_EQ(links(d.startPageList), (std::vector<std::string>{"market://details?id=com.example.game2",
                                                                "market://details?id=com.example.game0"}));
    EXPECT_EQ(links(d.detailList).size(), 3u) << "repeats are kept";
    // Icon addresses are baseUrl and the file name joined: the server's /icon/ and g2.png give
    // /icon/g2.png.
    EXPECT_EQ(d.games[2].icon, server.url("/icon/g2.png"));
    EXPECT_EQ(d.newGame.icon, server.url("/icon/new.png"));
    EXPECT_EQ(d.hoticon, server.url("/icon/hot.png"));
    // Only rec's icon and the hot icon are queued by the parse itself.
    EXPECT_EQ(manager().icons.size(), 2u);
    EXPECT_TRUE(manager().icons.count(server.url("/icon/rec.png")));
    EXPECT_TRUE(manager().icons.count(server.url("/icon/hot.png")));

    // Five games would be visible in the count below if this answer were taken; the three of the
    // first answer stay.
    parse(config(5));
    EXPECT_EQ(readies, 1) << "a second answer changes nothing";
    EXPECT_EQ(cfg().config.games.size(), 3u);
}

// What each kind of answer leaves: ready or not, and the two lists.
TEST_F(Configuration, BadAnswersAreReadAsFarAsTheyGoAndNeverThrow) {
    // answer turns the stock configuration into the raw text handed to Parse, so a case can edit
    // the JSON or ignore it and return any bytes. startPage and detail are the expected lengths of
    // the two lists.
    struct Case {
        const char* name;
        std::function<std::string(nlohmann::json)> answer;
        bool ready;
        std::size_t startPage;
        std::size_t detail;
    };
    // Wraps a change to the JSON as a maker of the answer text. The document comes in by value, so
    // each case spoils its own copy.
    auto edit = [](std::function<void(nlohmann::json&)> f) {
        return [f](nlohmann::json j) {
            f(j);
            return j.dump();
        };
    };
    // Every bracket is closed, so this is well-formed JSON and cannot be turned down for its
    // syntax.
    const std::string deep = std::string(5000, '[') + std::string(5000, ']');
    // The stock configuration has 12 games, 4 indexes in reclist and 10 in list, hence the 4 and
    // 10 of the good case. A fault in one part should change only the count that depends on it.
    const std::vector<Case> cases = {
        {"good", edit([](auto&) {}), true, 4, 10},
        {"off", edit([](auto& j) { j["status"] = "off"; }), false, 0, 0},
        {"bad indexes", edit([](auto& j) {
             // With 12 games the valid indexes are 0 to 11. -1, 12 and 2147483647 are dropped one
             // by one and 3 stays, which leaves a start page of one item.
             j["reclist"] = {-1, 12, 3, 2147483647};
         }),
         true, 1, 10},
        {"indexes of the wrong type", edit([](auto& j) {
             // Only the integer 1 counts. The text "1", 2.5, null and true are skipped and not
             // converted.
             j["reclist"] = {"1", 2.5, nullptr, true, 1};
         }),
         true, 1, 10},
        {"index lists of the wrong type", edit([](auto& j) {
             // A string and an object stand where arrays belong. Both lists come out empty, yet
             // the configuration still becomes ready.
             j["reclist"] = "0,1";
             j["list"] = {{"a", 1}};
         }),
         true, 0, 0},
        {"missing keys", [](nlohmann::json) { return std::string(R"({"status":"on"})"); }, true, 0, 0},
        {"games of the wrong type", edit([](auto& j) {
             // An object in place of the games array gives the indexes nothing to point at, so
             // both lists are empty although reclist and list themselves are good.
             j["games"] = {{"x", 1}};
         }),
         true, 0, 0},
        {"fields of the wrong type", edit([](auto& j) {
             // Game 0 is a number here but still holds its place in the array. Index 0 occurs in
             // both lists and still resolves, so the lengths stay 4 and 10.
             j["baseUrl"] = 7;
             j["rec"] = "x";
             j["games"][0] = 3;
         }),
         true, 4, 10},
        {"empty", [](nlohmann::json) { return std::string(); }, false, 0, 0},
        {"garbage", [](nlohmann::json) { return std::string("\x89PNG\r\n\x1a\n\x01{\"status\""); }, false, 0,
         0},
        {"cut short", [](nlohmann::json j) { return j.dump().substr(0, 60); }, false, 0, 0},
        {"null", [](nlohmann::json) { return std::string("null"); }, false, 0, 0},
        {"an array", [](nlohmann::json) { return std::string("[1,2,3]"); }, false, 0, 0},
        {"nested too deep", [deep](nlohmann::json) { return deep; }, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new object for each case, because a configuration that has become ready ignores later
        // answers.
        tt::Config fresh;
        eng::LogCapture log;
        fresh.Parse(c.answer(config()));
        EXPECT_EQ(fresh.IsReady(), c.ready);
        EXPECT_EQ(fresh.config.startPageList.size(), c.startPage);
        EXPECT_EQ(fresh.config.detailList.size(), c.detail);
        // "off" is a proper answer that switches the promotion off, so it is the one not-ready
        // case that need not leave a log line.
        if (!c.ready && std::string(c.name) != "off") {
            EXPECT_FALSE(log.lines().empty()) << "a refused answer is logged";
        }
    }
}

TEST_F(Configuration, EmptyIconPathsAreNotPrefixedNorQueued) {
    // An icon can be absent in several ways: rec has no icon key, newGame is an empty object,
    // hoticon and game 0 hold empty strings. Game 1 keeps its icon to show that the prefix still
    // works. The parse queues only the icons of rec and hoticon, and both are empty here, so
    // nothing may be queued.
    nlohmann::json doc = config(2);
    doc["rec"] = {{"link", "market://details?id=com.example.rec"}};
    doc["hoticon"] = "";
    doc["newGame"] = nlohmann::json::object();
    doc["games"][0]["icon"] = "";
    parse(doc);
    ASSERT_TRUE(cfg().IsReady());
    const tt::ConfigData& d = cfg().config;
    EXPECT_EQ(d.rec.icon, "");
    EXPECT_EQ(d.newGame.icon, "");
    EXPECT_EQ(d.games[0].icon, "");
    EXPECT_EQ(d.games[1].icon, server.url("/icon/g1.png"));
    EXPECT_TRUE(manager().icons.empty()) << "the base folder itself is never asked for";
}

// The launch's one request: a good answer becomes ready, every fault leaves it not ready, and
// each ends within the request's time-out.
TEST_F(Configuration, EachServerFaultEndsNotReadyInBoundedTime) {
    struct Case {
        const char* name;
        std::string host;  // the base the request goes to
        std::string path;  // what the server answers there
        testsupport::LoopbackServer::Answer answer;
    };
    // A valid body, sent along with the bad statuses and delays, so that a refusal must come from
    // the fault and not from the content.
    const std::string good = config().dump();
    // Each case has a path prefix of its own, which keeps the request counts apart; the refused
    // one has no path because nothing listens there. The late answer takes 3000 ms against a
    // time-out of 800 ms. The oversized one puts 409,600 spaces before a good document, which is
    // still valid JSON, so only its length can rule it out.
    const std::vector<Case> cases = {
        {"refused", "http://127.0.0.1:" + std::to_string(testsupport::LoopbackServer::closedPort()), "",
         answer(200, "")},
        {"404 with a body", server.url("/e404"), "/e404/cpv2/config", answer(404, good)},
        {"500 with a configuration", server.url("/e500"), "/e500/cpv2/config", answer(500, good)},
        {"slower than the time-out", server.url("/late"), "/late/cpv2/config", answer(200, good, 3000)},
        {"a slow drip", server.url("/drip"), "/drip/cpv2/config", answer(200, good, 0, 20)},
        {"oversized", server.url("/big"), "/big/cpv2/config",
         answer(200, std::string(400 * 1024, ' ') + good)},
        {"garbage", server.url("/junk"), "/junk/cpv2/config", answer(200, "<html>not json</html>")},
        {"a redirect loop", server.url("/loop"), "/loop/cpv2/config",
         answer(302, "", 0, 0, "/loop/cpv2/config")},
        {"a redirect to a file", server.url("/file"), "/file/cpv2/config",
         answer(302, "", 0, 0, "file:///etc/hostname")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.path.empty()) server.setAnswer(c.path, c.answer);
        // A fresh engine each time: one configuration and one request per launch.
        auto fresh = std::make_unique<eng::TestWorld>();
        tt::PromoLimits::Current().timeout = 800ms;
        tt::PromoLimits::Current().connectTimeout = 800ms;
        tt::PromoHosts::SetDemoServer(c.host);
        auto* m = fresh->add<tt::CPManager>("CPManager");
        eng::LogCapture log;
        m->DoInit();
        // Called twice on purpose: the second call must not send a second request, which the count
        // below would show.
        m->DoInit();
        const auto start = std::chrono::steady_clock::now();
        bool ended = false;
        // A request's end is recognised by its log line, in any of three wordings. The 8 s are
        // only a guard against hanging, ten times the time-out; the 1 ms sleep gives real time to
        // the network between frames.
        while (!ended && std::chrono::steady_clock::now() - start < 8s) {
            fresh->step();
            ended = log.contains("did not come") || log.contains("not JSON") || log.contains("empty");
            std::this_thread::sleep_for(1ms);
        }
        EXPECT_TRUE(ended) << "the request ended";
        EXPECT_FALSE(CPNSData::config().IsReady());
        // Redirect cases are left out of the count, since following the loop leads back to the
        // same path.
        if (!c.path.empty() && c.answer.location.empty()) {
            EXPECT_EQ(server.requestsStartingWith(c.path), 1) << "no retry";
        }
    }
}

TEST_F(Configuration, AGoodAnswerIsAskedForOnceAndBecomesReady) {
    server.setAnswer("/ok/cpv2/config", answer(200, config().dump()));
    tt::PromoHosts::SetDemoServer(server.url("/ok"));
    manager().DoInit();
    manager().DoInit();
    ASSERT_TRUE(stepUntil([&] { return CPNSData::config().IsReady(); }));
    // Readiness alone would not reveal a second request still on its way; these extra frames give
    // it time to reach the server before the count.
    settle(50ms);
    EXPECT_EQ(server.requestsStartingWith("/ok/cpv2/config?"), 1);
    EXPECT_EQ(CPNSData::config().config.games.size(), 12u);
}

}  // namespace
}  // namespace cptest
