// The icon queue of the cross-promotion manager: one shared item per URL for the run, at most
// three working at once in request order, a working place taken again the frame after its icon
// arrives or fails, cached icons delivered three a frame without the network, and failures that
// never hold the queue up.
#include "IconWorld.h"
#include "engine/core/Log.h"

namespace icontest {
namespace {

using tt::IconItem;

// Counts the items that have taken a working place, finished ones included. A cachedFile stays set
// after the icon arrives, so the count only climbs in these checks. Each comparison adds 1 or 0.
int started(const std::vector<std::shared_ptr<IconItem>>& items) {
    int n = 0;
    for (const auto& item : items) n += item->cachedFile != nullptr;
    return n;
}

int ready(const std::vector<std::shared_ptr<IconItem>>& items) {
    int n = 0;
    for (const auto& item : items) n += item->isReady;
    return n;
}

std::vector<std::string> tenUrls(const testsupport::LoopbackServer& server) {
    std::vector<std::string> urls;
    for (int i = 0; i < 10; ++i) urls.push_back(server.url("/icon/" + std::to_string(i)));
    return urls;
}

TEST_F(IconWorld, TenIconsAtOnceRunThreeAtATimeEachArrivalLettingTheNextStartTheFrameAfter) {
    server.hold("/icon/");
    const std::vector<std::string> urls = tenUrls(server);
    std::vector<std::shared_ptr<IconItem>> items;
    for (const std::string& url : urls) items.push_back(manager().AppendIcon(url));
    // All replies are held, so no place can come free. The settling afterwards gives a fourth
    // request time to show itself, which the wait for three alone would not catch.
    ASSERT_TRUE(stepUntil([&] { return server.held() == 3; }));
    settle();
    EXPECT_EQ(server.totalRequests(), 3);
    EXPECT_EQ(started(items), 3);

    for (int k = 0; k < 10; ++k) {
        SCOPED_TRACE(k);
        server.release("/icon/" + std::to_string(k));
        // The wait returns straight after the frame in which the icon became ready, so the count
        // below is taken before another frame runs. At k = 0 it is 3, then 4 after one more step;
        // at k = 6 it is 9, then 10; from k = 7 on there is nothing left to start and both are 10.
        ASSERT_TRUE(stepUntil([&] { return items[k]->isReady; }));
        // The arrival's frame keeps its place; the next item starts in the frame after.
        EXPECT_EQ(started(items), std::min(10, k + 3));
        world().step();
        EXPECT_EQ(started(items), std::min(10, k + 4));
    }
    EXPECT_LE(server.maxOpen(), 3);
    EXPECT_EQ(server.totalRequests(), 10);
    const std::string bytes = index().value_or("");
    const std::vector<Record> listed = records(bytes);
    ASSERT_EQ(listed.size(), 10u);
    std::size_t at = 0;
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(listed[i].second, urls[i]) << "request order";
        // The byte at each record's start must be 0x28, which is 40, the length of a SHA-1 in hex.
        // The offset then moves on by the size of the record built by hand for the same URL.
        EXPECT_EQ(bytes[at], '\x28');
        at += recordFor(urls[i]).size();
    }
    EXPECT_TRUE(manager().workingPool.empty());
}

TEST_F(IconWorld, OneUrlFromTwoCallersIsOneItemOneRequestAndOneArrival) {
    const std::string url = server.url("/icon/shared");
    std::shared_ptr<IconItem> a = manager().AppendIcon(url);
    std::shared_ptr<IconItem> b = manager().AppendIcon(url);
    EXPECT_EQ(a, b);
    // Checked before a frame is stepped, while the item is still waiting in the queue.
    EXPECT_EQ(manager().iconQueue.size(), 1u);
    int arrivals = 0;
    eng::Subscription s = a->OnLoaded.subscribe([&] { ++arrivals; });
    ASSERT_TRUE(stepUntil([&] { return a->isReady; }));
    EXPECT_EQ(manager().AppendIcon(url), a) << "ready, and still the same item";
    settle();
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(server.requests("/icon/shared"), 1);
    ASSERT_NE(a->sprite, nullptr);
}

TEST_F(IconWorld, AUrlAskedForAgainWhileLoadingJoinsTheDownload) {
    server.hold("/icon/slowly");
    const std::string url = server.url("/icon/slowly");
    std::shared_ptr<IconItem> item = manager().AppendIcon(url);
    // Once the server holds the request the item has left the queue, so the second call meets a
    // download under way and not a waiting entry.
    ASSERT_TRUE(stepUntil([&] { return server.held() == 1; }));
    EXPECT_EQ(manager().AppendIcon(url), item);
    EXPECT_TRUE(manager().iconQueue.empty()) << "not queued a second time";
    settle();
    int arrivals = 0;
    eng::Subscription s = item->OnLoaded.subscribe([&] { ++arrivals; });
    server.release("/icon/slowly");
    ASSERT_TRUE(stepUntil([&] { return item->isReady; }));
    settle();
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(server.requests("/icon/slowly"), 1);
}

TEST_F(IconWorld, ANewLaunchDeliversTheCachedIconsThreeAFrameWithoutTheNetwork) {
    const std::vector<std::string> urls = tenUrls(server);
    std::vector<std::shared_ptr<IconItem>> items;
    for (const std::string& url : urls) items.push_back(manager().AppendIcon(url));
    ASSERT_TRUE(stepUntil([&] { return ready(items) == 10; }));
    const int requests = server.totalRequests();

    launch(/*appStartupHooks=*/true);
    // This step must come before the icons are asked for, so that they are looked up in a cache
    // that has already been read.
    world().step();  // the start-up hook reads the index
    ASSERT_TRUE(cache().inited);
    EXPECT_EQ(cache().cachedFiles().size(), 10u);
    // The earlier launch's items are all ready and would be counted with the new ones if they
    // stayed in the list. The frames below then bring the count to 3, 6, 9 and 10.
    items.clear();
    for (const std::string& url : urls) items.push_back(manager().AppendIcon(url));
    for (int frame = 1; frame <= 4; ++frame) {
        world().step();
        EXPECT_EQ(ready(items), std::min(10, 3 * frame)) << "frame " << frame;
    }
    settle();
    EXPECT_EQ(server.totalRequests(), requests);
}

TEST_F(IconWorld, AFourthIconArrivesAfterThreeFailuresAndTheFailedOnesAreNotAnnounced) {
    const std::string refused =
        "http://127.0.0.1:" + std::to_string(testsupport::LoopbackServer::closedPort()) + "/icon.png";
    std::vector<std::shared_ptr<IconItem>> failing = {manager().AppendIcon(refused),
                                                      manager().AppendIcon(server.url("/missing")),
                                                      manager().AppendIcon(server.url("/garbage"))};
    // Asked for last, behind three items that fill the working places, so it can start only when
    // one of them has failed.
    std::shared_ptr<IconItem> good = manager().AppendIcon(server.url("/icon/fourth"));
    int announced = 0;
    std::vector<eng::Subscription> subs;
    for (auto& item : failing) subs.push_back(item->OnLoaded.subscribe([&] { ++announced; }));
    eng::LogCapture log;
    ASSERT_TRUE(stepUntil([&] { return good->isReady; }));
    // The good icon needs just one failure to get its place, so the other two may still be working
    // when it arrives. Settling lets them end before they are checked.
    settle();
    EXPECT_EQ(announced, 0);
    for (auto& item : failing) {
        EXPECT_TRUE(item->failed) << item->id;
        EXPECT_FALSE(item->isReady);
        EXPECT_TRUE(log.contains("could not download file " + item->id + " : ")) << item->id;
    }
    EXPECT_TRUE(manager().workingPool.empty());
    EXPECT_EQ(records(index().value_or("")).size(), 1u);

    // Asked for again, a failed item is queued once more, the same item.
    std::shared_ptr<IconItem> again = manager().AppendIcon(server.url("/missing"));
    EXPECT_EQ(again, failing[1]);
    EXPECT_FALSE(again->failed);
    // The new request has already cleared the flag, so this wait can end only on the second
    // attempt's failure.
    ASSERT_TRUE(stepUntil([&] { return again->failed; }));
    EXPECT_EQ(server.requests("/missing"), 2);
}

}  // namespace
}  // namespace icontest
