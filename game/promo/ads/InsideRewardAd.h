#pragma once
// The app's own full-screen video advert for the maker's app, played when a rewarded advert is
// wanted and none is loaded: the trailer on "ad_panel" with a countdown that starts one second
// past the clip's length, a skip button that opens after the first seconds and asks before the
// reward is given up ("skipHint_panel"), a finished panel once the count has run out, and download
// buttons that open the promoted app's store page. The game is muted from show to close.
//
// One show at a time, one answer per show: the caller hears once, after the close, whether the
// video was watched to the end. A clip that cannot play, a player error, a video that stops
// moving, or an advert up well past its count answers false and is logged: no reward is ever
// given for a video that did not play, and the child is never left under a muted full-screen
// panel.
#include <memory>
#include <string>

#include "engine/assets/FieldTable.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoPlayer.h"
#include "game/framework/core/CallBack.h"
#include "game/framework/core/CountDown_C.h"
#include "game/framework/core/MonoSingleton.h"
#include "game/framework/core/TimeSpan.h"

namespace tt {

class InsideRewardAd final : public MonoSingleton<InsideRewardAd> {
public:
    static constexpr int extraSecond = 1;
    // The skip button opens once the count is this far below the clip's length.
    static constexpr double kSkipAfterSeconds = 5;
    // A playing video whose time stands still this long has stalled.
    static constexpr double kStallSeconds = 3;
    // The advert closes when up this long past its first count (skip-hint time not counted).
    static constexpr double kOverrunSeconds = 5;

    // Scene data: the English picture of the download buttons, and the promoted app's package
    // identifier (a setting, checked by the store-link path).
    std::shared_ptr<eng::Sprite> downloadSpr_en;
    std::string packageId;

    eng::Handle<eng::Transform> adTf;
    eng::Handle<eng::VideoPlayer> videoPlayer;
    eng::Handle<eng::Button> downloadBtn;
    eng::Handle<eng::Button> skipBtn;
    eng::Handle<eng::Text> cdText;
    eng::Handle<eng::Text> gameNameText;
    eng::Handle<eng::Text> gameIntroText;
    eng::Handle<eng::Text> adHintText;
    eng::Handle<eng::Transform> skipHintTf;
    eng::Handle<eng::Text> skipHint_title_Text;
    eng::Handle<eng::Text> skipHint_giveup_Text;
    eng::Handle<eng::Text> skipHint_cotinue_Text;
    eng::Handle<eng::Button> skipHint_giveup_Btn;
    eng::Handle<eng::Button> skipHint_continue_Btn;
    eng::Handle<eng::Transform> finishedTf;
    eng::Handle<eng::Text> fin_gameName_Text;
    eng::Handle<eng::Text> fin_gameIntro_Text;
    eng::Handle<eng::Button> fin_download_Btn;
    eng::Handle<eng::Button> fin_close_Btn;

    std::unique_ptr<CountDown_C> cd;
    CallBack<bool> onReward;
    double videoLenth = 0;
    bool canSkip = false;
    bool canReward = false;

    // `onReward(watchedToTheEnd)` runs once, after the advert has closed.
    void ShowAds(CallBack<bool> onReward);
    // `onReward` runs only when the video was watched to the end.
    void ShowAds(CallBack<> onReward);
    // Opens the promoted app's store page; the advert plays on behind it.
    void OpenMarket();
    bool IsShowing() const { return showing_; }

    // The countdown's report (also the first one, at the start).
    void CdStep(TimeSpan leftTime);
    void ShowFinishedPanel();
    // The skip button.
    void CloseBtnClick();
    // "continue" on the skip hint.
    void CloseSkipHint();
    // "give up" on the skip hint.
    void GiveUpReward();
    // Also the finished panel's close button.
    void CloseAd();

    void Init() override;
    void start() override;
    void update() override;

    static void reflect(eng::FieldTable<InsideRewardAd>& t);

private:
    void SetUp();
    bool FindParts();
    void SetTexts();
    void BindButtons();
    // Ends a show that cannot go on: closed at once, no reward, logged.
    void Abort(const std::string& why);
    void WatchPlayback(double dt);
    double VideoTime() const;

    bool setUp_ = false;
    bool partsOk_ = false;
    bool clipOk_ = false;
    bool showing_ = false;
    bool inSkipHint_ = false;
    double firstCount_ = 0;
    double shownSeconds_ = 0;
    double stalledSeconds_ = 0;
    double lastVideoTime_ = 0;
    eng::SubscriptionBag subscriptions_;
};

}  // namespace tt
