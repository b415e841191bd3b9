/*
 * Finds the mask and the advert hint panel once, and shows or hides pop-up panels with a scale
 * tween. awake(), start() and Init() all lead to FindParts(), so whichever comes first does the
 * look-up and the others return at once. ShowHideObj() switches the mask together with the panel
 * it is given.
 */
#include "game/framework/core/Game.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/framework/core/Binding.h"
#include "game/framework/core/FindHelper.h"
#include "game/framework/core/ISoundPlayer.h"

namespace tt {
namespace {
eng::ComponentRegistration<Game> registration("Game");
}

void Game::awake() {
    FindParts();
}

void Game::start() {
    FindParts();
}

void Game::Init() {
    FindParts();
}

void Game::FindParts() {
    if (found_) return;
    // Set before the look-up, so a missing part is warned about once and not searched for again.
    found_ = true;
    if (eng::Transform* mask = FindHelper::FindChild(transform(), "Mask"))
        darkMask02 = eng::Handle<eng::GameObject>(mask->gameObject());
    else
        eng::Log::warning("Game: no \"Mask\" under " + gameObject()->name() + "; pop-ups show without it");
    if (eng::Transform* panel = FindHelper::FindChild(transform(), "WatchAdHintPanel/panel"))
        watchAdHint_Panel = eng::Handle<eng::GameObject>(panel->gameObject());
    else
        eng::Log::warning("Game: no \"WatchAdHintPanel/panel\" under " + gameObject()->name());
}

void Game::ShowHideObj(eng::GameObject* obj, bool isShow, CallBack<> finishHide) {
    if (!obj) {
        eng::Log::warning("Game: ShowHideObj without a panel");
        return;
    }
    // With no player bound, the panel still shows or hides, just without a sound.
    if (ISoundPlayer* sound = Binding<ISoundPlayer>::Get()) sound->PlayOnce(SoundType::closeBanshi);
    eng::Transform* t = obj->transform();
    // A show during a running hide must not end hidden when that hide completes, nor a hide be
    // undone by a running show.
    eng::Tweens::killTarget(t);
    if (isShow) {
        if (darkMask02) darkMask02->setActive(true);
        obj->setActive(true);
        // The growth starts from zero even when a half-finished hide has just been killed.
        t->setLocalScale(eng::Vector3(0.0f));
        eng::Tweens::scale(t, 1.0f, kScaleSeconds);
        return;
    }
    // Handles, since either object may be destroyed before the tween completes.
    eng::Handle<eng::GameObject> panel(obj);
    eng::Handle<eng::GameObject> mask = darkMask02;
    eng::Tweens::scale(t, 0.0f, kScaleSeconds)
        .onComplete([panel, mask, finishHide = std::move(finishHide)]() {
            // Runs while the panel and mask are still active; the handle tests below then skip
            // whatever it destroyed.
            if (finishHide) finishHide();
            if (mask) mask->setActive(false);
            if (panel) panel->setActive(false);
        });
}

}  // namespace tt
