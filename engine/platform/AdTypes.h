#pragma once
// Shared types of the advertising SDK stand-in: formats, events, errors, rewards and the scripted
// outcome of one advert (how its load ends, whether its show fails, whether it pays a reward).
#include <chrono>
#include <functional>
#include <string>

namespace eng {

enum class AdFormat { Interstitial, Rewarded, RewardedInterstitial, Banner };

struct AdError {
    int code = 0;
    std::string message;
};

struct AdReward {
    std::string type = "reward";
    double amount = 1;
};

// Every handler runs on the SDK's worker thread, never on the main thread.
struct AdListener {
    std::function<void()> loaded;
    std::function<void(const AdError&)> failedToLoad;
    std::function<void()> opened;
    std::function<void(const AdReward&)> earnedReward;
    std::function<void()> closed;
    std::function<void(const AdError&)> failedToShow;
};

struct AdOutcome {
    bool fill = true;  // the load ends loaded (else failed to load, no fill)
    std::chrono::milliseconds loadDelay{50};
    bool showFails = false;                      // the show ends in failed-to-show
    bool reward = true;                          // rewarded formats: the viewer earns the reward
    // Scripted shows: time from opened to closed. None by default, so that a fixed-step run (whose
    // frames outpace the wall clock) sees the close within a frame or two, as the player does.
    std::chrono::milliseconds showDuration{0};
};

}  // namespace eng
