/*
 * Slides the tray panel up and down and keeps the list of characters outside it. At start it finds
 * its parts by name, stores the panel's authored place, parks the panel far below and subscribes
 * to buttons, scene loads and character events. Opening lifts the panel by kRise and starts the
 * idle timer; closing slides it back to its place and then parks it again. The tray counts as open
 * until that closing slide has ended, which is also when the open button returns. Both directions
 * share one slide tween, and there is one idle timer at a time.
 */
#include "game/play/characters/tray/BanShi.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/core/CoroutineUtils.h"
#include "game/framework/core/DelayToInvoke.h"
#include "game/framework/core/FindHelper.h"
#include "game/framework/core/MyEvent.h"
#include "game/framework/shell/MyGlobal.h"
#include "game/play/characters/Character.h"
#include "game/play/characters/tray/FitScroll.h"

namespace tt {
namespace {

eng::ComponentRegistration<BanShi> registration = [] {
    eng::ComponentRegistration<BanShi> r("BanShi");
    r.method("OpenBanshi", &BanShi::OpenBanshi);
    return r;
}();

}  // namespace

BanShi* BanShi::Existing() {
    if (!eng::Engine::exists()) return nullptr;
    eng::Engine& engine = eng::Engine::current();
    if (auto* registry = engine.findService<SingletonRegistry>())
        if (auto* known = registry->get(typeid(BanShi))) return static_cast<BanShi*>(known);
    // Instance() is reached only after a tray was found in the scenes, which keeps this query from
    // creating one.
    return engine.findObjectOfType<BanShi>() ? Instance() : nullptr;
}

// The panel is known only through the close button, so without that button there is no panel and
// callers must accept null.
eng::Transform* BanShi::Panel() const {
    const eng::Button* close = close_Btn.get();
    return close ? close->transform()->parent() : nullptr;
}

eng::Collider* BanShi::BanCollider() const {
    eng::Transform* ban = FindHelper::FindChild(transform(), kDropAreaName);
    return ban ? ban->gameObject()->getComponent<eng::Collider>() : nullptr;
}

void BanShi::start() {
    eng::Transform* tf = transform();
    const std::string who = "BanShi '" + gameObject()->path() + "'";
    auto button = [&](const char* name) -> eng::Button* {
        eng::Transform* found = FindHelper::FindChild(tf, name);
        eng::Button* b = found ? found->gameObject()->getComponent<eng::Button>() : nullptr;
        if (!b) eng::Log::error(who + ": no button \"" + name + "\"");
        return b;
    };
    open_Btn = button(kOpenButtonName);
    close_Btn = button(kCloseButtonName);
    if (eng::Transform* strip = FindHelper::FindChild(tf, kStripName))
        fitScroll = strip->gameObject()->getComponent<FitScroll>();
    if (!fitScroll) eng::Log::error(who + ": no strip \"" + kStripName + "\" with a FitScroll");
    if (!BanCollider()) eng::Log::error(who + ": no drop area \"" + kDropAreaName + "\" with a collider");

    if (eng::Transform* panel = Panel()) {
        // Read before Park(), which places the panel relative to it: an authored y of 100 parks it
        // at -1900.
        start_V3 = panel->localPosition();
        Park();
    } else {
        eng::Log::error(who + ": no panel to slide (the close button's parent)");
    }

    subscriptions_ += onCharacterOutBanshi.subscribe([this](const eng::Handle<Character>& c) {
        if (c) outBanshiChara.push_back(c);
    });
    subscriptions_ += onCharacterInBanshi.subscribe([this](const eng::Handle<Character>& c) {
        // Dead handles are swept out in the same pass, so the list does not grow with destroyed
        // characters.
        std::erase_if(outBanshiChara, [&c](const eng::Handle<Character>& h) { return !h || h == c; });
    });
    MyEvent* hub = MyEvent::Instance();
    subscriptions_ += hub->LoadSceneDone.subscribe(this, [this](SceneNameType scene) {
        const auto& hidden = MyGlobal::Instance()->hideBanshiScenes;
        ShowHideBanshi(std::find(hidden.begin(), hidden.end(), scene) == hidden.end());
    });
    subscriptions_ += hub->GetMyData.subscribe(this, [this] { CloseBanShi(0, 0); });
    if (eng::Button* open = open_Btn.get())
        subscriptions_ += open->onClick.subscribe([this] { OpenBanshi(); });
    if (eng::Button* close = close_Btn.get())
        subscriptions_ += close->onClick.subscribe([this] {
            AudioManager::Instance()->PlaySound(SoundType::closeBanshi, false);
            CloseBanShi(kCloseSeconds, kCloseDelay);
        });
}

void BanShi::Park() const {
    if (eng::Transform* panel = Panel()) panel->setLocalPosition(start_V3 - eng::Vector3(0, kParkDrop, 0));
}

void BanShi::ShowOpenButton(bool shown) const {
    if (const eng::Button* open = open_Btn.get()) open->gameObject()->setActive(shown);
}

void BanShi::OpenBanshi() {
    AudioManager::Instance()->PlaySound(SoundType::openBanshi, false);
    ShowOpenButton(false);
    if (eng::Transform* panel = Panel()) {
        slideTween.kill();
        // Starting from the authored place makes the jump up from the parked height invisible to
        // the slide: with a y of 100 it runs from 100 to 323, not from -1900.
        panel->setLocalPosition(start_V3);
        slideTween = eng::Tweens::moveLocalY(panel, start_V3.y + kRise, kOpenSeconds);
    }
    MyGlobal::Instance()->MoveY(true, kOpenSeconds);
    CloseBanshi_Coro();
    isBanShiOpen = true;
}

void BanShi::CloseBanshi_Coro() {
    // An older timer left running would close the tray before the new 10 s are over.
    if (closeBanshi_Corotine) CoroutineUtils::StopCorounine_z(closeBanshi_Corotine);
    closeBanshi_Corotine = CoroutineUtils::StartCoroutine_z(DelayToInvoke::DelayToInvokeDo(
        this,
        [this] {
            // Cleared first, so that CloseBanShi does not try to stop the very task that is
            // calling it.
            closeBanshi_Corotine = {};
            CloseBanShi(kCloseSeconds, kCloseDelay);
        },
        kIdleCloseSeconds));
}

void BanShi::CloseBanShi(float duration, float delay) {
    // A tray still sliding down counts as open, so a second call replaces that slide, for example
    // with one of zero length at a scene switch.
    if (!isBanShiOpen) return;
    if (closeBanshi_Corotine) CoroutineUtils::StopCorounine_z(closeBanshi_Corotine);
    closeBanshi_Corotine = {};
    if (eng::Button* close = close_Btn.get()) {
        // Off until `closed` runs, so presses during the slide cannot restart it.
        close->setEnabled(false);
        close->setInteractable(false);
    }
    MyGlobal::Instance()->MoveY(false, duration);
    // The slide may outlive the tray, so its callback holds a handle and does nothing once the
    // tray is gone.
    eng::Handle<BanShi> self(this);
    auto closed = [self] {
        BanShi* tray = self.get();
        if (!tray) return;
        if (eng::Button* close = tray->close_Btn.get()) {
            close->setInteractable(true);
            close->setEnabled(true);
        }
        tray->ShowOpenButton(true);
        tray->Park();
        tray->isBanShiOpen = false;
    };
    slideTween.kill();
    eng::Transform* panel = Panel();
    // With nothing to slide no tween would ever report its end, so the closed state is set at
    // once.
    if (!panel) {
        closed();
        return;
    }
    slideTween = eng::Tweens::moveLocalY(panel, start_V3.y, duration)
                     .setDelay(delay)
                     .setEase(eng::Ease::OutQuad)
                     .onComplete(closed);
}

void BanShi::ShowHideBanshi(bool isShow) {
    // A finished close shows the open button whatever the scene is, so the wanted state is applied
    // separately, 0.01 s later.
    CloseBanShi(0, 0);
    CoroutineUtils::StartCoroutine_z(DelayToInvoke::DelayToInvokeDo(
        this, [this, isShow] { ShowOpenButton(isShow); }, kOpenButtonDelay));
}

}  // namespace tt
