#include "SplashWorld.h"

#include <chrono>
#include <thread>

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/platform/standins/AdmobExtStandIn.h"
#include "engine/services/DataPaths.h"
#include "engine/services/PlatformInfo.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/native/NativeBridge.h"
#include "support/FreshDir.h"

namespace tt::test {

SplashWorld::SplashWorld() : dataDir(testsupport::freshDir("toytower-promo-splash")) {
    eng::DataPaths::setDataDir(dataDir);
    eng::PlatformInfo::setLanguageOverride(eng::SystemLanguage::English);
    setUnits(kUnits);
}

SplashWorld::~SplashWorld() {
    eng::PlatformInfo::setLanguageOverride(std::nullopt);
    // With an error code, a folder that cannot be deleted does not throw out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
}

void SplashWorld::setUnits(const std::string& json) {
    eng::Resources::add<eng::TextAsset>("Config/MyID", std::make_shared<eng::TextAsset>(json));
}

std::vector<std::string> SplashWorld::standInCalls() {
    auto ext = NativeBridge::Get().standIn<eng::AdmobExtStandIn>(eng::AdmobExtStandIn::kClassName);
    return ext ? ext->calls() : std::vector<std::string>{"no stand-in"};
}

bool SplashWorld::stepUntil(const std::function<bool()>& condition) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!condition()) {
        // The deadline is looked at only after the condition has failed, so one that already holds
        // returns true without a step.
        if (std::chrono::steady_clock::now() > end) return false;
        eng::Engine::current().step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

float SplashWorld::soundVolume() {
    return AudioManager::Instance()->soundVolume;
}

float SplashWorld::musicVolume() {
    return AudioManager::Instance()->musicVolume;
}

}  // namespace tt::test
