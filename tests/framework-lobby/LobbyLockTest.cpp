// A floor locked by advert: it opens only when a rewarded advert pays its reward (then the lock
// goes, the glass shows, the unlock star pops at the lock's marker and the trip starts), stays
// locked when the advert ends without one or none can be shown, opens directly on later taps,
// and is locked again at the next launch. A reward that arrives after another floor was chosen
// opens the floor without a second trip.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "LobbyWorld.h"
#include "game/framework/shell/DontDestory.h"
#include "game/framework/shell/MyGlobal.h"
#include "game/promo/ads/AdMobRewardedAds.h"
#include "game/promo/ads/AdvertService.h"

using namespace tt;
using namespace std::chrono_literals;
using lobbytest::LobbyWorld;
using Lock = SelectRoomGlobal::FloorLockType;

namespace {

constexpr int kLocked = 5;

// The floor's button is locked by advert, whatever the shipped lobby says.
void lockFloor(nlohmann::json& scene) {
    for (auto& o : scene["objects"]) {
        if (o["name"] != "SelectRoom") continue;
        for (auto& child : o["children"])
            if (child.value("name", "") == "Lobby")
                child["overrides"] = {{{"path", "FloorList_IgnoreUI/Content/Floor" + std::to_string(kLocked)},
                                       {"component", "SR_FloorItem"},
                                       {"fields", {{"lockType", "lockByAds"}}}}};
    }
}

// Lets the advert SDK's thread run, stepping no frame, until `done` holds (false after 5 s). The
// SDK's work takes wall time; the game time a test sees must not, so no frame runs meanwhile.
bool waitWithoutFrames(const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + 5s;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

// Runs the rewarded advert's show to its end: each time the SDK's thread has handed an event to the
// main thread, one frame takes it, until the wrapper has answered every show. So the frames stepped,
// and the game time the test sees, never depend on how fast the machine runs.
bool finishShows(LobbyWorld& w) {
    eng::Engine& engine = w.world().engine();
    while (!AdMobRewardedAds::Instance()->rewardedAdsQueue.empty()) {
        if (!waitWithoutFrames([&] { return !engine.mainThread().empty(); })) return false;
        w.step();
    }
    return true;
}

struct LockedLobby {
    explicit LockedLobby(std::optional<eng::AdOutcome> advert) : w(lockFloor) {
        if (advert) {
            AdvertService::Sdk().setDefaultOutcome(eng::AdFormat::Rewarded, *advert);
            AdMobRewardedAds::InitRewardAds(1);
        }
        w.settle();
        if (advert && advert->fill) {
            EXPECT_TRUE(waitWithoutFrames([] {
                const auto& ads = AdMobRewardedAds::Instance()->rewardedAds;
                return !ads.empty() && ads.front().ad->isLoaded();
            }));
        }
        item = w.floor(kLocked);
        trips = std::make_unique<eng::Subscription>(w.lobby()->onRoomClick.subscribe([this] { ++rooms; }));
    }
    eng::GameObject* part(const std::string& name) {
        return w.find(LobbyWorld::floorPath(kLocked) + "/" + name);
    }
    // The pooled unlock stars now shown under the floor button.
    int starsShown() {
        int n = 0;
        for (const auto& child : item->gameObject()->children())
            if (child->name().rfind("UnlockStar", 0) == 0 && child->activeSelf()) ++n;
        return n;
    }

    LobbyWorld w;
    SR_FloorItem* item = nullptr;
    int rooms = 0;
    std::unique_ptr<eng::Subscription> trips;
};

eng::AdOutcome advert(bool fill, bool reward) {
    eng::AdOutcome o;
    o.fill = fill;
    o.reward = reward;
    o.loadDelay = 5ms;
    o.showDuration = 5ms;
    return o;
}

TEST(LobbyLock, TheShippedLockedFloorHasItsLockMarkerAndGlass) {
    LockedLobby l(std::nullopt);
    ASSERT_NE(l.part("Lock"), nullptr);
    ASSERT_GE(l.part("Lock")->transform()->childCount(), 2) << "the second child marks the star";
    EXPECT_EQ(l.item->lockObj.get(), l.part("Lock"));
    EXPECT_EQ(l.item->glassObj.get(), l.part("Glass")) << "the child after the lock";
    EXPECT_TRUE(l.part("Lock")->activeSelf());
    EXPECT_FALSE(l.part("Glass")->activeSelf());
}

TEST(LobbyLock, OnlyAnEarnedRewardOpensTheFloor) {
    const struct {
        const char* name;
        std::optional<eng::AdOutcome> advert;
        bool opens;
    } cases[] = {
        {"reward earned", advert(true, true), true},
        {"advert closed without reward", advert(true, false), false},
        {"no advert loaded: the built-in one pays nothing", std::nullopt, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LockedLobby l(c.advert);
        const eng::Vector3 marker = l.part("Lock")->transform()->child(1)->position();
        l.item->OnMouseClick.invoke();
        EXPECT_EQ(l.rooms, 0) << "nothing happens before the advert has answered";
        ASSERT_TRUE(finishShows(l.w)) << "the advert never answered";
        EXPECT_EQ(l.item->lockType, c.opens ? Lock::unlock : Lock::lockByAds);
        EXPECT_EQ(l.part("Lock")->activeSelf(), !c.opens);
        EXPECT_EQ(l.part("Glass")->activeSelf(), c.opens);
        EXPECT_EQ(l.rooms, c.opens ? 1 : 0) << "the trip starts on a reward only";
        EXPECT_EQ(l.item->canClick, !c.opens);
        EXPECT_EQ(l.starsShown(), c.opens ? 1 : 0);
        if (c.opens) {
            for (const auto& child : l.item->gameObject()->children()) {
                if (child->name().rfind("UnlockStar", 0) == 0) {
                    EXPECT_NEAR(glm::length(child->transform()->position() - marker), 0.0f, 1e-4f);
                }
            }
        }
    }
}

TEST(LobbyLock, AnOpenedFloorOpensDirectlyLaterAndIsLockedAgainAtTheNextLaunch) {
    std::filesystem::path data;
    {
        LockedLobby l(advert(true, true));
        l.item->OnMouseClick.invoke();
        ASSERT_TRUE(finishShows(l.w));
        ASSERT_EQ(l.rooms, 1);
        l.w.stepSeconds(9.0);  // the trip up from the first floor, and the switch
        ASSERT_EQ(MyGlobal::Instance()->ActiveScene_Enum, static_cast<SceneNameType>(2 + kLocked));
        l.w.goBack();
        ASSERT_EQ(MyGlobal::Instance()->ActiveScene_Enum, SceneNameType::SelectRoom);
        ASSERT_TRUE(l.item->canClick);

        l.item->OnMouseClick.invoke();
        EXPECT_EQ(l.rooms, 2) << "no advert this time: the trip starts at once";
        EXPECT_TRUE(AdMobRewardedAds::Instance()->rewardedAdsQueue.empty());
        data = l.w.dataDir();
        std::filesystem::copy(data, data.string() + "-kept", std::filesystem::copy_options::recursive);
    }
    const std::filesystem::path kept = data.string() + "-kept";
    {
        LobbyWorld next(lockFloor, kept);
        next.settle();
        EXPECT_EQ(next.floor(kLocked)->lockType, Lock::lockByAds);
        EXPECT_TRUE(next.find(LobbyWorld::floorPath(kLocked) + "/Lock")->activeSelf());
    }
    std::filesystem::remove_all(kept);
}

TEST(LobbyLock, ARewardAfterAnotherFloorWasChosenOpensWithoutASecondTrip) {
    eng::AdOutcome slow = advert(true, true);
    slow.showDuration = 100ms;
    LockedLobby l(slow);
    l.item->OnMouseClick.invoke();
    l.w.floor(1)->OnMouseClick.invoke();  // while the advert plays
    ASSERT_EQ(l.rooms, 1);
    ASSERT_TRUE(finishShows(l.w));
    EXPECT_EQ(l.item->lockType, Lock::unlock);
    EXPECT_EQ(l.rooms, 1);
    EXPECT_FALSE(l.part("Lock")->activeSelf());
    l.w.stepSeconds(5.0);
    EXPECT_EQ(DontDestory::Instance()->sceneNameLayer.size(), 1u);
    EXPECT_EQ(MyGlobal::Instance()->ActiveScene_Enum, SceneNameType::Floor1);
}

}  // namespace
