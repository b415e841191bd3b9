#include "AdsWorld.h"

#include <unistd.h>

#include <atomic>

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/services/DataPaths.h"
#include "engine/services/PlatformInfo.h"
#include "game/framework/audio/AudioManager.h"
#include "game/promo/ads/AdvertService.h"

namespace tt::test {

AdsWorld::AdsWorld() {
    // The process id keeps parallel test processes apart, the counter the tests of one process.
    static std::atomic<int> counter{0};
    dataDir = std::filesystem::temp_directory_path() /
              ("toytower-promo-ads-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(dataDir);
    eng::DataPaths::setDataDir(dataDir);
    eng::PlatformInfo::setActAsPhone(false);
    eng::PlatformInfo::setLanguageOverride(eng::SystemLanguage::English);
    eng::Resources::add<eng::TextAsset>("Config/MyID", std::make_shared<eng::TextAsset>(kUnits));
}

AdsWorld::~AdsWorld() {
    eng::PlatformInfo::setActAsPhone(false);
    eng::PlatformInfo::setLanguageOverride(std::nullopt);
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
}

bool AdsWorld::stepUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
    auto end = std::chrono::steady_clock::now() + limit;
    while (true) {
        // A frame runs before the first check, so even a zero limit steps once.
        eng::Engine::current().step();
        if (condition()) return true;
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(1ms);
    }
}

void AdsWorld::settle(std::chrono::milliseconds wall) {
    auto end = std::chrono::steady_clock::now() + wall;
    while (std::chrono::steady_clock::now() < end) {
        eng::Engine::current().step();
        std::this_thread::sleep_for(1ms);
    }
}

eng::AdvertSdk& AdsWorld::sdk() {
    return AdvertService::Sdk();
}

// AdOutcome takes the failure flag before the reward flag, the reverse of this parameter list.
eng::AdOutcome AdsWorld::outcome(bool fill, bool reward, bool showFails,
                                 std::chrono::milliseconds showDuration) {
    return eng::AdOutcome{fill, 5ms, showFails, reward, showDuration};
}

float AdsWorld::soundVolume() {
    return AudioManager::Instance()->soundVolume;
}

float AdsWorld::musicVolume() {
    return AudioManager::Instance()->musicVolume;
}

}  // namespace tt::test
