#include "game/framework/shell/DontDestory.h"

#include <cctype>
#include <optional>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/services/UrlOpener.h"
#include "engine/ui/EventSystem.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/core/DelayToInvoke.h"
#include "game/framework/core/MyEvent.h"
#include "game/framework/save/SaveReadInfo.h"
#include "game/framework/shell/MyGlobal.h"
#include "game/framework/shell/SceneProperty.h"
#include "game/promo/ads/AdMobInterstitialAds.h"

namespace tt {

namespace {
eng::ComponentRegistration<DontDestory> registration("DontDestory");

// The language read for one launch: it belongs to the engine, so a new engine (a new launch, a
// new test world) reads the system language again.
class LanguageCache final : public eng::EngineService {
public:
    explicit LanguageCache(eng::Engine&) {}
    std::optional<eng::SystemLanguage> language;
    std::optional<bool> zh;
};

bool isChinese(eng::SystemLanguage l) {
    return l == eng::SystemLanguage::Chinese || l == eng::SystemLanguage::ChineseSimplified ||
           l == eng::SystemLanguage::ChineseTraditional;
}
}  // namespace

void DontDestory::awake() {
    subscriptions_ +=
        MyEvent::Instance()->CloseLoading.subscribe(this, [this](SceneNameType) { switching_ = false; });
}

void DontDestory::start() {
    eng::Log::setEnabled(false);
    eng::dontDestroyOnLoad(gameObject());
}

void DontDestory::LoadSceneFakeAsync(SceneNameType target, bool inOrOut) {
    if (!inOrOut && target == SceneNameType::Nothing && sceneNameLayer.empty()) {
        eng::Log::error("DontDestory: going back with an empty back stack; ignored");
        return;
    }
    // Without this a second back request during a switch pops the stack again and leaves the
    // active scene unlike nextSceneName.
    if (!inOrOut && switching_) {
        eng::Log::error("DontDestory: going back while a scene switch runs; ignored");
        return;
    }
    MyGlobal* global = MyGlobal::Instance();
    lastSceneName = global->ActiveScene_Enum;
    if (global->LoadingMask) global->LoadingMask->gameObject()->setActive(true);

    if (inOrOut) {
        nextSceneName = target;
        sceneNameLayer.push_back(lastSceneName);
    } else {
        SceneNameType popped = SceneNameType::Nothing;
        if (!sceneNameLayer.empty()) {
            popped = sceneNameLayer.back();
            sceneNameLayer.pop_back();
        }
        nextSceneName = target == SceneNameType::Nothing ? popped : target;
    }
    if (eng::Camera* cam = SceneProperty::Instance()->MainCam())
        sceneCamPos[lastSceneName] = cam->transform()->position().x;
    switching_ = true;

    startTask(DelayToInvoke::DelayToInvokeDo([] { MyEvent::Instance()->_GetMyData(); }, kGetMyDataDelay));

    const bool firstInGame = SaveReadInfo::Instance()->DataInfo().firstInGame;
    if (firstInGame || inOrOut) {
        ShowLoading();
    } else {
        eng::Handle<DontDestory> self(this);
        AdMobInterstitialAds::ShowAds([self] {
            if (self) self->ShowLoading();
        });
    }
}

void DontDestory::ShowLoading() {
    MyGlobal* global = MyGlobal::Instance();
    auto it = global->allSceneObj.find(SceneNameType::Loading);
    if (it == global->allSceneObj.end() || !it->second) {
        eng::Log::error("DontDestory: there is no 'Loading' scene object; the overlay is not shown");
    } else {
        it->second->setActive(true);
    }
    MyEvent::Instance()->_StartLoadingScene();
}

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
    for (auto& [scene, object] : MyGlobal::Instance()->allSceneObj)
        if (scene != SceneNameType::Loading && object) object->setActive(false);
}

eng::SystemLanguage DontDestory::MyLanguage() {
    // Without an engine there is no launch to remember it for.
    if (!eng::Engine::exists()) return eng::PlatformInfo::language();
    auto& cache = eng::Engine::current().service<LanguageCache>();
    if (!cache.language) cache.language = eng::PlatformInfo::language();
    return *cache.language;
}

bool DontDestory::Iszh() {
    if (!eng::Engine::exists()) return isChinese(MyLanguage());
    auto& cache = eng::Engine::current().service<LanguageCache>();
    if (!cache.zh) cache.zh = isChinese(MyLanguage());
    return *cache.zh;
}

void DontDestory::ForgetLanguage() {
    if (!eng::Engine::exists()) return;
    auto& cache = eng::Engine::current().service<LanguageCache>();
    cache.language.reset();
    cache.zh.reset();
}

bool DontDestory::IsPointerHitUI(eng::Vector2 screenPosition) {
    for (const auto& hit : eng::EventSystem::current().raycastAll(screenPosition))
        if (hit.gameObject && hit.gameObject->name().find("IgnoreUI") == std::string::npos) return true;
    return false;
}

bool DontDestory::IsPointerHitUI(eng::Vector2 screenPosition,
                                 const std::vector<eng::GameObject*>& ignoreTarget) {
    for (const auto& hit : eng::EventSystem::current().raycastAll(screenPosition)) {
        eng::GameObject* object = hit.gameObject.get();
        if (!object) continue;
        if (std::find(ignoreTarget.begin(), ignoreTarget.end(), object) == ignoreTarget.end()) return true;
    }
    return false;
}

void DontDestory::PlayClickSound() {
    const int pick = eng::Random::range(0, 4);
    AudioManager::Instance()->PlaySound(static_cast<SoundType>(static_cast<int>(SoundType::click1) + pick),
                                        false);
}

bool DontDestory::OpenMarket_Link(const std::string& link) {
    return eng::UrlOpener::open(link, {"http", "https", "market"});
}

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
    if (!eng::PlatformInfo::isAndroid()) return false;
    if (!isPackageId(appId)) {
        eng::Log::error("DontDestory: '" + appId + "' is not a store app id; no store page opened");
        return false;
    }
    // The view intent for the Huawei store is made by the native bridge, which this build does
    // not offer yet.
    eng::Log::error("DontDestory: the Huawei store intent is not available in this build");
    return false;
}

float DontDestory::HalfScreenWidth_World() {
    return SceneProperty::Instance()->HalfScreenWidth_World();
}

}  // namespace tt
