/*
 * Runs a tap as a timed round trip, with canClick as the lock. OnTap closes the lock, sends the
 * object away and schedules GoHome, whose scale tween reopens it on completion, about 3 s after
 * the tap.
 */
#include "game/furniture/props/tap/Floor_YouLing.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/core/CoroutineUtils.h"
#include "game/framework/core/DelayToInvoke.h"

namespace tt {

namespace {
eng::ComponentRegistration<Floor_YouLing> registration("Floor_YouLing");
}  // namespace

void Floor_YouLing::start() {
    // Read once, before a tap can move the object, so GoHome returns to the scene position rather
    // than to a point along the way.
    startLocalPos = transform()->localPosition();
    subscriptions_ += OnMouseClick.subscribe([this] { OnTap(); });
}

void Floor_YouLing::OnTap() {
    AudioManager::Instance()->PlaySound(SoundType::ghost, false);
    canClick = false;
    eng::Tweens::moveLocal(transform(), endLocalPos, kLeaveSeconds);
    eng::Tweens::scale(transform(), 0.5f, kLeaveSeconds);
    CoroutineUtils::StartCoroutine_z(DelayToInvoke::DelayToInvokeDo(
        this, [this] { GoHome(); }, kReturnAfterSeconds));
}

// The leaving tweens take 0.3 s and this runs at 2 s, so the two pairs do not overlap. The
// completion handler holds a handle because the object may be destroyed during the last second.
void Floor_YouLing::GoHome() {
    eng::Tweens::moveLocal(transform(), startLocalPos, kReturnSeconds);
    eng::Handle<Floor_YouLing> self(this);
    eng::Tweens::scale(transform(), 1.0f, kReturnSeconds).onComplete([self] {
        if (Floor_YouLing* ghost = self.get()) ghost->canClick = true;
    });
}

}  // namespace tt
