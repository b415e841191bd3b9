/*
 * Runs a scene switch as a timed sequence that turns room objects on and off. LoadSceneFakeAsync
 * checks the request, records the scene left and the next one, and leads to ShowLoading, directly
 * or through the ad callback. From there the overlay, or switchWithoutOverlay in its place, has to
 * run EnterNextScene and then EndSwitch, whose CloseLoading event clears switching_. Until then
 * further back requests are refused. The hit tests, click sound and store links take no part in
 * this and touch none of the switch state.
 */
#include "game/framework/shell/DontDestory.h"

#include <cctype>
#include <optional>
#include <string_view>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/JavaClass.h"
#include "engine/platform/JavaException.h"
#include "engine/platform/JavaObject.h"
#include "engine/render/Camera.h"
#include "engine/services/UrlOpener.h"
#include "engine/ui/EventSystem.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/core/AppLanguage.h"
#include "game/framework/core/DelayToInvoke.h"
#include "game/framework/core/MyEvent.h"
#include "game/framework/save/SaveReadInfo.h"
#include "game/framework/shell/Loading.h"
#include "game/framework/shell/MyGlobal.h"
#include "game/framework/shell/SceneProperty.h"
#include "game/promo/ads/AdMobInterstitialAds.h"

namespace tt {

namespace {
eng::ComponentRegistration<DontDestory> registration("DontDestory");

}  // namespace

// The end of a switch is learned from the CloseLoading event, not set directly by EndSwitch, so
// switching_ stays true if that event is not raised.
void DontDestory::awake() {
    subscriptions_ +=
        MyEvent::Instance()->CloseLoading.subscribe(this, [this](SceneNameType) { switching_ = false; });
}

void DontDestory::start() {
    eng::Log::setEnabled(false);
    eng::dontDestroyOnLoad(gameObject());
}

// The overlay is no room, and Nothing means "back" only: switching to either would turn every room
// off and leave the child before a dark mask.
bool DontDestory::IsSwitchTarget(SceneNameType target, bool inOrOut) {
    return target != SceneNameType::Loading && !(inOrOut && target == SceneNameType::Nothing);
}

// The refusals come before the first write, so a refused request leaves the stack, the mask and
// the scene names untouched. The true result means only that the switch has begun; the next scene
// goes on later, in EnterNextScene.
bool DontDestory::LoadSceneFakeAsync(SceneNameType target, bool inOrOut) {
    if (!IsSwitchTarget(target, inOrOut)) {
        eng::Log::error("DontDestory: '" + sceneName(target) + "' is no scene to go " +
                        (inOrOut ? "in" : "back") + " to; the switch is refused");
        return false;
    }
    if (!inOrOut && target == SceneNameType::Nothing && sceneNameLayer.empty()) {
        eng::Log::error("DontDestory: going back with an empty back stack; ignored");
        return false;
    }
    // Without this a second back request during a switch pops the stack again and leaves the
    // active scene unlike nextSceneName.
    if (!inOrOut && switching_) {
        eng::Log::error("DontDestory: going back while a scene switch runs; ignored");
        return false;
    }
    MyGlobal* global = MyGlobal::Instance();
    lastSceneName = global->ActiveScene_Enum;
    if (global->LoadingMask) global->LoadingMask->gameObject()->setActive(true);

    if (inOrOut) {
        nextSceneName = target;
        sceneNameLayer.push_back(lastSceneName);
    } else {
        // Going back takes one entry off even when the caller names a target. With the stack
        // [Floor1, Floor2], target Nothing goes to Floor2 and target Floor1 goes to Floor1; both
        // leave [Floor1]. A named target is also accepted on an empty stack, and then nothing is
        // popped.
        SceneNameType popped = SceneNameType::Nothing;
        if (!sceneNameLayer.empty()) {
            popped = sceneNameLayer.back();
            sceneNameLayer.pop_back();
        }
        nextSceneName = target == SceneNameType::Nothing ? popped : target;
    }
    // Saved now, while the camera still stands in the scene being left; the entry replaces the x
    // of an earlier visit.
    if (eng::Camera* cam = SceneProperty::Instance()->MainCam())
        sceneCamPos[lastSceneName] = cam->transform()->position().x;
    switching_ = true;
    eng::Log::info("DontDestory: switching " + std::string(inOrOut ? "in" : "back") + " from " +
                   sceneName(lastSceneName) + " to " + sceneName(nextSceneName));

    // The delay counts from the accepted request, not from ShowLoading, so the time an ad takes
    // does not move this event.
    startTask(DelayToInvoke::DelayToInvokeDo([] { MyEvent::Instance()->_GetMyData(); }, kGetMyDataDelay));

    const bool firstInGame = SaveReadInfo::Instance()->DataInfo().firstInGame;
    // Only a back move goes through the ad, and not while firstInGame is still set; EnterNextScene
    // clears that flag during the first completed switch.
    if (firstInGame || inOrOut) {
        ShowLoading();
    } else {
        // The callback may come after this manager is gone, so it holds a handle that then tests
        // false instead of a raw `this`.
        eng::Handle<DontDestory> self(this);
        AdMobInterstitialAds::ShowAds([self] {
            if (self) self->ShowLoading();
        });
    }
    return true;
}

// An overlay object without a Loading component counts as missing, because nothing on it would run
// the timed steps and the switch would not end. The StartLoadingScene event follows in both cases,
// after the overlay is on or the substitute task has started.
void DontDestory::ShowLoading() {
    MyGlobal* global = MyGlobal::Instance();
    auto it = global->allSceneObj.find(SceneNameType::Loading);
    eng::GameObject* overlay = it == global->allSceneObj.end() ? nullptr : it->second.get();
    if (overlay && overlay->getComponent<Loading>()) {
        overlay->setActive(true);  // its enable step times the switch
    } else {
        eng::Log::error("DontDestory: there is no loading overlay in the scene; the switch runs without it");
        AudioManager::Instance()->StopAllSound();
        startTask(switchWithoutOverlay());
    }
    MyEvent::Instance()->_StartLoadingScene();
}

eng::Task DontDestory::switchWithoutOverlay() {
    co_await eng::waitForSeconds(kEnterSeconds);
    EnterNextScene();
    // The second wait is only the remainder: 3.0 - 2.5 = 0.5 s, so both paths close 3 s after the
    // start.
    co_await eng::waitForSeconds(kSwitchSeconds - kEnterSeconds);
    EndSwitch();
}

void DontDestory::EnterNextScene() {
    SaveReadInfo* save = SaveReadInfo::Instance();
    // The flag is cleared and saved before the room goes on, so code that runs as the room is
    // enabled already reads it as false.
    if (save->DataInfo().firstInGame) {
        save->DataInfo().firstInGame = false;
        save->CreateJson();
    }
    // Copied because code run by enabling the room may request another switch and change
    // nextSceneName; the event must still name the scene that was just enabled.
    const SceneNameType next = nextSceneName;
    EnableScene(next);
    MyEvent::Instance()->_LoadSceneDone(next);
}

// The mask goes off before the event, so CloseLoading handlers already find it hidden. The handler
// from awake() also runs inside this event, and back requests are accepted from then on.
void DontDestory::EndSwitch() {
    if (MyGlobal* global = MyGlobal::Instance(); global->LoadingMask)
        global->LoadingMask->gameObject()->setActive(false);
    MyEvent::Instance()->_CloseLoading(nextSceneName);
}

// Everything goes off first, so a target that is already active is switched off and on again.
// ActiveScene_Enum is set before the object goes on, so the room's own enable code sees the new
// scene.
void DontDestory::EnableScene(SceneNameType scene) {
    DisableAllScene();
    MyGlobal* global = MyGlobal::Instance();
    global->ActiveScene_Enum = scene;
    auto it = global->allSceneObj.find(scene);
    if (it == global->allSceneObj.end() || !it->second) {
        eng::Log::error("DontDestory: no scene object for '" + sceneName(scene) + "'");
        return;
    }
    it->second->setActive(true);
}

void DontDestory::DisableAllScene() {
    // The overlay is left alone because it still covers the change and times the rest of the
    // switch; turning it off here would cut that short.
    for (auto& [scene, object] : MyGlobal::Instance()->allSceneObj)
        if (scene != SceneNameType::Loading && object) object->setActive(false);
}

eng::SystemLanguage DontDestory::MyLanguage() {
    return AppLanguage::Language();
}

bool DontDestory::Iszh() {
    return AppLanguage::IsChinese();
}

void DontDestory::ForgetLanguage() {
    AppLanguage::Forget();
}

bool DontDestory::IsPointerHitUI(eng::Vector2 screenPosition) {
    // All hits are searched, not just the first, so an "IgnoreUI" element does not hide a counting
    // one at the same point.
    for (const auto& hit : eng::EventSystem::current().raycastAll(screenPosition))
        if (hit.gameObject && hit.gameObject->name().find("IgnoreUI") == std::string::npos) return true;
    return false;
}

bool DontDestory::IsPointerHitUI(eng::Vector2 screenPosition,
                                 const std::vector<eng::GameObject*>& ignoreTarget) {
    for (const auto& hit : eng::EventSystem::current().raycastAll(screenPosition)) {
        eng::GameObject* object = hit.gameObject.get();
        if (!object) continue;
        // Objects are compared by identity: a child of an ignored object still counts unless it is
        // listed itself.
        if (std::find(ignoreTarget.begin(), ignoreTarget.end(), object) == ignoreTarget.end()) return true;
    }
    return false;
}

void DontDestory::PlayClickSound() {
    // Picks 0 to 3, so click1 and the three sound types after it must stay consecutive in
    // SoundType.
    const int pick = eng::Random::range(0, 4);
    AudioManager::Instance()->PlaySound(static_cast<SoundType>(static_cast<int>(SoundType::click1) + pick),
                                        false);
}

// A link holds only the characters a URI may hold, less the apostrophe: a space, a quote, an angle
// bracket, a backslash or a byte outside ASCII in a link that came with downloaded promotion data
// is refused rather than handed to the system's opener.
bool DontDestory::isLinkText(const std::string& link) {
    static constexpr std::string_view kUriPunctuation = "-._~:/?#[]@!$&()*+,;=%";
    // The cast matters: std::isalnum is undefined for negative values, which bytes outside ASCII
    // have where char is signed. Since % is in the list, "a%20b" passes while "a b" does not. An
    // empty link fails at the end.
    for (char c : link)
        if (!std::isalnum(static_cast<unsigned char>(c)) && kUriPunctuation.find(c) == std::string_view::npos)
            return false;
    return !link.empty();
}

bool DontDestory::OpenMarket_Link(const std::string& link) {
    if (!isLinkText(link)) {
        eng::Log::warning("DontDestory: link refused (characters a link cannot hold): " +
                          link.substr(0, 200));
        return false;
    }
    // The character check says nothing about the scheme, so the opener gets the list of schemes it
    // may open.
    return eng::UrlOpener::open(link, {"http", "https", "market", "itms-apps"});
}

// Letters, digits, dots and underscores cannot end the id inside a link: "com.a&x=1" is refused,
// as its & would start a second query parameter. No dot is required, so a purely numeric store id
// passes too.
bool DontDestory::isPackageId(const std::string& text) {
    if (text.empty() || text.size() > 255) return false;
    for (char c : text)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '_') return false;
    return true;
}

bool DontDestory::OpenMarket_BkgName(const std::string& package) {
    if (!isPackageId(package)) {
        eng::Log::error("DontDestory: '" + package + "' is not a package id; no store page opened");
        return false;
    }
    return OpenMarket_Link("market://details?id=" + package);
}

bool DontDestory::OpenHuaweiMarket(const std::string& appId) {
    // Only the phone has the store app; elsewhere nothing happens.
    if (!eng::PlatformInfo::isAndroid()) return false;
    if (!isPackageId(appId)) {
        eng::Log::error("DontDestory: '" + appId + "' is not a store app id; no store page opened");
        return false;
    }
    try {
        // Through the engine's native bridge, which the app's native clients set up at launch;
        // without one the call fails here and is logged below.
        const eng::JavaObject data =
            eng::JavaClass("android.net.Uri")
                .callStaticAs<eng::JavaObject>("parse", "market://details?id=" + appId);
        const eng::JavaObject intent = eng::JavaObject::create(
            "android.content.Intent", {eng::JavaValue("android.intent.action.VIEW"), data});
        // Naming the package ties the intent to that one store; without it another app that
        // handles market links could answer.
        intent.call("setPackage", {eng::JavaValue("com.huawei.appmarket")});
        const eng::JavaObject activity =
            eng::JavaClass(eng::JavaBridge::kPlayerClass).getStaticAs<eng::JavaObject>("currentActivity");
        activity.call("startActivity", {eng::JavaValue(intent)});
    } catch (const eng::JavaException& e) {
        // A failure in any of the bridge calls above ends here and becomes a plain false for the
        // caller.
        eng::Log::error(std::string("DontDestory: the Huawei store could not be opened: ") + e.what());
        return false;
    }
    eng::Log::info("DontDestory: Huawei store page of " + appId + " opened");
    return true;
}

float DontDestory::HalfScreenWidth_World() {
    return SceneProperty::Instance()->HalfScreenWidth_World();
}

}  // namespace tt
