#pragma once
// A small start scene for the start-screen tests: a camera with Start_Anim, the two figures, the
// game name, the wings, an overlay title UI with the start button and image, and a logo of three
// short armatures (0.5 s, 0.4 s and 0.3 s) plus the unused extra one. The cross-promotion managers
// are recording stand-ins that note what the start-up had done when they were called. Runs at
// 50 frames a second, so 0.8, 1.6 and 2.6 s land on frames.
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/testing/TestWorld.h"
#include "game/promo/crosspromo/CPManager.h"
#include "game/promo/crosspromo/LoadingCpManager.h"

namespace starttest {

// What the start-up had done when a manager's DoInit ran.
struct Snapshot {
    std::string who;
    bool analyticsKept = false;    // the analytics wrapper exists and survives scene loads
    int interstitialCount = 0;     // adsCount of the interstitial wrapper
    std::size_t rewardedAds = 0;   // rewarded adverts requested
    std::size_t riSlots = 0;       // rewarded-interstitial slots requested
    bool logoStarted = false;      // the logo player was initialised
    bool cpManagerInited = false;  // the cross-promotion manager had been started
};

class RecordingCPManager final : public tt::CPManager {
public:
    explicit RecordingCPManager(std::vector<Snapshot>* trace) : trace_(trace) {}
    void DoInit() override;

private:
    std::vector<Snapshot>* trace_;
};

class RecordingLoadingCpManager final : public tt::LoadingCpManager {
public:
    explicit RecordingLoadingCpManager(std::vector<Snapshot>* trace) : trace_(trace) {}
    void DoInit() override;

private:
    std::vector<Snapshot>* trace_;
};

struct StartOptions {
    bool cpManagers = true;
    // Loads content/scenes/Start.scene.json instead of the small scene (with its own managers).
    bool shippedScene = false;
    int screenWidth = 1280;
    int screenHeight = 720;
    // Changes the scene data before it is loaded.
    std::function<void(nlohmann::json&)> edit;
};

// Data dir, language and advert stand-ins for a start-screen run; restored when it goes.
class StartEnvironment {
public:
    StartEnvironment();
    ~StartEnvironment();
    std::filesystem::path dir;
};

class StartWorld {
public:
    static constexpr double kStep = 1.0 / 50.0;
    static constexpr float kLogoSeconds[3] = {0.5f, 0.4f, 0.3f};

    explicit StartWorld(StartOptions options = {});
    ~StartWorld();

    eng::TestWorld& world() { return world_; }
    eng::GameObject* find(const std::string& path) const { return world_.find(path); }
    double now() { return world_.time().time(); }
    void step(int frames = 1) { world_.step(frames); }
    // Steps until game time has reached `t` (the frame in which it is reached included).
    void stepTo(double t);
    // Steps until `condition` holds; false after `limitSeconds` of game time.
    bool stepUntil(const std::function<bool()>& condition, double limitSeconds = 20);
    // Waits, in real time, for the analytics check that the start-up began.
    static bool waitForAnalytics(std::chrono::milliseconds limit = std::chrono::milliseconds(3000));
    // Presses and releases a finger on the centre of a UI element.
    void tapUi(const std::string& path);

    static nlohmann::json scene();
    std::vector<Snapshot> trace;

private:
    StartEnvironment env_;  // before the world: the world's services read it
    eng::TestWorld world_;
};

}  // namespace starttest
