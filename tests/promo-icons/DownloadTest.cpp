// Downloads into the icon cache: an icon is fetched once, written as its file, indexed and then
// answered at once; at most three downloads run together; every kind of failure is logged with
// the cache's own line, leaves no file, no record and no called listener, and frees its place.
// When the disk cannot take an icon or the index, the icon still shows and the old index stays.
#include <signal.h>
#include <sys/resource.h>

#include "IconWorld.h"
#include "engine/core/Log.h"
#include "engine/services/FileUrl.h"
#include "engine/services/Files.h"
#include "game/promo/crosspromo/DownloadManager.h"

namespace icontest {
namespace {

// Runs real downloads through the icon cache against a local server that can hold, delay or spoil
// its answers. Each request goes through ask, which returns an Outcome whose counts the callbacks
// raise while stepUntil runs frames. Tests then compare those counts with the entry's state, the
// icon file, the index and the number of requests the server saw. Counts are used instead of flags
// so that a callback called twice is noticed.
struct Outcome {
    int loaded = 0;
    int failed = 0;
    std::shared_ptr<eng::Sprite> sprite;
};

std::shared_ptr<Outcome> ask(tt::LocalFileManager& cache, const std::string& url) {
    // Both callbacks hold a share of the outcome, so one that comes late still writes to live
    // memory. It must exist before GetIcon, which may answer inside the call.
    auto outcome = std::make_shared<Outcome>();
    cache.Get(url)->GetIcon(
        [outcome](const std::shared_ptr<eng::Sprite>& sprite) {
            ++outcome->loaded;
            outcome->sprite = sprite;
        },
        [outcome] { ++outcome->failed; });
    return outcome;
}

int linesWith(const eng::LogCapture& log, const std::string& fragment) {
    int n = 0;
    // Adds one for each line that holds the fragment, however often it occurs within that line.
    for (const std::string& line : log.lines()) n += line.find(fragment) != std::string::npos;
    return n;
}

TEST_F(IconWorld, AnIconIsDownloadedOnceStoredIndexedAndThenAnsweredAtOnce) {
    const std::string url = server.url("/icon/bear");
    auto first = ask(cache(), url);
    // No frame has run yet: asking alone moves the entry to LOADING.
    EXPECT_EQ(cache().Find(url)->state, tt::IconState::LOADING);
    ASSERT_TRUE(stepUntil([&] { return first->loaded == 1; }));
    ASSERT_NE(first->sprite, nullptr);
    EXPECT_EQ(first->sprite->texture()->width(), 4);
    // The file holds the bytes as the server sent them; the icon is not encoded again.
    EXPECT_EQ(eng::Files::read(iconFile(url)),
              std::optional<std::string>(testsupport::LoopbackServer::iconBytes("bear")));
    EXPECT_EQ(index(), std::optional<std::string>(recordFor(url)));

    auto again = ask(cache(), url);
    EXPECT_EQ(again->loaded, 1) << "a READY icon answers inside the call";
    EXPECT_EQ(again->sprite, first->sprite);
    // Gives a needless second request time to reach the server before the count is read, and a
    // repeated callback time to show in first.
    settle();
    EXPECT_EQ(server.requests("/icon/bear"), 1);
    EXPECT_EQ(first->loaded, 1);
}

TEST_F(IconWorld, RequestsWhileLoadingJoinTheOneDownload) {
    server.hold("/icon/shared");
    const std::string url = server.url("/icon/shared");
    auto a = ask(cache(), url);
    // Waits until the server has the first request in hand, so the second ask surely falls within
    // a running download.
    ASSERT_TRUE(stepUntil([&] { return server.held() == 1; }));
    auto b = ask(cache(), url);
    settle();
    server.release("/icon/shared");
    ASSERT_TRUE(stepUntil([&] { return a->loaded && b->loaded; }));
    EXPECT_EQ(a->sprite, b->sprite);
    EXPECT_EQ(server.requests("/icon/shared"), 1);
}

TEST_F(IconWorld, AtMostThreeDownloadsRunAndAnEndedOneGivesItsPlaceToTheNext) {
    server.hold("/icon/");
    std::vector<std::shared_ptr<Outcome>> outcomes;
    for (int i = 0; i < 5; ++i) outcomes.push_back(ask(cache(), server.url("/icon/" + std::to_string(i))));
    tt::DownloadManager& downloads = tt::DownloadManager::Instance();
    ASSERT_TRUE(stepUntil([&] { return server.held() == 3; }));
    // Three requests are held already; the extra time would let a fourth start if the limit did
    // not hold.
    settle();
    EXPECT_EQ(server.totalRequests(), 3);
    EXPECT_EQ(downloads.loadingCount(), 3u);
    EXPECT_EQ(downloads.queuedCount(), 2u);

    server.release("/icon/0");
    ASSERT_TRUE(stepUntil([&] { return outcomes[0]->loaded == 1; }));
    // Of five icons, one is done, three are loading and one waits. The freed place is filled by
    // the time the first listener's result is seen.
    EXPECT_EQ(downloads.loadingCount(), 3u) << "the next one started as the first arrived";
    EXPECT_EQ(downloads.queuedCount(), 1u);
    server.releaseAll();
    ASSERT_TRUE(stepUntil([&] {
        for (auto& o : outcomes)
            if (!o->loaded) return false;
        return true;
    }));
    // The server's highest number of open requests over the whole test, so a short excess between
    // the checks above would show too.
    EXPECT_LE(server.maxOpen(), 3);
    EXPECT_EQ(records(index().value_or("")).size(), 5u);
}

TEST_F(IconWorld, EveryFaultIsLoggedLeavesNothingBehindAndFreesItsPlace) {
    // Shortened so that the cases ending in a time-out do not hold up the test; it is set back
    // before the download that should succeed.
    cache().limits.requestTimeout = 1000ms;
    // A valid picture, so the cases that point at it cannot fail merely because the content is
    // unreadable.
    ASSERT_TRUE(eng::Files::writeAtomic(dataDir / "inside.png", testsupport::LoopbackServer::pngBytes()));
    const std::string refused =
        "http://127.0.0.1:" + std::to_string(testsupport::LoopbackServer::closedPort()) + "/a.png";
    struct Fault {
        const char* name;
        std::string url;
    };
    // All cases run in one launch on one cache, so whatever a failed case leaves behind, such as
    // an occupied place or an index file, shows up in its own checks or disturbs the next case.
    const Fault faults[] = {
        {"refused", refused},
        {"404 with a body", server.url("/missing")},
        {"time-out", server.url("/slow")},
        {"slow drip", server.url("/drip")},
        {"oversized", server.url("/oversized")},
        {"garbage bytes", server.url("/garbage")},
        {"an error page with status 200", server.url("/text")},
        {"a cut body", server.url("/truncated")},
        {"too many pixels", server.url("/pixels")},
        {"a redirect to a file URL", server.url("/redirect/file")},
        {"a redirect loop", server.url("/redirect/loop")},
        {"a file URL into the data folder", eng::FileUrl::make(dataDir / "inside.png")},
        {"another scheme", "ftp://127.0.0.1/icon.png"},
        {"an empty URL", ""},
    };
    for (const Fault& f : faults) {
        SCOPED_TRACE(f.name);
        eng::LogCapture log;
        auto outcome = ask(cache(), f.url);
        ASSERT_TRUE(stepUntil([&] { return outcome->failed == 1; }));
        // Runs on a little after the failure, to catch a second callback or a late success.
        settle(20ms);
        EXPECT_EQ(outcome->loaded, 0);
        EXPECT_EQ(outcome->failed, 1);
        EXPECT_TRUE(log.contains("could not download file " + f.url + " : ")) << f.url;
        EXPECT_FALSE(std::filesystem::exists(iconFile(f.url)));
        EXPECT_FALSE(std::filesystem::exists(indexFile()));
        tt::CachedFile* entry = cache().Find(f.url);
        ASSERT_NE(entry, nullptr);
        // The entry itself stays in the cache, but back at NOT_START and without listeners, so
        // asking again begins a new download and does not call the old listeners.
        EXPECT_EQ(entry->state, tt::IconState::NOT_START);
        EXPECT_TRUE(entry->listeners.empty());
        EXPECT_EQ(tt::DownloadManager::Instance().loadingCount(), 0u);
    }
    // The first request did reach the server, so it was the step to the file URL that was refused.
    EXPECT_EQ(server.requests("/redirect/file"), 1);
    EXPECT_EQ(eng::Files::read(dataDir / "inside.png"),
              std::optional<std::string>(testsupport::LoopbackServer::pngBytes()));

    // A redirect to a good icon is followed; the record keeps the URL that was asked for.
    cache().limits.requestTimeout = tt::IconLimits{}.requestTimeout;
    const std::string moved = server.url("/redirect/good");
    auto outcome = ask(cache(), moved);
    ASSERT_TRUE(stepUntil([&] { return outcome->loaded == 1; }));
    EXPECT_EQ(index(), std::optional<std::string>(recordFor(moved)));
}

TEST_F(IconWorld, AFailedIconIsTriedAgainWhenAskedForAgain) {
    cache().limits.requestTimeout = 500ms;
    server.hold("/icon/late");
    const std::string url = server.url("/icon/late");
    auto first = ask(cache(), url);
    ASSERT_TRUE(stepUntil([&] { return first->failed == 1; }));
    settle();
    EXPECT_EQ(server.requests("/icon/late"), 1) << "no retry by itself";

    // Ends the hold before the second ask; otherwise that request would wait until its time-out as
    // the first did.
    server.release("/icon/late");
    cache().limits.requestTimeout = tt::IconLimits{}.requestTimeout;
    auto second = ask(cache(), url);
    ASSERT_TRUE(stepUntil([&] { return second->loaded == 1; }));
    // The later success reaches only the second listener. The first one was dropped with its
    // failure.
    EXPECT_EQ(first->loaded, 0);
    EXPECT_EQ(server.requests("/icon/late"), 2);
}

TEST_F(IconWorld, AnIconThatCannotBeWrittenShowsInThisRunOnly) {
    const std::string a = server.url("/icon/a"), b = server.url("/icon/b");
    // A non-empty folder where the icon's file would go: nothing replaces it, whoever runs the test.
    for (const std::string& url : {a, b})
        ASSERT_TRUE(eng::Files::writeAtomic(iconFile(url) / "blocker", "x"));
    eng::LogCapture log;
    auto first = ask(cache(), a);
    auto second = ask(cache(), b);
    ASSERT_TRUE(stepUntil([&] { return first->loaded && second->loaded; }));
    ASSERT_NE(first->sprite, nullptr);
    EXPECT_EQ(cache().Find(a)->state, tt::IconState::READY);
    // An icon without a file gets no record, so a later launch is not pointed at a missing file.
    EXPECT_FALSE(std::filesystem::exists(indexFile()));
    // Two icons fail to be written, yet the message comes once, not once per icon.
    EXPECT_EQ(linesWith(log, "they show in this run only"), 1);

    // A new launch has only what is on disk. Neither icon was stored, so the cache starts empty.
    launch();
    cache().DoInit();
    EXPECT_TRUE(cache().cachedFiles().empty());
}

// Limits the size of files this process writes, as a full disk would, while it lives.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        // Going over the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets
        // the write fail with an error the cache can handle, so this must come before the limit is
        // set.
        previousHandler_ = ::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &previous_);
        // Only the soft limit is lowered. The hard limit stays as it was, which lets the
        // destructor raise the soft one again without special rights.
        rlimit limit = previous_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // The limit is lifted before the old handler returns, so no write can meet the low limit with
    // the signal active.
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &previous_);
        ::signal(SIGXFSZ, previousHandler_);
    }

private:
    rlimit previous_{};
    sighandler_t previousHandler_;
};

TEST_F(IconWorld, AFailedIndexWriteKeepsTheOldIndexByteForByteAndTheIconStillShows) {
    seedCache({"https://cdn.example.com/old.png"});
    const std::string old = index().value_or("");
    cache().DoInit();
    const std::string a = server.url("/icon/a"), b = server.url("/icon/b");
    // Room for an icon, not for an index that lists one more.
    const std::size_t room = old.size() + recordFor(a).size() - 1;
    // Checks the setup: the icon's own file must fit, or the test would exercise the failed icon
    // write instead of the failed index write.
    ASSERT_LT(testsupport::LoopbackServer::iconBytes("a").size(), room);
    eng::LogCapture log;
    {
        // Holds for the whole process, so it lives only in this block; the checks below run with
        // the former limit back.
        FileSizeLimit full(room);
        auto first = ask(cache(), a);
        ASSERT_TRUE(stepUntil([&] { return first->loaded == 1; }));
        // A second icon makes the cache try the index again under the same limit. The log must
        // still have one line about it.
        auto second = ask(cache(), b);
        ASSERT_TRUE(stepUntil([&] { return second->loaded == 1; }));
    }
    // The old content is compared whole: a failed write may neither shorten the index nor leave
    // part of a new one.
    EXPECT_EQ(index(), std::optional<std::string>(old));
    EXPECT_EQ(linesWith(log, "LocalFileManager: the icon index"), 1);
    EXPECT_EQ(cache().Find(b)->state, tt::IconState::READY);
}

}  // namespace
}  // namespace icontest
