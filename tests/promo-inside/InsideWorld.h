#pragma once
// Test world for the built-in advert and the watch-advert prompt: the shipped screen overlay
// (Prefabs/Overlay/Overlay) in a fixed-step engine with its own data folder, every advert unit
// set, analytics ready, links recorded instead of opened, and the trailer replaced by the
// stand-in clip of the length a test asks for.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/testing/TestWorld.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoPlayer.h"
#include "game/promo/ads/InsideRewardAd.h"
#include "game/promo/ads/WatchAdHintPanel.h"

namespace tt::test {

using namespace std::chrono_literals;

struct ClipSpec {
    double length = 30.2;
    bool openable = true;
    bool shipped = false;  // the committed trailer, decoded
};

class InsideWorld {
public:
    explicit InsideWorld(ClipSpec clip = {}, bool chinese = false);
    ~InsideWorld();

    eng::TestWorld& world() { return *world_; }
    InsideRewardAd* ad();
    WatchAdHintPanel* prompt();
    eng::VideoPlayer* video();
    eng::GameObject* find(const std::string& pathBelowOverlay);
    bool active(const std::string& pathBelowOverlay);
    std::string text(const std::string& pathBelowOverlay);
    void click(const std::string& buttonBelowOverlay);
    void seconds(double s) { world_->stepSeconds(s); }

    float soundVolume();
    float musicVolume();
    std::vector<std::string> events();
    std::vector<std::string> links;

    // Steps frames (sleeping a little between them) until `condition` holds; false after `limit`.
    bool stepUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit = 3000ms);

private:
    std::filesystem::path dataDir_;
    std::unique_ptr<eng::TestWorld> world_;
};

}  // namespace tt::test
