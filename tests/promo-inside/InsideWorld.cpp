/*
 * Builds a throwaway engine around the shipped overlay and gives tests short ways to look at it,
 * tap it and move its time on. The constructor puts the process-wide settings in place before the
 * engine exists, then loads the scene, swaps the clip and waits for analytics. The destructor
 * undoes the link backend and the language override around the engine's end. The path helpers all
 * go through find, which puts "Overlay/" in front, so callers give paths below the overlay.
 */
#include "InsideWorld.h"

#include <unistd.h>

#include <atomic>
#include <thread>

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/GameObject.h"
#include "engine/platform/AnalyticsSdk.h"
#include "engine/services/DataPaths.h"
#include "engine/services/PlatformInfo.h"
#include "engine/services/UrlOpener.h"
#include "engine/ui/Button.h"
#include "engine/video/FixedVideoSource.h"
#include "game/framework/analytics/AnalyticsService.h"
#include "game/framework/analytics/MyFlurry.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/core/AppLanguage.h"

namespace tt::test {

InsideWorld::InsideWorld(ClipSpec clip, bool chinese) {
    // The process id keeps test runs in parallel processes apart, the counter keeps worlds of one
    // process apart: process 4711 gets folders ending in 4711-0, then 4711-1.
    static std::atomic<int> counter{0};
    dataDir_ = std::filesystem::temp_directory_path() /
               ("toytower-promo-inside-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(dataDir_);
    eng::DataPaths::setDataDir(dataDir_);
    eng::Resources::setContentRoot(TOYTOWER_CONTENT_DIR);
    eng::PlatformInfo::setActAsPhone(false);
    eng::PlatformInfo::setLanguageOverride(chinese ? eng::SystemLanguage::ChineseSimplified
                                                   : eng::SystemLanguage::English);
    AppLanguage::Forget();
    // A frame lasts 0.05 s, so one second of engine time is twenty frames.
    world_ = std::make_unique<eng::TestWorld>(1.0 / 20.0, /*appStartupHooks=*/true);
    eng::Resources::add<eng::TextAsset>(
        "Config/MyID",
        std::make_shared<eng::TextAsset>(R"({"Ad_interstitial": "int-unit", "Ad_video": "video-unit",
            "Ad_rewardedInterstitial": "ri-unit"})"));
    // The backend holds a pointer to this world, so the destructor has to clear it. Returning true
    // reports the link as opened.
    eng::UrlOpener::setBackend([this](const std::string& url) {
        links.push_back(url);
        return true;
    });
    world_->loadScene("Main",
                      {{"objects", {{{"template", "Prefabs/Overlay/Overlay"}, {"name", "Overlay"}}}}});
    // Must follow the scene load, because video() looks the player up in the loaded overlay.
    if (!clip.shipped)
        video()->setSource(std::make_unique<eng::FixedVideoSource>(clip.length, 4, 4, clip.openable));
    world_->step();
    // The analytics SDK answers its check at once, so events are kept from the first one.
    AnalyticsService::Get().sdk().scriptCheck(eng::AnalyticsSdk::kAvailable, 0ms);
    MyFlurry::Instance()->InitFirebase();
    stepUntil([] { return MyFlurry::isFirebaseInit(); });
}

InsideWorld::~InsideWorld() {
    // The link backend goes first because it points at this object, and the engine ends before its
    // data folder is deleted.
    eng::UrlOpener::setBackend({});
    world_.reset();
    eng::PlatformInfo::setLanguageOverride(std::nullopt);
    AppLanguage::Forget();
    // With an error code a failed removal is ignored instead of throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
}

eng::GameObject* InsideWorld::find(const std::string& path) {
    return world_->find("Overlay/" + path);
}

bool InsideWorld::active(const std::string& path) {
    eng::GameObject* o = find(path);
    return o && o->activeInHierarchy();
}

std::string InsideWorld::text(const std::string& path) {
    eng::GameObject* o = find(path);
    auto* t = o ? o->getComponent<eng::Text>() : nullptr;
    // A missing object or label yields a text naming the path, so a failed comparison tells what
    // was not found.
    return t ? t->text() : "(no text at " + path + ")";
}

void InsideWorld::click(const std::string& path) {
    eng::GameObject* o = find(path);
    // On failure this leaves click alone; the calling test goes on with the failure recorded.
    ASSERT_TRUE(o) << path;
    // Invokes the handler directly, with no raycast or visibility check, so tests can tap a button
    // that is covered or being hidden.
    o->getComponent<eng::Button>()->onClick.invoke();
}

InsideRewardAd* InsideWorld::ad() {
    return find("InsideRewardAd")->getComponent<InsideRewardAd>();
}

WatchAdHintPanel* InsideWorld::prompt() {
    return find("Game/WatchAdHintPanel")->getComponent<WatchAdHintPanel>();
}

eng::VideoPlayer* InsideWorld::video() {
    return find("InsideRewardAd/ad_panel/video")->getComponent<eng::VideoPlayer>();
}

float InsideWorld::soundVolume() {
    return AudioManager::Instance()->soundVolume;
}

float InsideWorld::musicVolume() {
    return AudioManager::Instance()->musicVolume;
}

std::vector<std::string> InsideWorld::events() {
    std::vector<std::string> names;
    for (const auto& e : AnalyticsService::Get().sdk().events()) names.push_back(e.name);
    return names;
}

// The limit is real time, not engine time. At least one frame runs even when the condition already
// holds.
bool InsideWorld::stepUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
    auto end = std::chrono::steady_clock::now() + limit;
    while (true) {
        world_->step();
        if (condition()) return true;
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(1ms);
    }
}

}  // namespace tt::test
