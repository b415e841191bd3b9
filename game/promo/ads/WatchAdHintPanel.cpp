/*
 * Runs the watch-advert prompt as a small state machine. CountDownShowAds stores the caller's
 * callback and starts the count; the count's end or the confirm button leads to ShowAds, the
 * cancel button to Cancel. Both act only while the state is Counting, so whichever comes first
 * decides and the other does nothing. After ShowAds the state stays AdvertUp until the advert
 * reports back, and then Answer hands the result to the stored callback.
 */
#include "game/promo/ads/WatchAdHintPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "game/framework/analytics/MyFlurry.h"
#include "game/framework/core/AppLanguage.h"
#include "game/framework/core/FindHelper.h"
#include "game/framework/core/Game.h"
#include "game/promo/ads/AdMobRewardedInterstitialAds.h"
#include "game/promo/ads/InsideRewardAd.h"

namespace tt {
namespace {
eng::ComponentRegistration<WatchAdHintPanel> registration("WatchAdHintPanel");
}

void WatchAdHintPanel::reflect(eng::FieldTable<WatchAdHintPanel>& t) {
    t.field("pre_ins", &WatchAdHintPanel::pre_ins)
        .field("pre_royal", &WatchAdHintPanel::pre_royal)
        .field("pre_sea", &WatchAdHintPanel::pre_sea);
}

void WatchAdHintPanel::Init() {
    SetUp();
}

void WatchAdHintPanel::start() {
    SetUp();
}

// Reached from Init, start and CountDownShowAds; the flag lets only the first call through, so no
// button is subscribed twice. A missing part is logged and skipped, and the count can still start
// the advert without it. The handlers keep a handle and test it, so one that fires after this
// component is gone does nothing.
void WatchAdHintPanel::SetUp() {
    if (setUp_) return;
    setUp_ = true;
    eng::Handle<WatchAdHintPanel> self(this);
    auto part = [&](std::string_view name) {
        eng::Transform* found = FindHelper::FindChild(transform(), name);
        if (!found) eng::Log::error("WatchAdHintPanel: no \"" + std::string(name) + "\" under the prompt");
        return found ? found->gameObject() : nullptr;
    };
    if (eng::GameObject* o = part("confirmBtn"))
        confirmBtn = eng::Handle<eng::Button>(o->getComponent<eng::Button>());
    if (eng::GameObject* o = part("cancelBtn"))
        cancelBtn = eng::Handle<eng::Button>(o->getComponent<eng::Button>());
    if (eng::GameObject* o = part("cdHintText"))
        cdHintText = eng::Handle<eng::Text>(o->getComponent<eng::Text>());
    if (confirmBtn)
        subscriptions_ += confirmBtn->onClick.subscribe([self]() {
            if (self) self->ShowAds();
        });
    if (cancelBtn)
        subscriptions_ += cancelBtn->onClick.subscribe([self]() {
            if (self) self->Cancel();
        });
    cd.onCDFin = [self]() {
        if (self) self->ShowAds();
    };
    cd.onSetTextValue = [self](TimeSpan left) {
        if (self) self->ShowLabel(left);
    };
}

void WatchAdHintPanel::ShowLabel(TimeSpan left) {
    // The cast cuts off any fraction instead of rounding, so 4.9 left reads as 4.
    const std::string seconds = std::to_string(static_cast<long long>(left.count()));
    if (cdHintText)
        cdHintText->setText(AppLanguage::IsChinese() ? "广告将在" + seconds + "s后开始"
                                                     : "Ad will start in" + seconds + "s...");
}

void WatchAdHintPanel::CountDownShowAds(CallBack<RewardType> answer, SceneNameType tarSceneType) {
    SetUp();
    if (state_ != State::Hidden) {
        // The open prompt keeps its own caller; this one hears at once, with nothing played.
        eng::Log::warning("WatchAdHintPanel: a prompt was asked while one is open; answered cancelHint");
        if (answer) answer(RewardType::cancelHint);
        return;
    }
    // Checked before the answer is stored or the state changes, so a missing panel leaves the
    // prompt Hidden and a later call can try again.
    Game* game = Game::Instance();
    eng::GameObject* panel = game ? game->watchAdHint_Panel.get() : nullptr;
    if (!panel) {
        eng::Log::error("WatchAdHintPanel: no prompt panel in the scene; answered cancelHint");
        if (answer) answer(RewardType::cancelHint);
        return;
    }
    // An earlier prompt may have left another floor's preview on. A scene type outside the three
    // floors shows none.
    for (const auto& preview : {pre_ins, pre_royal, pre_sea})
        if (preview) preview->setActive(false);
    eng::Handle<eng::GameObject> shown;
    if (tarSceneType == SceneNameType::Floor3) shown = pre_sea;
    if (tarSceneType == SceneNameType::Floor2) shown = pre_royal;
    if (tarSceneType == SceneNameType::Floor1) shown = pre_ins;
    if (shown) shown->setActive(true);
    onReward = std::move(answer);
    // Must be set before the count runs: ShowAds returns at once in any other state, and the
    // prompt would never end.
    state_ = State::Counting;
    game->ShowHideObj(panel, true);
    cd.StartCD(TimeSpan(countDownSec));
}

bool WatchAdHintPanel::HaveCanUseAds() {
    return AdMobRewardedInterstitialAds::Instance()->GetCanUseAd() != nullptr;
}

void WatchAdHintPanel::Hide() {
    // Confirm and cancel can arrive with time left, so the count ends here with the panel.
    cd.StopCD();
    Game* game = Game::Instance();
    if (game && game->watchAdHint_Panel) game->ShowHideObj(game->watchAdHint_Panel.get(), false);
}

void WatchAdHintPanel::Cancel() {
    if (state_ != State::Counting) return;  // a second tap, or after the count has ended
    state_ = State::Hidden;
    Hide();
    Answer(RewardType::cancelHint);
}

void WatchAdHintPanel::ShowAds() {
    if (state_ != State::Counting) return;
    // Leaving Counting first means a confirm tap and the count's end cannot start two adverts, and
    // a new prompt is refused until the advert reports back.
    state_ = State::AdvertUp;
    Hide();
    eng::Handle<WatchAdHintPanel> self(this);
    auto done = [self](bool earned) {
        if (!self) return;
        // Set before answering, or a prompt opened from inside the answer would be refused as
        // already open.
        self->state_ = State::Hidden;
        self->Answer(earned ? RewardType::reward : RewardType::cancelAd);
    };
    if (HaveCanUseAds()) {
        MyFlurry::LogEvent("插页激励视频-播正常广告");
        AdMobRewardedInterstitialAds::ShowAds(CallBack<bool>(done));
    } else {
        MyFlurry::LogEvent("插页激励视频-播内置广告");
        InsideRewardAd::Instance()->ShowAds(CallBack<bool>(done));
    }
}

void WatchAdHintPanel::Answer(RewardType type) {
    // Cleared before it runs: the answer may open the next prompt.
    CallBack<RewardType> answer = std::move(onReward);
    // A move need not leave its source empty, so the field is cleared by hand.
    onReward = nullptr;
    eng::Log::info(std::string("WatchAdHintPanel: ") + (type == RewardType::reward       ? "reward"
                                                        : type == RewardType::cancelHint ? "cancelHint"
                                                                                         : "cancelAd"));
    if (answer) answer(type);
}

}  // namespace tt
