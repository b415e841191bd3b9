/*
 * Runs the start scene as a chain of callbacks. Awake hides the title, start registers the
 * listeners and hands over to LumoUser, StartUpContinuation puts the splash advert in front when
 * it is on, and StartUpSteps starts the services and the logo. The logo's animFinished event leads
 * to PlayStartAnim, whose coroutine brings the title parts in beat by beat until OnWingsGrown
 * unlocks the button. The title's object handles are tested before use, so an unset one drops its
 * own step and the rest goes on.
 */
#include "game/framework/shell/Start_Anim.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/tween/Tweens.h"
#include "game/framework/analytics/MyFlurry.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/core/CoroutineUtils.h"
#include "game/framework/native/LumoUser.h"
#include "game/framework/shell/LumoworldAnim.h"
#include "game/framework/shell/SceneProperty.h"
#include "game/promo/ads/AdMobInterstitialAds.h"
#include "game/promo/ads/AdMobRewardedAds.h"
#include "game/promo/ads/AdMobRewardedInterstitialAds.h"
#include "game/promo/ads/AdMobSplashOpenAds.h"
#include "game/promo/ads/SplashAdsSetting.h"
#include "game/promo/crosspromo/CPManager.h"
#include "game/promo/crosspromo/CPNSData.h"
#include "game/promo/crosspromo/LoadingCpManager.h"

namespace tt {

namespace {
eng::ComponentRegistration<Start_Anim> registration("Start_Anim");

// The intro's layout: how far outside the view the figures and the name start, and its beats.
constexpr float kSideMargin = 2.5f;
constexpr float kTopMargin = 2.0f;
constexpr float kTweenSeconds = 1.0f;
// Shorter than the one-second tweens, so each new part starts while the one before still has 0.2 s
// to run.
constexpr double kBeatSeconds = 0.8;
constexpr float kStartImgTurn = 90.0f;
constexpr float kPulseScale = 1.2f;
constexpr float kWideAspect = 0.5625f;  // 9:16
}  // namespace

void Start_Anim::reflect(eng::FieldTable<Start_Anim>& t) {
    t.field("tuzi", &Start_Anim::tuzi)
        .field("shizi", &Start_Anim::shizi)
        .field("gameName_Tf", &Start_Anim::gameName_Tf)
        .field("chiBang_Tf", &Start_Anim::chiBang_Tf)
        .field("startImg", &Start_Anim::startImg)
        .field("startBtn", &Start_Anim::startBtn)
        .field("UI", &Start_Anim::UI);
}

// Works through the transform's game object; an unset handle is ignored, so callers need no test
// of their own.
void Start_Anim::show(const eng::Handle<eng::Transform>& t, bool on) {
    if (eng::Transform* tf = t.get()) tf->gameObject()->setActive(on);
}

void Start_Anim::awake() {
    show(shizi, false);
    show(tuzi, false);
    show(chiBang_Tf, false);
    show(gameName_Tf, false);
    if (startImg) startImg->gameObject()->setActive(false);
    // Stays locked until OnWingsGrown, although the click listener is already added when the intro
    // begins.
    if (startBtn) startBtn->setInteractable(false);
    if (UI) UI->setActive(false);
}

void Start_Anim::start() {
    // The lambda captures nothing, so it stays valid after this component is gone.
    SceneProperty::Instance()->SetMainCam_Func = [] { return eng::Camera::main(); };
    // Subscribed before the start-up is handed over below, because StartUpSteps plays the logo
    // that raises this event; subscribing later could miss it.
    subscriptions_ += LumoworldAnim::Instance()->animFinished.subscribe([this] { PlayStartAnim(); });
    subscriptions_ += CPNSData::OnLogEvent().subscribe([this](const std::string& name) { OnLogEvent(name); });
    LumoUser::ShowPrivacyAtFirst(&Start_Anim::StartUpContinuation);
}

// Static, like StartUpSteps, so the callbacks given to the user centre and the splash advert carry
// no pointer to this component and can run whenever those finish.
void Start_Anim::StartUpContinuation() {
    if (SplashAdsSetting::On())
        AdMobSplashOpenAds::Instance()->InitAndSplashAds(&Start_Anim::StartUpSteps);
    else
        StartUpSteps();
}

void Start_Anim::StartUpSteps() {
    MyFlurry::Instance()->InitFirebase();
    AdMobInterstitialAds::Instance()->adsCount = 2;
    AdMobRewardedAds::InitRewardAds(2);
    AdMobRewardedInterstitialAds::InitRewardedInterstitialAds(1);
    LumoworldAnim::Instance()->PlayAnim();
    // The promotion managers are optional parts of the start scene; the start-up goes on without them.
    if (CPManager* manager = CPManager::instance())
        manager->DoInit();
    else
        eng::Log::warning("Start_Anim: no CPManager in the start scene; cross-promotion is not started");
    // Made on first use; it needs CPManager's icon queue, so it starts right after it.
    LoadingCpManager::Instance()->DoInit();
}

void Start_Anim::OnLogEvent(const std::string& evtName) {
    MyFlurry::LogEvent(evtName);
}

void Start_Anim::PlayStartAnim() {
    // Makes a repeated animFinished harmless: a second pass would start another intro and
    // subscribe the button again, so one click would log and load twice.
    if (startAnimPlayed_) return;
    startAnimPlayed_ = true;
    AudioManager::Instance()->PlayMusic(SoundType::SelectRoom_Bg, true);
    CoroutineUtils::StartCoroutine_z(PlayStartAnim_IEnumer());
    if (startBtn)
        subscriptions_ += startBtn->onClick.subscribe([this] { OnStartButton(); });
    else
        eng::Log::error("Start_Anim: there is no start button; the game cannot be entered");
}

void Start_Anim::OnStartButton() {
    MyFlurry::LogEvent(kStartButtonEvent);
    eng::Engine::current().scenes().loadScene(kNextScene);
}

// Runs on the shared host, which may outlive this component for a frame: after each wait it goes
// on only while the component is still there.
eng::Task Start_Anim::PlayStartAnim_IEnumer() {
    // Taken before the first wait, while the component certainly exists. After a wait, members are
    // reached through self, and only once it has been tested.
    eng::Handle<Start_Anim> self(this);
    if (UI) UI->setActive(true);
    // Measured once, before the waits. The value lives in the coroutine's own frame, so the game
    // name's step can still use it after the first beat.
    const eng::Vector2 half = GetHalfScreenWH_W();
    if (eng::Transform* t = tuzi.get()) {
        // With from(), the given x is where the slide starts and the placed position is where it
        // ends. A half width of 8 gives -2.5 - 8 = -10.5, which is 2.5 units beyond the left edge
        // of a view centred on x = 0; the lion mirrors this at 10.5.
        eng::Tweens::moveX(t, -kSideMargin - half.x, kTweenSeconds).from().setEase(eng::Ease::OutBack);
        show(tuzi, true);
    }
    if (eng::Transform* t = shizi.get()) {
        eng::Tweens::moveX(t, half.x + kSideMargin, kTweenSeconds).from().setEase(eng::Ease::OutBack);
        show(shizi, true);
    }
    co_await eng::waitForSeconds(kBeatSeconds);
    if (!self) co_return;

    if (eng::Transform* t = self->gameName_Tf.get()) {
        eng::Tweens::moveY(t, half.y + kTopMargin, kTweenSeconds).from().setEase(eng::Ease::OutBounce);
        show(self->gameName_Tf, true);
    }
    co_await eng::waitForSeconds(kBeatSeconds);
    if (!self) co_return;

    // Remains empty when there are no wings. OnWingsGrown has then already run, and the test
    // further down ends the coroutine instead of waiting on nothing.
    eng::Tween wings;
    if (eng::Transform* t = self->chiBang_Tf.get()) {
        t->setLocalScale(eng::Vector3(0.0f));
        show(self->chiBang_Tf, true);
        wings = eng::Tweens::scale(t, 1.0f, kTweenSeconds).setEase(eng::Ease::OutBack);
    } else {
        eng::Log::error("Start_Anim: there are no wings to open; the start button works at once");
        self->OnWingsGrown();
    }
    if (eng::UIImage* img = self->startImg.get()) {
        // Starts 90 degrees off and turns to the placed rotation, over the same second in which
        // the wings grow.
        eng::Tweens::rotate(img->transform(), eng::Vector3(0, 0, kStartImgTurn), kTweenSeconds).from();
        img->gameObject()->setActive(true);
    }
    if (!wings) co_return;
    // co_await binds tighter than &&, so self is tested after the wait has ended, not before it.
    // If the wait yields false, the button stays locked.
    if (co_await wings && self) self->OnWingsGrown();
}

void Start_Anim::OnWingsGrown() {
    if (startBtn) startBtn->setInteractable(true);
    // An endless pulse: one second towards 1.2, one second back.
    if (eng::UIImage* img = startImg.get())
        eng::Tweens::scale(img->transform(), kPulseScale, kTweenSeconds)
            .setEase(eng::Ease::InOutSine)
            .setLoops(-1, eng::LoopType::Yoyo);
}

// Prefers the camera on this object and falls back to the main one, which may be null too, so the
// caller has to test the result.
eng::Camera* Start_Anim::ownCamera() const {
    if (auto* cam = gameObject()->getComponent<eng::Camera>()) return cam;
    eng::Log::error("Start_Anim: no camera on '" + gameObject()->name() + "'; the main camera is used");
    return eng::Camera::main();
}

eng::Vector2 Start_Anim::GetHalfScreenWH_W() {
    eng::Camera* cam = ownCamera();
    if (!cam) {
        eng::Log::error("Start_Anim: no camera at all; the title starts at the centre");
        return eng::Vector2(0.0f);
    }
    // Viewport coordinates run from 0 to 1, so corner minus centre is half the view, and the
    // subtraction cancels the camera's own position. A corner at (11, 7) and a centre at (3, 2)
    // give (8, 5).
    const eng::Vector3 corner = cam->viewportToWorldPoint(eng::Vector3(1, 1, 0));
    const eng::Vector3 centre = cam->viewportToWorldPoint(eng::Vector3(0.5f, 0.5f, 0));
    const eng::Vector2 half(corner.x - centre.x, corner.y - centre.y);
    eng::Log::info("Start_Anim: half screen " + std::to_string(half.x) + " x " + std::to_string(half.y));
    return half;
}

void Start_Anim::FitScreen() {
    const float w = static_cast<float>(eng::Screen::width());
    const float h = static_cast<float>(eng::Screen::height());
    if (w <= 0) return;
    const float aspect = h / w;
    if (aspect <= kWideAspect) return;
    // Visible width goes with size divided by aspect, so scaling the size by aspect / kWideAspect
    // keeps the width that a 16:9 screen shows. At 1024 x 768 the aspect is 0.75, and a size of 5
    // becomes about 6.67. The current size is multiplied, so a repeated call would widen the view
    // again.
    if (eng::Camera* cam = gameObject()->getComponent<eng::Camera>())
        cam->setOrthographicSize(cam->orthographicSize() * aspect / kWideAspect);
}

}  // namespace tt
