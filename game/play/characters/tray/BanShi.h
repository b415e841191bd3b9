#pragma once
// The character tray: one panel at the bottom of the screen, under the main camera, that slides up
// when its open button is pressed and holds, in its strip, every character not placed in a room.
// It closes after 10 s without use, at once at every scene switch, and stays closed with its open
// button hidden in the scenes listed in MyGlobal::hideBanshiScenes. It also keeps the list of the
// characters outside it, in the order they left. The panel moves in canvas units.
#include <vector>

#include "engine/assets/FieldTable.h"
#include "engine/assets/SerialEvent.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Task.h"
#include "engine/math/Vector.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "game/framework/core/MonoSingleton.h"
#include "game/framework/core/SceneNameType.h"

namespace tt {

class Character;
class FitScroll;

class BanShi final : public MonoSingleton<BanShi> {
public:
    class KelvoEvent_character : public eng::SerialEvent<eng::Handle<Character>> {};

    // Canvas units the closed panel is parked below its place, and that it rises when opened.
    static constexpr float kParkDrop = 2000.0f;
    static constexpr float kRise = 223.0f;
    static constexpr float kOpenSeconds = 0.5f;
    static constexpr double kIdleCloseSeconds = 10.0;
    static constexpr float kCloseSeconds = 0.5f;
    static constexpr float kCloseDelay = 0.1f;
    static constexpr double kOpenButtonDelay = 0.01;
    // Names of the tray's parts.
    static constexpr const char* kOpenButtonName = "Open_Btn";
    static constexpr const char* kCloseButtonName = "Close_Btn";
    static constexpr const char* kDropAreaName = "Ban";
    static constexpr const char* kScrollViewName = "RenWu";
    static constexpr const char* kStripName = "ScrollRange";

    eng::Handle<eng::Button> open_Btn, close_Btn;
    // The panel's place in the scene data (its closed height).
    eng::Vector3 start_V3{0.0f};
    float characterSpacingInBanshi = 0.1f;
    bool isSizeDeltaDis = true;
    eng::TaskHandle closeBanshi_Corotine;
    eng::Handle<FitScroll> fitScroll;
    bool isBanShiOpen = false;
    KelvoEvent_character onCharacterOutBanshi;
    KelvoEvent_character onCharacterInBanshi;
    std::vector<eng::Handle<Character>> outBanshiChara;
    // The panel's running slide; a new one kills it, so a late slide never moves a parked panel.
    eng::Tween slideTween;

    // The tray when the running scenes have one; never makes one.
    static BanShi* Existing();

    void OpenBanshi();
    void CloseBanShi(float duration, float delay);
    // Restarts the idle close: 10 s from now, unless restarted again.
    void CloseBanshi_Coro();

    // The sliding panel (the close button's parent), the drop area "Ban" and its collider.
    eng::Transform* Panel() const;
    eng::Collider* BanCollider() const;

    void start() override;

    static void reflect(eng::FieldTable<BanShi>& t) {
        t.field("characterSpacingInBanshi", &BanShi::characterSpacingInBanshi)
            .field("isSizeDeltaDis", &BanShi::isSizeDeltaDis);
    }

private:
    void ShowHideBanshi(bool isShow);
    void ShowOpenButton(bool shown) const;
    void Park() const;

    eng::SubscriptionBag subscriptions_;
};

}  // namespace tt

template <>
struct eng::FieldIO<tt::BanShi::KelvoEvent_character>
    : eng::FieldIO<eng::SerialEvent<eng::Handle<tt::Character>>> {};
