#pragma once
// Test world for the advert, analytics and native-bridge tests: a fixed-step engine with its own
// data folder and identifier settings, helpers that step frames until something the SDK stand-ins
// raise on their threads has reached the main thread, and a dialog presenter that answers with a
// fixed button.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/AdvertSdk.h"
#include "engine/platform/AlertPresenter.h"
#include "engine/testing/TestWorld.h"

namespace tt::test {

using namespace std::chrono_literals;

// Every unit set; the banner too (the shipped settings leave it empty).
inline constexpr const char* kUnits = R"({"Ad_interstitial": "int-unit", "Ad_video": "video-unit",
    "Ad_rewardedInterstitial": "ri-unit", "Ad_banner": "banner-unit"})";

class ButtonPresenter : public eng::AlertPresenter {
public:
    explicit ButtonPresenter(int button) : button_(button) {}
    void present(const eng::AlertRequest& request, std::function<void(int)> answer) override {
        requests.push_back(request);
        answer(button_);
    }
    std::vector<eng::AlertRequest> requests;

private:
    int button_;
};

class AdsWorld : public ::testing::Test {
protected:
    AdsWorld();
    ~AdsWorld() override;

    // Steps frames of the current engine (sleeping a little between them) until `condition` holds; false
    // after `limit`.
    bool stepUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit = 3000ms);
    // Steps frames for `wall` of real time, for checks that nothing more arrives.
    void settle(std::chrono::milliseconds wall = 60ms);
    // Lets the SDK's threads run without stepping a frame.
    static void sleepFor(std::chrono::milliseconds wall) { std::this_thread::sleep_for(wall); }

    eng::AdvertSdk& sdk();
    static eng::AdOutcome outcome(bool fill = true, bool reward = true, bool showFails = false,
                                  std::chrono::milliseconds showDuration = 5ms);
    float soundVolume();
    float musicVolume();

    std::filesystem::path dataDir;
    eng::TestWorld world{1.0 / 60.0, /*appStartupHooks=*/true};  // the app starts up as the player does
};

}  // namespace tt::test
