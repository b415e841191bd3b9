#pragma once
// The shows of one full-screen advert wrapper that are still up, each with its caller's callbacks:
// a show begins muted, learns whether its reward was earned, and when its advert has gone the game
// is unmuted (once no other show is up) before its callbacks run. Each show keeps its own
// callbacks, so an advert's close runs only the callbacks of the show that put it up.
// `Result...` is what the callbacks hear: nothing, or whether the reward was earned.
#include <algorithm>
#include <utility>
#include <vector>

#include "game/framework/core/CallBack.h"
#include "game/promo/ads/AdvertAudio.h"

namespace tt {

template <class... Result>
class AdvertShowQueue {
    static_assert(sizeof...(Result) == 0 || (sizeof...(Result) == 1 && (std::is_same_v<Result, bool> && ...)),
                  "callbacks hear nothing or the reward flag");

public:
    // Mutes the game and keeps `call` for the show of the advert `serial`, which is about to go up.
    void Begin(int serial, CallBack<Result...> call) {
        AdvertAudio::ChangeAudioVolume(0);
        shows_.push_back({serial, {std::move(call)}, false});
    }

    void MarkReward(int serial) {
        for (PendingShow& show : shows_)
            if (show.serial == serial) show.isReward = true;
    }

    // The advert `serial` has gone (closed, or failed to show).
    void Finish(int serial) {
        auto it = std::find_if(shows_.begin(), shows_.end(),
                               [&](const PendingShow& p) { return p.serial == serial; });
        if (it == shows_.end()) return;
        PendingShow show = std::move(*it);
        shows_.erase(it);
        if (shows_.empty()) AdvertAudio::ChangeAudioVolume(1);
        for (auto& action : show.actions) {
            if (!action) continue;
            if constexpr (sizeof...(Result) == 0)
                action();
            else
                action(show.isReward);
        }
    }

    bool empty() const { return shows_.empty(); }
    std::size_t size() const { return shows_.size(); }

private:
    struct PendingShow {
        int serial = 0;
        std::vector<CallBack<Result...>> actions;
        bool isReward = false;
    };
    std::vector<PendingShow> shows_;
};

}  // namespace tt
