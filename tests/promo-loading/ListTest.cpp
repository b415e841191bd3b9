// The loading strip's list: its URL, what Parse makes of good and bad answers, and the launch's one
// request against the loopback server's faults.
#include <algorithm>
#include <regex>
#include <thread>

#include "LoadingWorld.h"
#include "engine/core/Log.h"
#include "engine/services/PlatformInfo.h"
#include "game/promo/crosspromo/PromoHosts.h"
#include "game/promo/crosspromo/PromoJson.h"
#include "game/promo/crosspromo/PromoLimits.h"

namespace loadingtest {
namespace {

// Packs one canned reply for the loopback server. The defaults mean no delay, no drip and no
// redirect target, so a plain case gives only status and body, while a redirect case must pass
// both zeros to reach location.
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

// Takes the fixture's default argument, so a CPManager is in the world before each test body runs.
class StripList : public LoadingWorld {};

TEST_F(StripList, UrlNamesThisAppThePlatformAndACacheBreakerBetweenZeroAndOne) {
    // Group 1 catches the platform and group 2 the cache number. The number's class admits e and
    // the minus sign, because a tiny value may be printed as 5e-05.
    const std::regex pattern(
        R"(http://127\.0\.0\.1:\d+/loadingcp/config\?id=com\.toytower\.app&p=(android|ios)&_cache=([0-9.e-]+))");
    tt::PromoHosts::SetDemoServer(server.url(""));
    for (bool phone : {false, true}) {
        SCOPED_TRACE(phone ? "acting as the phone" : "the desktop");
        // The switch is static and outlives a world, so the test turns it off again after the
        // loop. Off must give ios and on must give android.
        eng::PlatformInfo::setActAsPhone(phone);
        const std::string url = tt::LoadingCpManager::ServerUrl();
        std::smatch m;
        // The match object keeps iterators into url, so url has to be a named string that lives as
        // long as m.
        ASSERT_TRUE(std::regex_match(url, m, pattern)) << url;
        EXPECT_EQ(m[1], phone ? "android" : "ios");
        const double cache = std::stod(m[2]);
        EXPECT_GE(cache, 0.0);
        EXPECT_LE(cache, 1.0);
    }
    eng::PlatformInfo::setActAsPhone(false);

    // With no host the URL is empty, and DoInit must then send nothing. The 30 ms of frames give a
    // stray request time to reach the server before the count is read.
    tt::PromoHosts::SetDemoServer("");
    eng::LogCapture log;
    EXPECT_EQ(tt::LoadingCpManager::ServerUrl(), "") << "the shipped settings name no host";
    manager().DoInit();
    settle(30ms);
    EXPECT_EQ(server.totalRequests(), 0);
}

TEST_F(StripList, ParseKeepsTheAnswersOrderAndAsksForEveryIcon) {
    struct Case {
        const char* name;
        std::string body;
        bool ready;
        std::vector<std::string> links;
        std::size_t iconsAsked;
    };
    // An icon that is an empty string loses only the picture: both links stay, and one icon of the
    // two is asked for.
    nlohmann::json emptyIcon = list(2);
    emptyIcon["games"][0]["icon"] = "";
    nlohmann::json fileIcon = list(2);
    // A base address that is not http stops both icons, yet the two links are still kept.
    fileIcon["baseUrl"] = "file:///etc/";
    nlohmann::json noGames = list(0);
    noGames.erase("games");
    // Missing keys are tolerated, so an empty object counts as a good list with no games. A key of
    // the wrong type rejects the whole answer, even when the rest of it could be used, and so does
    // a top level that is not an object.
    const std::vector<Case> cases = {
        {"five games", list(5).dump(), true, {linkOf(0), linkOf(1), linkOf(2), linkOf(3), linkOf(4)}, 5},
        {"two games", list(2).dump(), true, {linkOf(0), linkOf(1)}, 2},
        {"an empty object", "{}", true, {}, 0},
        {"no games key", noGames.dump(), true, {}, 0},
        {"an empty icon", emptyIcon.dump(), true, {linkOf(0), linkOf(1)}, 1},
        {"icons that are files", fileIcon.dump(), true, {linkOf(0), linkOf(1)}, 0},
        {"games not a list", R"({"baseUrl": "http://x/", "games": {"icon": "a"}})", false, {}, 0},
        {"baseUrl a number", R"({"baseUrl": 7, "games": []})", false, {}, 0},
        {"an icon a number", R"({"games": [{"icon": 3, "link": "market://x"}]})", false, {}, 0},
        {"a link a list", R"({"games": [{"icon": "a.png", "link": ["market://x"]}]})", false, {}, 0},
        {"a game a string", R"({"games": ["market://x"]})", false, {}, 0},
        {"empty", "", false, {}, 0},
        {"garbage", "<html>\x01\xff not json", false, {}, 0},
        {"null", "null", false, {}, 0},
        {"an array", "[{\"icon\": \"a.png\"}]", false, {}, 0},
        {"truncated", list(3).dump().substr(0, 40), false, {}, 0},
        {"nested too deep", std::string(200, '[') + std::string(200, ']'), false, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh engine each time: one manager and one list per launch.
        eng::TestWorld fresh;
        eng::GameObject* canvas = fresh.create("CPManager");
        auto* icons = canvas->addComponent<tt::CPManager>();
        // Fetched once the fresh world has its CPManager. A manager kept from an earlier case
        // would already hold a list and ignore the next one.
        tt::LoadingCpManager* m = tt::LoadingCpManager::Instance();
        int raised = 0;
        // Subscribed before Parse because OnReady is raised inside that call; the count is checked
        // without stepping a frame. A rejected answer must raise nothing.
        eng::Subscription s = m->OnReady.subscribe([&] { ++raised; });
        eng::LogCapture log;
        m->Parse(c.body);
        EXPECT_EQ(m->Ready(), c.ready);
        EXPECT_EQ(raised, c.ready ? 1 : 0);
        std::vector<std::string> links;
        for (const auto& item : m->list) links.push_back(item->link);
        EXPECT_EQ(links, c.links);
        // No frame has run since Parse, so this counts the icons asked for, not those that have
        // arrived.
        EXPECT_EQ(icons->icons.size(), c.iconsAsked);
        for (const auto& [url, item] : icons->icons)
            EXPECT_EQ(url.rfind(server.url("/icon/l"), 0), 0u) << url;
        // The empty body is exempt from the log checks. Each other rejected answer must leave
        // exactly one line about the loading strip, with the body in the quoted form that
        // PromoJson::Quote gives.
        if (!c.ready && !c.body.empty()) {
            const auto lines = std::count_if(
                log.lines().begin(), log.lines().end(),
                [](const std::string& line) { return line.find("loading strip") != std::string::npos; });
            EXPECT_EQ(lines, 1) << "one line for an unreadable answer";
            EXPECT_TRUE(log.contains(tt::PromoJson::Quote(c.body))) << "it quotes the answer";
        }
    }
}

TEST_F(StripList, ASecondListAndASecondStartDoNothing) {
    server.setAnswer("/ok/loadingcp/config", answer(200, list(3).dump()));
    tt::PromoHosts::SetDemoServer(server.url("/ok"));
    manager().DoInit();
    manager().DoInit();
    ASSERT_TRUE(stepUntil([&] { return manager().Ready(); }));
    // Ready turns true with the first answer, so a request from the second DoInit could still be
    // under way. These frames let it arrive and be counted.
    settle(50ms);
    EXPECT_EQ(server.requestsStartingWith("/ok/loadingcp/config?"), 1);
    // A list of one game would show as size 1 if it replaced the first, or 4 if it were appended;
    // 3 proves it was ignored.
    manager().Parse(list(1).dump());
    EXPECT_EQ(manager().list.size(), 3u) << "the first list stays";
}

// The launch's one request: every fault ends within the time-out; only a readable body, whatever
// its status, fills the list.
TEST_F(StripList, EachServerFaultEndsInBoundedTimeAndOnlyAReadableBodyIsUsed) {
    struct Case {
        const char* name;
        std::string host;
        std::string path;
        testsupport::LoopbackServer::Answer answer;
        bool ready;
    };
    const std::string good = list(3).dump();
    // The refused case has no path because nothing listens there. In the drip case, twenty pauses
    // of 40 ms already use up the 800 ms time-out. The oversized body is 409,600 spaces before a
    // good list, and JSON allows leading spaces, so only its size can get it rejected. The 500
    // case is accepted because the body decides, not the status.
    const std::vector<Case> cases = {
        {"refused", "http://127.0.0.1:" + std::to_string(testsupport::LoopbackServer::closedPort()), "",
         answer(200, ""), false},
        {"404 with a page", server.url("/e404"), "/e404/loadingcp/config",
         answer(404, "<html><body>Not here</body></html>"), false},
        {"500 with a list", server.url("/e500"), "/e500/loadingcp/config", answer(500, good), true},
        {"a slow drip past the time-out", server.url("/drip"), "/drip/loadingcp/config",
         answer(200, good, 0, 40), false},
        {"oversized", server.url("/big"), "/big/loadingcp/config",
         answer(200, std::string(400 * 1024, ' ') + good), false},
        {"a redirect loop", server.url("/loop"), "/loop/loadingcp/config",
         answer(302, "", 0, 0, "/loop/loadingcp/config"), false},
        {"a redirect to a file", server.url("/file"), "/file/loadingcp/config",
         answer(302, "", 0, 0, "file:///etc/hostname"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.path.empty()) server.setAnswer(c.path, c.answer);
        eng::TestWorld fresh;
        // The time-outs and host are set after the fresh world is made and before DoInit, which
        // starts the request that depends on them.
        tt::PromoLimits::Current().timeout = 800ms;
        tt::PromoLimits::Current().connectTimeout = 800ms;
        tt::PromoHosts::SetDemoServer(c.host);
        fresh.create("CPManager")->addComponent<tt::CPManager>();
        tt::LoadingCpManager* m = tt::LoadingCpManager::Instance();
        // Capture starts before DoInit, since a failure is recognised below only by its log line.
        eng::LogCapture log;
        m->DoInit();
        const auto start = std::chrono::steady_clock::now();
        bool ended = false;
        // Eight seconds is ten times the time-out, so reaching it means the request hung.
        while (!ended && std::chrono::steady_clock::now() - start < 8s) {
            fresh.step();
            // Success shows in Ready, failure only in one of these four phrases. If the wording of
            // those messages changes, the failing cases run to the limit and report that the
            // request never ended.
            ended = m->Ready() || log.contains("did not come") || log.contains("cannot be read") ||
                    log.contains("not JSON") || log.contains("is empty");
            std::this_thread::sleep_for(1ms);
        }
        EXPECT_TRUE(ended) << "the request ended";
        EXPECT_EQ(m->Ready(), c.ready);
        // Redirect cases are left out because following the loop asks for the same path again. The
        // refused case has no path to count.
        if (!c.path.empty() && c.answer.location.empty()) {
            EXPECT_EQ(server.requestsStartingWith(c.path), 1) << "no retry";
        }
    }
}

}  // namespace
}  // namespace loadingtest
