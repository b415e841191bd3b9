#pragma once
// Test world for the splash and app-open adverts: a fixed-step engine with its own data folder and
// advert unit settings, and a recording extension client that tests hand the facade in place of
// the phone's.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/testing/TestWorld.h"
#include "game/promo/ads/IAdmobExtClient.h"

namespace tt::test {

inline constexpr const char* kUnits = R"({"Ad_splash": "splash-unit", "Ad_open": "open-unit"})";

// Records each call as "Method arg ..."; a splash it is asked for never answers by itself.
class RecordingClient final : public IAdmobExtClient {
public:
    void Init() override { calls.push_back("Init"); }
    void InitSplash(const std::string& id) override { calls.push_back("InitSplash " + id); }
    void ShowSplash(float timeout) override {
        calls.push_back("ShowSplash " + std::to_string(static_cast<int>(timeout)));
    }
    void CacheOpenAd(const std::string& id, int count) override {
        calls.push_back("CacheOpenAd " + id + " " + std::to_string(count));
    }
    void ShowOpenAd() override { calls.push_back("ShowOpenAd"); }
    bool IsAppBackground() override {
        calls.push_back("IsAppBackground");
        return background;
    }
    void AddTestDevice(const std::string& device) override { calls.push_back("AddTestDevice " + device); }
    bool IsFromBackground() override {
        calls.push_back("IsFromBackground");
        return fromBackground;
    }

    std::vector<std::string> calls;
    bool background = false;
    bool fromBackground = false;
};

class SplashWorld : public ::testing::Test {
protected:
    SplashWorld();
    ~SplashWorld() override;

    // The advert units the run reads (before the first use of the identifiers).
    static void setUnits(const std::string& json);
    // What the app asked of the extension stand-in of the native bridge.
    static std::vector<std::string> standInCalls();
    // Steps frames (a millisecond apart) until `condition` holds, for answers that come from the
    // extension's own thread; false after ten seconds of real time.
    static bool stepUntil(const std::function<bool()>& condition);
    float soundVolume();
    float musicVolume();

    std::filesystem::path dataDir;
    eng::TestWorld world{1.0 / 60.0};
};

}  // namespace tt::test
