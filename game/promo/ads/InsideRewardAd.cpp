/*
 * Plays a built-in trailer as a rewarded advert and answers its caller with one flag. SetUp must
 * have found the scene parts and prepared the trailer before ShowAds accepts a show. The video and
 * a countdown then run side by side: CdStep holds the count to the video, ShowFinishedPanel grants
 * the reward, and WatchPlayback ends a show that stalls or overruns. An accepted show closes
 * through CloseAd, which unmutes the game and then runs the callback. The flags showing_,
 * inSkipHint_, canSkip and canReward decide which presses and ticks count.
 */
#include "game/promo/ads/InsideRewardAd.h"

#include <cmath>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/UIImage.h"
#include "game/framework/analytics/MyFlurry.h"
#include "game/framework/core/AppLanguage.h"
#include "game/framework/core/Binding.h"
#include "game/framework/core/FindHelper.h"
#include "game/promo/ads/AdvertAudio.h"
#include "game/promo/ads/IStoreLink.h"

namespace tt {
namespace {
eng::ComponentRegistration<InsideRewardAd> registration = [] {
    eng::ComponentRegistration<InsideRewardAd> r("InsideRewardAd");
    r.method("OpenMarket", &InsideRewardAd::OpenMarket);
    return r;
}();

// The named child's T, or none with a log line.
template <class T>
eng::Handle<T> Part(eng::Transform* under, std::string_view name, bool& ok) {
    eng::Transform* found = under ? FindHelper::FindChild(under, name) : nullptr;
    T* part = found ? found->gameObject()->getComponent<T>() : nullptr;
    if (!part) {
        eng::Log::error("InsideRewardAd: no \"" + std::string(name) + "\" with its " + "component under " +
                        (under ? under->gameObject()->name() : std::string("(missing panel)")));
        // Only ever cleared, so one flag gathers the result of the whole search and each missing
        // part gets its own log line in a single pass.
        ok = false;
    }
    return eng::Handle<T>(part);
}

eng::Handle<eng::Transform> Panel(eng::Transform* root, std::string_view name, bool& ok) {
    eng::Transform* found = FindHelper::FindChild(root, name);
    if (!found) {
        eng::Log::error("InsideRewardAd: no \"" + std::string(name) + "\" panel");
        ok = false;
    }
    return eng::Handle<eng::Transform>(found);
}

void SetActive(const eng::Handle<eng::Transform>& t, bool on) {
    if (t) t->gameObject()->setActive(on);
}
void SetText(const eng::Handle<eng::Text>& t, std::string text) {
    if (t) t->setText(std::move(text));
}
}  // namespace

void InsideRewardAd::reflect(eng::FieldTable<InsideRewardAd>& t) {
    t.field("downloadSpr_en", &InsideRewardAd::downloadSpr_en).field("packageId", &InsideRewardAd::packageId);
}

void InsideRewardAd::Init() {
    SetUp();
}

void InsideRewardAd::start() {
    SetUp();
}

void InsideRewardAd::SetUp() {
    // Init, start and ShowAds all come here and the first one does the work. The flag is set
    // before the outcome is known, so a failed set-up is not tried again; partsOk_ and clipOk_
    // keep the result for ShowAds.
    if (setUp_) return;
    setUp_ = true;
    partsOk_ = FindParts();
    cd = std::make_unique<CountDown_C>(false);
    // The callbacks test this handle instead of capturing `this`, so that a late call does nothing
    // once the component has gone.
    eng::Handle<InsideRewardAd> self(this);
    cd->onSetTextValue = [self](TimeSpan left) {
        if (self) self->CdStep(left);
    };
    cd->onCDFin = [self]() {
        if (self) self->ShowFinishedPanel();
    };
    if (!partsOk_) {
        eng::Log::error("InsideRewardAd: the advert's scene data is incomplete; it answers no reward");
        return;
    }
    videoLenth = videoPlayer->length();
    BindButtons();
    subscriptions_ += videoPlayer->errorReceived().subscribe([self](const std::string& why) {
        if (self && self->showing_) self->Abort("the video player failed (" + why + ")");
    });
    // An error raised during prepare is passed over by the handler above, since no show is up; the
    // return value alone sets clipOk_. The length is read again afterwards because preparing may
    // change what the player reports.
    clipOk_ = videoPlayer->prepare();
    if (clipOk_) videoLenth = videoPlayer->length();
    if (!clipOk_)
        eng::Log::error("InsideRewardAd: the trailer cannot be played; the advert answers no reward");
    SetTexts();
}

bool InsideRewardAd::FindParts() {
    bool ok = true;
    eng::Transform* root = transform();
    adTf = Panel(root, "ad_panel", ok);
    skipHintTf = Panel(root, "skipHint_panel", ok);
    finishedTf = Panel(root, "finished_panel", ok);
    // Names repeat between the panels ("gameName", "downloadBtn"): each is looked for under its own.
    eng::Transform* ad = adTf.get();
    videoPlayer = Part<eng::VideoPlayer>(ad, "video", ok);
    downloadBtn = Part<eng::Button>(ad, "downloadBtn", ok);
    skipBtn = Part<eng::Button>(ad, "skipBtn", ok);
    // The label sits under the button, not the panel. Without the button, Part gets a null parent,
    // logs it and fails the search.
    cdText = Part<eng::Text>(skipBtn ? skipBtn->transform() : nullptr, "Text", ok);
    gameNameText = Part<eng::Text>(ad, "gameName", ok);
    gameIntroText = Part<eng::Text>(ad, "gameIntro", ok);
    adHintText = Part<eng::Text>(ad, "adHint", ok);
    eng::Transform* hint = skipHintTf.get();
    skipHint_title_Text = Part<eng::Text>(hint, "title", ok);
    skipHint_giveup_Text = Part<eng::Text>(hint, "giveup", ok);
    skipHint_cotinue_Text = Part<eng::Text>(hint, "continue", ok);
    // The same child as the text above: the object named "giveup" must carry both a Text and a
    // Button, and so must "continue".
    skipHint_giveup_Btn = Part<eng::Button>(hint, "giveup", ok);
    skipHint_continue_Btn = Part<eng::Button>(hint, "continue", ok);
    eng::Transform* fin = finishedTf.get();
    fin_gameName_Text = Part<eng::Text>(fin, "gameName", ok);
    fin_gameIntro_Text = Part<eng::Text>(fin, "gameIntro", ok);
    fin_download_Btn = Part<eng::Button>(fin, "downloadBtn", ok);
    fin_close_Btn = Part<eng::Button>(fin, "closeBtn", ok);
    return ok;
}

void InsideRewardAd::BindButtons() {
    eng::Handle<InsideRewardAd> self(this);
    auto bind = [&](const eng::Handle<eng::Button>& button, void (InsideRewardAd::*fn)()) {
        subscriptions_ += button->onClick.subscribe([self, fn]() {
            if (self) (self.get()->*fn)();
        });
    };
    bind(downloadBtn, &InsideRewardAd::OpenMarket);
    bind(fin_download_Btn, &InsideRewardAd::OpenMarket);
    bind(skipBtn, &InsideRewardAd::CloseBtnClick);
    bind(skipHint_giveup_Btn, &InsideRewardAd::GiveUpReward);
    bind(skipHint_continue_Btn, &InsideRewardAd::CloseSkipHint);
    bind(fin_close_Btn, &InsideRewardAd::CloseAd);
}

void InsideRewardAd::SetTexts() {
    const bool zh = AppLanguage::IsChinese();
    SetText(gameNameText, "Quillora");
    SetText(fin_gameName_Text, "Quillora");
    const char* intro = zh ? "创造属于你的独一无二的故事！" : "Create your own life story!";
    SetText(gameIntroText, intro);
    SetText(fin_gameIntro_Text, intro);
    SetText(adHintText, zh ? "广告" : "AD");
    SetText(skipHint_title_Text, zh ? "观看完整版才能获得奖励" : "Watch the full video to get the reward. ");
    SetText(skipHint_giveup_Text, zh ? "放弃奖励" : "Give up");
    SetText(skipHint_cotinue_Text, zh ? "继续观看" : "Continue");
    // Chinese keeps the sprite the scene gave the buttons; other languages swap it only when
    // downloadSpr_en is set.
    if (zh || !downloadSpr_en) return;
    for (const eng::Handle<eng::Button>& button : {downloadBtn, fin_download_Btn})
        if (auto* image = button->gameObject()->getComponent<eng::UIImage>())
            image->setSprite(downloadSpr_en);
}

void InsideRewardAd::ShowAds(CallBack<bool> reward) {
    SetUp();
    if (showing_) {
        // The advert on screen keeps its own caller; this one hears at once.
        eng::Log::warning("InsideRewardAd: a show was asked while one is up; answered no reward");
        if (reward) reward(false);
        return;
    }
    // The length test is written as a negation so that NaN is refused along with zero and negative
    // lengths.
    if (!partsOk_ || !clipOk_ || !(videoLenth > 0)) {
        eng::Log::error(std::string("InsideRewardAd: the built-in advert cannot play (") +
                        (!partsOk_  ? "scene data incomplete"
                         : !clipOk_ ? "trailer not playable"
                                    : "trailer of length 0") +
                        "); answered no reward");
        if (reward) reward(false);
        return;
    }
    onReward = std::move(reward);
    showing_ = true;
    inSkipHint_ = false;
    canSkip = false;
    canReward = false;
    // Comes after both refusals, so a refused show never mutes the game and each mute here is
    // matched by the unmute in CloseAd.
    AdvertAudio::ChangeAudioVolume(0);
    SetActive(skipHintTf, false);
    SetActive(finishedTf, false);
    skipBtn->gameObject()->setActive(true);
    SetActive(adTf, true);
    if (videoPlayer && !videoPlayer->isPlaying()) {
        videoPlayer->setTime(0);
        videoPlayer->play();
    }
    // Read after the seek, so the stall watch compares the first frame with where this show really
    // starts.
    lastVideoTime_ = VideoTime();
    shownSeconds_ = 0;
    stalledSeconds_ = 0;
    // Rounded up to whole seconds: a 29.4 s video with an extraSecond of 2 counts from 32.
    // WatchPlayback also measures its overrun limit from this value.
    firstCount_ = std::ceil(videoLenth + extraSecond);
    eng::Log::info("InsideRewardAd: playing, " + std::to_string(static_cast<int>(firstCount_)) + " s");
    cd->StartCD(TimeSpan(firstCount_));
}

void InsideRewardAd::ShowAds(CallBack<> reward) {
    ShowAds(CallBack<bool>([reward = std::move(reward)](bool earned) {
        if (earned && reward) reward();
    }));
}

double InsideRewardAd::VideoTime() const {
    return videoPlayer ? videoPlayer->time() : 0.0;
}

void InsideRewardAd::CdStep(TimeSpan leftTime) {
    // With a 30 s video at 5 s, rem is 25: a count of 20 has run ahead (25 > 19) and is set to 26,
    // while a count of 27 is left alone. Within the video's last second the count is no longer
    // held back, so it can finish.
    const double rem = videoLenth - VideoTime();
    // A video behind its count pushes the count back; the label keeps the reported value.
    if (rem > 1 && rem > leftTime.count() - 1) cd->SetLeftCD(TimeSpan(static_cast<int>(rem + 1)));
    const char* suffix = "s";
    // canSkip stays set for the rest of the show even if the count is pushed back above the limit;
    // only the label's suffix is chosen afresh at each step.
    if (leftTime.count() < videoLenth - kSkipAfterSeconds) {
        canSkip = true;
        suffix = "s/跳过";
    }
    SetText(cdText, std::to_string(static_cast<long long>(leftTime.count())) + suffix);
}

void InsideRewardAd::ShowFinishedPanel() {
    if (!showing_) return;
    // The reward needs the video to be within its last second: at 28.5 s of 30, 1.5 s remain and
    // the show is aborted.
    if (videoLenth - VideoTime() > 1) {
        Abort("the count ended before the video");
        return;
    }
    canReward = true;
    eng::Log::info("InsideRewardAd: finished");
    SetActive(skipHintTf, false);
    inSkipHint_ = false;
    SetActive(finishedTf, true);
    if (skipBtn) skipBtn->gameObject()->setActive(false);
}

void InsideRewardAd::CloseBtnClick() {
    if (!showing_ || inSkipHint_ || !canSkip || canReward) return;
    // In the last second a press does nothing, so the hint cannot interrupt an advert that is
    // about to finish.
    if (videoLenth - VideoTime() <= 1) return;
    inSkipHint_ = true;
    eng::Log::info("InsideRewardAd: skip hint");
    SetActive(skipHintTf, true);
    cd->PauseCD(true);
    videoPlayer->pause();
}

void InsideRewardAd::CloseSkipHint() {
    if (!showing_ || !inSkipHint_) return;
    inSkipHint_ = false;
    SetActive(skipHintTf, false);
    cd->PauseCD(false);
    videoPlayer->play();
    // The watch does not run while the hint is up, so it starts again from the current position
    // and a stall from before the pause is not added to a new one.
    lastVideoTime_ = VideoTime();
    stalledSeconds_ = 0;
}

void InsideRewardAd::GiveUpReward() {
    // canReward is false whenever the hint is up, so CloseAd answers no reward without it being
    // cleared here.
    if (!inSkipHint_) return;
    CloseAd();
}

void InsideRewardAd::CloseAd() {
    if (!showing_) return;
    MyFlurry::LogEvent("内置广告-关闭广告");
    // Cleared before anything is stopped, so a second CloseAd or a countdown finish arriving
    // during the close returns early.
    showing_ = false;
    inSkipHint_ = false;
    SetActive(adTf, false);
    SetActive(skipHintTf, false);
    SetActive(finishedTf, false);
    if (videoPlayer) {
        videoPlayer->stop();
        videoPlayer->setTime(0);
    }
    cd->StopCD();
    AdvertAudio::ChangeAudioVolume(1);
    // The result and the callback move to locals and the fields are reset before the callback runs
    // as the last step. It can therefore start another show without this close overwriting the new
    // state.
    const bool earned = canReward;
    CallBack<bool> answer = std::move(onReward);
    onReward = nullptr;
    canSkip = false;
    canReward = false;
    if (skipBtn) skipBtn->gameObject()->setActive(true);
    eng::Log::info(std::string("InsideRewardAd: closed, ") + (earned ? "reward" : "no reward"));
    if (answer) answer(earned);
}

void InsideRewardAd::Abort(const std::string& why) {
    eng::Log::error("InsideRewardAd: " + why + "; closed without reward");
    // Cleared before CloseAd reads it, so a player error answers false even when the finished
    // panel is already up.
    canReward = false;
    CloseAd();
}

void InsideRewardAd::update() {
    // The player is paused under the hint and may have ended behind the finished panel; neither
    // may count as a stall. Time under the hint is also left out of shownSeconds_.
    if (!showing_ || canReward || inSkipHint_) return;
    WatchPlayback(eng::Engine::current().time().deltaTime());
}

void InsideRewardAd::WatchPlayback(double dt) {
    shownSeconds_ += dt;
    const double now = VideoTime();
    // A video resting at its end is not stalled: its time stands still while the count runs out.
    const bool atEnd = now >= videoLenth - 1e-6;
    if (now != lastVideoTime_ || atEnd)
        stalledSeconds_ = 0;
    else
        stalledSeconds_ += dt;
    lastVideoTime_ = now;
    if (stalledSeconds_ >= kStallSeconds) {
        Abort("the video stopped playing");
        return;
    }
    // CdStep can push the count back again and again, so a video that creeps forward would never
    // stall or finish; this limit ends it.
    if (shownSeconds_ > firstCount_ + kOverrunSeconds) Abort("the advert ran past its count");
}

void InsideRewardAd::OpenMarket() {
    MyFlurry::LogEvent("内置广告-点击广告");
    // Looked up at each press, so a path bound after set-up is found. The show itself is left
    // running.
    IStoreLink* store = Binding<IStoreLink>::Get();
    if (!store) {
        eng::Log::warning("InsideRewardAd: no store-link path; no page opened");
        return;
    }
    store->OpenMarketPackage(packageId);
}

}  // namespace tt
