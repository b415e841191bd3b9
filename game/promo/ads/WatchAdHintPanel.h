#pragma once
// The watch-advert prompt that the decoration panel opens on the themed floors: it previews the
// floor's item pack and counts 5 seconds down ("the advert starts in ..."), then plays a rewarded
// interstitial, or the built-in advert when none can be used, and answers once with a RewardType.
// Confirm starts the advert at once, cancel answers cancelHint with nothing played. The panel
// itself is Game's "WatchAdHintPanel/panel", shown and hidden through Game::ShowHideObj.
#include "engine/assets/FieldTable.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/framework/core/CallBack.h"
#include "game/framework/core/CountDown_C.h"
#include "game/framework/core/MonoSingleton.h"
#include "game/framework/core/SceneNameType.h"
#include "game/promo/ads/RewardType.h"

namespace tt {

class WatchAdHintPanel final : public MonoSingleton<WatchAdHintPanel> {
public:
    using RewardType = tt::RewardType;
    static constexpr int countDownSec = 5;

    eng::Handle<eng::Button> confirmBtn;
    eng::Handle<eng::Button> cancelBtn;
    eng::Handle<eng::Text> cdHintText;
    CountDown_C cd{false};
    CallBack<RewardType> onReward;
    // Scene data: the pack previews of Floor1, Floor2 and Floor3.
    eng::Handle<eng::GameObject> pre_ins;
    eng::Handle<eng::GameObject> pre_royal;
    eng::Handle<eng::GameObject> pre_sea;

    // Opens the prompt for `tarSceneType`'s pack; `onReward` hears once how it ended.
    void CountDownShowAds(CallBack<RewardType> onReward, SceneNameType tarSceneType);
    // A rewarded interstitial is loaded (an empty cache is asked to load).
    static bool HaveCanUseAds();
    // Confirm, or the count's end.
    void ShowAds();
    void Cancel();
    // Counting, or waiting for the advert it started.
    bool IsOpen() const { return state_ != State::Hidden; }

    void Init() override;
    void start() override;

    static void reflect(eng::FieldTable<WatchAdHintPanel>& t);

private:
    enum class State { Hidden, Counting, AdvertUp };
    void SetUp();
    void Hide();
    void Answer(RewardType type);
    void ShowLabel(TimeSpan left);

    State state_ = State::Hidden;
    bool setUp_ = false;
    eng::SubscriptionBag subscriptions_;
};

}  // namespace tt
