#pragma once
// The persistent manager: switches the in-game scenes of "Main" behind the loading overlay, keeps
// the back stack and each scene's camera x, and offers the shared services of the app: the
// language flag, the UI hit test, the click sound, store links, the day/night flag and the two
// registries the play code fills. Found or made at first use; kept across engine scene loads.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Task.h"
#include "engine/math/Vector.h"
#include "engine/physics/Collider.h"
#include "engine/services/PlatformInfo.h"
#include "game/framework/core/MonoSingleton.h"
#include "game/framework/core/MyEnum.h"
#include "game/framework/core/SceneNameType.h"

namespace tt {

class CharaVessel;

class DontDestory final : public MonoSingleton<DontDestory> {
public:
    static constexpr double kGetMyDataDelay = 1.5;

    bool isDay = true;
    SceneNameType lastSceneName = SceneNameType::Nothing;
    SceneNameType nextSceneName = SceneNameType::Nothing;
    std::vector<SceneNameType> sceneNameLayer;  // the back stack, top at the end
    std::map<SceneNameType, float> sceneCamPos;
    std::map<_MyTitleEnum, std::vector<eng::Handle<CharaVessel>>> AllCharaVesselDic;
    std::map<FoodEnum, std::vector<eng::Handle<eng::Collider>>> AllFoodTitleColl;

    static constexpr double kSwitchSeconds = 3.0;  // from the overlay shown to the overlay closed
    static constexpr double kEnterSeconds = 2.5;   // from the overlay shown to the next scene on

    // The scene switch. Going in (`inOrOut`) pushes the scene being left; going back pops the
    // top entry and goes to `target`, or to the popped scene when `target` is Nothing. Refused
    // with a log line, changing nothing (false): the overlay as a target, going in to Nothing,
    // going back with Nothing on an empty stack, and going back while a switch still runs.
    bool LoadSceneFakeAsync(SceneNameType target, bool inOrOut);
    // Whether a switch may name `target`: never the overlay, and Nothing only going back.
    static bool IsSwitchTarget(SceneNameType target, bool inOrOut);
    // Shows the overlay; it enables the next scene 2.5 s later and closes at 3 s. A "Main"
    // without the overlay still switches on that timeline, only without the picture.
    void ShowLoading();
    // The switch's two timed steps, run by the overlay (or by the switcher when there is none):
    // the next scene goes on (and the first-game flag off), then the mask goes off.
    void EnterNextScene();
    void EndSwitch();
    void EnableScene(SceneNameType scene);
    void DisableAllScene();
    // True from an accepted switch until its overlay closes.
    bool IsSwitching() const { return switching_; }

    // The device language, read once per launch (per engine), and whether the app's texts, sounds
    // and pictures are Chinese. Every Chinese-or-English choice of the app asks Iszh, or, below the
    // shell, the AppLanguage it reads.
    static eng::SystemLanguage MyLanguage();
    static bool Iszh();
    // The next question reads the language again (tests change it within one engine).
    static void ForgetLanguage();

    // Whether a UI element is under the screen point; elements whose object's name holds
    // "IgnoreUI" do not count.
    static bool IsPointerHitUI(eng::Vector2 screenPosition);
    // The same, where the given objects do not count (and the "IgnoreUI" rule does not apply).
    static bool IsPointerHitUI(eng::Vector2 screenPosition,
                               const std::vector<eng::GameObject*>& ignoreTarget);

    void PlayClickSound();

    // Store links, opened through the engine's URL opener (never a shell): only web and store
    // schemes (http, https, market, itms-apps) and only characters a link may hold; a package id
    // is checked before it becomes part of a link. True when the link was handed over.
    static bool OpenMarket_Link(const std::string& link);
    static bool OpenMarket_BkgName(const std::string& package);
    // On the phone: a view intent for the app's page, for the Huawei store app, started from the
    // current activity. Elsewhere nothing (false).
    static bool OpenHuaweiMarket(const std::string& appId);

    static float HalfScreenWidth_World();

    void awake() override;
    void start() override;

private:
    static bool isPackageId(const std::string& text);
    static bool isLinkText(const std::string& link);
    eng::Task switchWithoutOverlay();

    bool switching_ = false;
    eng::SubscriptionBag subscriptions_;
};

}  // namespace tt
