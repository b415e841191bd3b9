// The partner's promotion feed: its request, the parsing of sound and hostile answers, the loading
// promotion's picks and slots, the analytics hook, and the feed against the loopback server.
#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/services/DataPaths.h"
#include "engine/services/PlatformInfo.h"
#include "engine/testing/TestWorld.h"
#include "game/promo/crosspromo/PromoHosts.h"
#include "game/promo/crosspromo/PromoIconManager.h"
#include "game/promo/crosspromo/PromoLimits.h"
#include "support/FreshDir.h"
#include "support/LoopbackServer.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using tt::PromoIconManager;

// Requests are counted by this prefix, so the query string with its changing cache value does not
// matter.
const std::string kFeedPath = "/bcp/getKelvoInfo";

// Fixture with a data folder of its own, short time limits and no feed host. Most tests hand text
// straight to Parse; those that use the network set a host first.
class Feed : public ::testing::Test {
protected:
    Feed() : dataDir(testsupport::freshDir("toytower-feed")) {
        eng::DataPaths::setDataDir(dataDir);
        shortTimeouts();
        setHost("");
    }
    // Per engine: each new world sets them again.
    static void shortTimeouts() {
        tt::PromoLimits::Current().timeout = 800ms;
        tt::PromoLimits::Current().connectTimeout = 800ms;
    }
    ~Feed() override {
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }
    static void setHost(const std::string& host) {
        // The feed takes its host from this JSON asset, so a test that opens its own world sets
        // the host after creating it and before DoInit.
        eng::Resources::add<eng::TextAsset>(
            "Config/MyID", std::make_shared<eng::TextAsset>(json{{"Promo_feedHost", host}}.dump()));
    }
    // Looked up on every call because the manager belongs to the current world: a test that
    // creates another world gets a new manager that is not ready yet.
    PromoIconManager& feed() { return PromoIconManager::Instance(); }
    // Steps frames until the feed's request has ended; false after ten seconds of real time.
    bool settle() {
        const auto end = std::chrono::steady_clock::now() + 10s;
        while (feed().Busy()) {
            if (std::chrono::steady_clock::now() > end) return false;
            world.step();
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }
    static std::string own() { return eng::PlatformInfo::packageId(); }
    // A sound feed; the loading apps k1..k5, the third of them this app itself.
    static json goodFeed() {
        // Each info string is split at '#': "k2#x#com.example.two#Two" has the key k2, the package
        // com.example.two and the name Two. tz and lm are two brands with their own slots, and
        // their high and random lists refer to the info entries by key.
        return {
            {"baseUrl", "https://cdn.example/apps/"},
            {"apps", json::array({{{"icon", "a.png"}, {"link", "https://store.example/a"}, {"name", "A"}},
                                  {{"icon", "b.png"}, {"link", "https://store.example/b"}, {"name", "B"}}})},
            {"loading",
             {{"base_url", "https://cdn.example/loading/"},
              {"info",
               json::array({"k1#x#com.example.one#One", "k2#x#com.example.two#Two", "k3#x#" + own() + "#Us",
                            "k4#x#com.example.four#Four", "k5#x#com.example.five#Five"})},
              {"tz", {{"slot", {0, 2}}, {"high", {"k1", "k3"}}, {"random", {"k2", "k3"}}}},
              {"lm", {{"slot", {1, 3}}, {"high", json::array()}, {"random", {"k3", "k4", "k5"}}}}}}};
    }

    std::filesystem::path dataDir;
    eng::TestWorld world{1.0 / 60.0};
};

TEST_F(Feed, TheRequestNamesThisAppAndPlatformWithACacheBreakerAndNeedsAHost) {
    // The host ends in a slash, yet the expected address has a single one before the path, so the
    // joining must not double it.
    setHost("http://feed.example/");
    const std::string url = PromoIconManager::ServerUrl();
    const std::string head =
        "http://feed.example/bcp/getKelvoInfo?ver=2&app_id=" + own() + "&platform=android&cache=";
    // rfind from position 0 can match only at the start, which makes this a prefix test; what
    // follows the prefix is the cache value.
    ASSERT_EQ(url.rfind(head, 0), 0u) << url;
    const double cache = std::stod(url.substr(head.size()));
    EXPECT_GE(cache, 0.0);
    EXPECT_LT(cache, 1.0);

    // A second world gives a manager that has seen no host, apart from the one used above.
    eng::TestWorld fresh(1.0 / 60.0);
    setHost("");
    testsupport::LoopbackServer server;
    eng::LogCapture log;
    PromoIconManager::Instance().DoInit();
    EXPECT_FALSE(PromoIconManager::Instance().Busy()) << "no host: nothing is sent";
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(Feed, ASoundFeedGivesTheAppsAndTheLoadingItemsWithoutThisAppOnce) {
    int readyEvents = 0;
    auto token = feed().OnReady.subscribe([&] { ++readyEvents; });
    eng::LogCapture log;
    // Parse takes the body directly, so this test needs no server and no frames.
    ASSERT_TRUE(feed().Parse(goodFeed().dump()));
    EXPECT_TRUE(feed().Ready());
    EXPECT_TRUE(log.contains("成功获取到数据"));
    const auto& games = feed().GetMoreApps();
    ASSERT_EQ(games.size(), 2u);
    EXPECT_EQ(games[1].iconUri, "https://cdn.example/apps/b.png");
    EXPECT_EQ(games[1].link, "https://store.example/b");
    EXPECT_EQ(games[1].name, "B");
    const auto& loading = feed().jsonData.loading;
    // All five entries stay in items, this app's k3 included. It is left out further down, where
    // its key is dropped from the high and random lists.
    ASSERT_EQ(loading.items.size(), 5u);
    // The icon address is the base, the key and ".png", and the link is built from the package
    // name, so both fields of an entry end up in addresses.
    EXPECT_EQ(loading.items.at("k2"),
              (tt::PromoItemData{"https://cdn.example/loading/k2.png", "market://details?id=com.example.two",
                                 "Two", "com.example.two"}));
    EXPECT_EQ(loading.tz.high, (std::vector<std::string>{"k1"}));
    EXPECT_EQ(loading.tz.random, (std::vector<std::string>{"k2"}));
    EXPECT_EQ(loading.lm.random, (std::vector<std::string>{"k4", "k5"}));
    // Once ready, the feed turns down even the same sound body, and OnReady is not raised a second
    // time.
    EXPECT_FALSE(feed().Parse(goodFeed().dump())) << "ready once";
    EXPECT_EQ(readyEvents, 1);
}

TEST_F(Feed, EachBadEntryIsSkippedWithALineAndTheGoodOnesStay) {
    json doc = goodFeed();
    // Ten entries, of which two survive. The key becomes part of the icon's address, which is why
    // slashes in it are refused; the package goes into the store link, so it must be dotted, start
    // with a letter and hold no '&'.
    doc["loading"]["info"] =
        json::array({"short#x#com.example.s",       // three fields
                     "#x#com.example.empty#E",      // empty key
                     "dup#x#com.example.first#F",   // kept
                     "dup#x#com.example.second#S",  // repeated key
                     "../up#x#com.example.up#U",    // a key that leaves its folder
                     "a/b#x#com.example.ab#AB",     // a key with a slash
                     "bad1#x#com.example&x=1#P",    // not a package identifier
                     "bad2#x#nodots#P", "bad3#x#1com.example#P", "ok_1.v-2#x#com.ok.app#OK"});
    eng::LogCapture log;
    // tz and lm still name k1 to k5, which have no entries now, and the feed is accepted all the
    // same.
    ASSERT_TRUE(feed().Parse(doc.dump()));
    const auto& items = feed().jsonData.loading.items;
    EXPECT_EQ(items.size(), 2u);
    EXPECT_EQ(items.at("dup").packageName, "com.example.first") << "the first stays";
    EXPECT_TRUE(items.count("ok_1.v-2"));
    int skipped = 0;
    // The comparison adds 1 for a matching line and 0 otherwise. The total of 8 is the ten entries
    // less the two kept, so no entry is dropped silently.
    for (const auto& line : log.lines()) skipped += line.find("skipped") != std::string::npos;
    EXPECT_EQ(skipped, 8);
}

TEST_F(Feed, AddressesThatAreNotWebAddressesSkipTheirApps) {
    for (const char* base : {"ftp://cdn.example/", "file:///etc/", "javascript:alert(1)//", ""}) {
        SCOPED_TRACE(base);
        // A new world for each base, because a manager that is already ready would refuse the next
        // document.
        eng::TestWorld fresh(1.0 / 60.0);
        json doc = goodFeed();
        // Just the bases change while the links stay https, so the icon address alone costs an app
        // its place. With an empty base the icon is plain "a.png", which has no scheme at all.
        doc["baseUrl"] = base;
        doc["loading"]["base_url"] = base;
        eng::LogCapture log;
        // Still true: bad addresses cost the entries, not the feed, which becomes ready with empty
        // lists.
        ASSERT_TRUE(PromoIconManager::Instance().Parse(doc.dump()));
        EXPECT_TRUE(PromoIconManager::Instance().GetMoreApps().empty());
        EXPECT_TRUE(PromoIconManager::Instance().jsonData.loading.items.empty());
        EXPECT_TRUE(log.contains("not http or https"));
    }
}

TEST_F(Feed, AnswersThatAreNoFeedLeaveItNotReadyWithOneLine) {
    // The first three are not JSON; the last two are valid JSON but not objects, so a check for
    // parse errors alone would let them through.
    for (const std::string& body :
         {std::string(), std::string("garbage"), testsupport::LoopbackServer::pngBytes(),
          std::string("[1, 2]"), std::string("\"text\"")}) {
        eng::TestWorld fresh(1.0 / 60.0);
        eng::LogCapture log;
        EXPECT_FALSE(PromoIconManager::Instance().Parse(body));
        EXPECT_FALSE(PromoIconManager::Instance().Ready());
        // The size names the failing body, since one of them is binary and would not print well.
        EXPECT_EQ(log.lines().size(), 1u) << body.size();
    }
}

TEST_F(Feed, TheLoadingPromotionFillsEachBrandsSlotsWithDistinctPicks) {
    json doc = goodFeed();
    // Three slots and three usable picks for tz: one of the favoured k1 and k2, then k4 and k5.
    // "nokey" has no entry, so drawing it must not use up a slot.
    doc["loading"]["tz"] = {{"slot", {0, 2, 4}}, {"high", {"k1", "k2"}}, {"random", {"k4", "k5", "nokey"}}};
    doc["loading"]["lm"] = {{"slot", {1, 3}}, {"high", json::array()}, {"random", {"k5"}}};
    ASSERT_TRUE(feed().Parse(doc.dump()));
    for (unsigned long long seed : {1ull, 7ull, 42ull}) {
        eng::Random::seed(seed);
        const auto promo = feed().GetLoadingPromo();
        // The list is as long as both brands' slots together: three for tz and two for lm.
        ASSERT_EQ(promo.size(), 5u);
        ASSERT_TRUE(promo[0]);
        EXPECT_TRUE(promo[0]->name == "One" || promo[0]->name == "Two") << "a favoured app first";
        std::set<std::string> tz;
        for (int slot : {0, 2, 4}) {
            ASSERT_TRUE(promo[slot]) << slot << ": an unknown key gives its slot to the next";
            tz.insert(promo[slot]->packageName);
        }
        EXPECT_EQ(tz.size(), 3u) << "distinct";
        ASSERT_TRUE(promo[1]);
        // lm gets k5 with every seed, whatever tz has drawn, so picks are distinct within a brand
        // and not across the two.
        EXPECT_EQ(promo[1]->name, "Five");
        // lm has the slots 1 and 3 but one key, so slot 1 is filled and slot 3 stays empty, though
        // it is still in the list.
        EXPECT_FALSE(promo[3]) << "fewer keys than slots";
    }
    // Seeding again before each call shows that the picks come from the seeded generator and that
    // no earlier draw leaves a trace.
    eng::Random::seed(3);
    const auto first = feed().GetLoadingPromo();
    eng::Random::seed(3);
    EXPECT_EQ(feed().GetLoadingPromo(), first) << "a seeded run repeats";
}

TEST_F(Feed, SlotsOutsideTheListOrAlreadyFilledAreNeverWritten) {
    json doc = goodFeed();
    // Four slots make a list of four, so slot 0 is filled, 9 and -1 fall outside it, and the
    // second 0 finds its place taken: three skips and one pick, though four keys were on offer.
    doc["loading"]["tz"] = {
        {"slot", {0, 9, -1, 0}}, {"high", json::array()}, {"random", {"k1", "k2", "k4", "k5"}}};
    // lm has no "high" list at all here, and Parse must accept that.
    doc["loading"]["lm"] = {{"slot", json::array()}, {"random", json::array()}};
    ASSERT_TRUE(feed().Parse(doc.dump()));
    eng::LogCapture log;
    const auto promo = feed().GetLoadingPromo();
    ASSERT_EQ(promo.size(), 4u);
    EXPECT_TRUE(promo[0]);
    EXPECT_FALSE(promo[1]);
    EXPECT_FALSE(promo[2]);
    EXPECT_FALSE(promo[3]);
    int skipped = 0;
    for (const auto& line : log.lines())
        skipped += line.find("outside the list or already filled") != std::string::npos;
    EXPECT_EQ(skipped, 3);
}

TEST_F(Feed, EventsGoToTheListenerOrALine) {
    eng::LogCapture log;
    // Without a listener the event becomes an error line. It is not kept for later: the listener
    // set below hears just "tapped".
    feed().LogEvent("shown");
    EXPECT_TRUE(log.contains("Error! 需要监听 PromoIconManager.Instance.AnalyticsListener"));
    std::vector<std::string> heard;
    feed().AnalyticsListener = [&](const std::string& name) { heard.push_back(name); };
    feed().LogEvent("tapped");
    EXPECT_EQ(heard, (std::vector<std::string>{"tapped"}));
}

// Each faulty server ends the request in bounded time and leaves the feed not ready.
TEST_F(Feed, AgainstTheLoopbackServerEachFaultEndsInTimeAndOnlyASoundFeedIsRead) {
    struct Case {
        const char* name;
        testsupport::LoopbackServer::Answer answer;
        bool ready;
    };
    // The same sound body is used in several cases, so there the refusal must come from how it is
    // delivered, not from what it says.
    const std::string good = goodFeed().dump();
    using Answer = testsupport::LoopbackServer::Answer;
    auto answer = [](int status, std::string body, int delayMs = 0, int dripMs = 0,
                     std::string location = {}) {
        Answer a;
        a.status = status;
        a.body = std::move(body);
        a.delayMs = delayMs;
        a.dripMs = dripMs;
        a.location = std::move(location);
        return a;
    };
    // The limit is 800 ms, so a 1500 ms delay times out, and there is room for no more than 16
    // pauses of 50 ms, which shows that the limit covers the whole transfer and not just the wait
    // between pieces. The oversized body is 1,228,800 spaces before a sound feed; JSON allows
    // leading spaces, so size alone can refuse it.
    std::vector<Case> cases = {
        {"a sound feed", answer(200, good), true},
        {"404 with a JSON body", answer(404, R"({"baseUrl": "https://x/", "apps": []})"), false},
        {"time-out", answer(200, good, 1500), false},
        {"oversized", answer(200, std::string(1200 * 1024, ' ') + good), false},
        {"garbage", answer(200, "\x89PNG\r\n not a feed"), false},
        {"slow drip", answer(200, good, 0, 50), false},
        {"redirect followed", answer(302, "", 0, 0, "/moved-feed"), true},
        {"redirect to a file", answer(302, "", 0, 0, "file:///etc/passwd"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::TestWorld fresh(1.0 / 60.0);
        // Limits and host belong to the world just created, so both are set after it and before
        // DoInit.
        shortTimeouts();
        testsupport::LoopbackServer server;
        server.setAnswer(kFeedPath, c.answer);
        server.setAnswer("/moved-feed", answer(200, good));
        setHost(server.url(""));
        eng::LogCapture log;
        PromoIconManager& f = PromoIconManager::Instance();
        f.DoInit();
        f.DoInit();  // while the first runs: not sent again
        // The request counts as running as soon as DoInit returns. Without this check the loop
        // below could end at once and prove nothing.
        ASSERT_TRUE(f.Busy());
        const auto end = std::chrono::steady_clock::now() + 10s;
        while (f.Busy() && std::chrono::steady_clock::now() < end) {
            // Stepping lets the manager take in the result, and the short sleep gives the transfer
            // real time to proceed.
            fresh.step();
            std::this_thread::sleep_for(1ms);
        }
        ASSERT_FALSE(f.Busy()) << "bounded";
        EXPECT_EQ(f.Ready(), c.ready);
        // One request although DoInit ran twice. The redirect's second request goes to another
        // path and is not counted here.
        EXPECT_EQ(server.requestsStartingWith(kFeedPath), 1);
        EXPECT_TRUE(log.contains("already on its way"));
    }
    {
        eng::TestWorld fresh(1.0 / 60.0);
        shortTimeouts();
        // Nothing listens on this port, so the connection itself fails and no answer ever arrives,
        // unlike in the cases above.
        setHost("http://127.0.0.1:" + std::to_string(testsupport::LoopbackServer::closedPort()));
        PromoIconManager& f = PromoIconManager::Instance();
        eng::LogCapture log;
        f.DoInit();
        const auto end = std::chrono::steady_clock::now() + 10s;
        while (f.Busy() && std::chrono::steady_clock::now() < end) {
            fresh.step();
            std::this_thread::sleep_for(1ms);
        }
        // A refused connection must also clear Busy, or a later DoInit would be taken for a
        // repeat.
        EXPECT_FALSE(f.Busy());
        EXPECT_FALSE(f.Ready()) << "refused";
        EXPECT_TRUE(log.contains("no feed"));
    }
}

}  // namespace
