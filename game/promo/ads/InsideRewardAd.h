#pragma once
// The app's built-in video advert, played when a rewarded advert is wanted and none is loaded.
// This form has no video yet: it shows nothing and answers at once that no reward was earned.
#include "game/framework/core/CallBack.h"
#include "game/framework/core/MonoSingleton.h"

namespace tt {

class InsideRewardAd final : public MonoSingleton<InsideRewardAd> {
public:
    // `onReward(watchedToTheEnd)` runs once.
    void ShowAds(CallBack<bool> onReward);
    // `onReward` runs only when the video was watched to the end.
    void ShowAds(CallBack<> onReward);
};

}  // namespace tt
