#pragma once
// What both lobby test worlds set up before loading their scene: a 1280 x 720 screen, the data
// folder (past the first-run tutorial, as scripted runs are), English, and interstitials that
// never load (going back shows the overlay at once).
#include <filesystem>

#include "engine/platform/AdTypes.h"
#include "engine/render/Screen.h"
#include "engine/services/DataPaths.h"
#include "engine/services/PlatformInfo.h"
#include "game/framework/save/SaveReadInfo.h"
#include "game/framework/shell/DontDestory.h"
#include "game/promo/ads/AdvertService.h"

namespace lobbytest {

inline void prepareApp(const std::filesystem::path& dataDir) {
    eng::Screen::setSize(1280, 720);
    eng::DataPaths::setDataDir(dataDir);
    tt::SaveReadInfo::SeedTutorialDone();
    eng::PlatformInfo::setLanguageOverride(eng::SystemLanguage::English);
    tt::DontDestory::ForgetLanguage();
    eng::AdOutcome noFill;
    noFill.fill = false;
    tt::AdvertService::Sdk().setDefaultOutcome(eng::AdFormat::Interstitial, noFill);
}

}  // namespace lobbytest
