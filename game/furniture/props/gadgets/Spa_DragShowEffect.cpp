/*
 * Switches a particle system's emission with the touch events of the goods on the same object.
 * start saves the authored rates and zeroes them, OnPress brings them back in two steps, and
 * OnRelease zeroes them again. The delayed second step is held in distanceLater_, so both handlers
 * can cancel it.
 */
#include "game/furniture/props/gadgets/Spa_DragShowEffect.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/core/CoroutineUtils.h"
#include "game/framework/core/DelayToInvoke.h"
#include "game/play/goods/Goods.h"

namespace tt {

namespace {
eng::ComponentRegistration<Spa_DragShowEffect> registration("Spa_DragShowEffect");
}  // namespace

void Spa_DragShowEffect::start() {
    if (eng::ParticleSystem* p = part.get()) {
        // The rates must be read before SetRates zeroes them; the other way round 0 would be saved
        // and no press could bring the spray back.
        playRateOverTime = p->emission.rateOverTime;
        playRateOverDistance = p->emission.rateOverDistance;
        SetRates(0, 0);
    } else {
        eng::Log::warning("Spa_DragShowEffect '" + gameObject()->path() +
                          "': no particle system; it sprays nothing");
    }
    goods = gameObject()->getComponent<Goods>();
    if (!goods) {
        eng::Log::warning("Spa_DragShowEffect '" + gameObject()->path() +
                          "': no goods on its object; never held");
        return;
    }
    subscriptions_ += goods->MyOnTouchDown.subscribe([this] { OnPress(); });
    subscriptions_ += goods->MyOnTouchUp.subscribe([this] { OnRelease(); });
}

void Spa_DragShowEffect::SetRates(float overTime, float overDistance) {
    if (eng::ParticleSystem* p = part.get()) {
        p->emission.rateOverTime = overTime;
        p->emission.rateOverDistance = overDistance;
    }
}

void Spa_DragShowEffect::OnPress() {
    sourceItem = AudioManager::Instance()->StopSound(sourceItem);
    if (playSound != SoundType::none) sourceItem = AudioManager::Instance()->PlaySound(playSound, true);
    if (eng::ParticleSystem* p = part.get()) p->emission.rateOverTime = playRateOverTime;
    // A delayed step left from an earlier press is cancelled, so at most one is pending.
    CoroutineUtils::StopCorounine_z(distanceLater_);
    distanceLater_ = CoroutineUtils::StartCoroutine_z(DelayToInvoke::DelayToInvokeFrame(
        this,
        [this] {
            // Only while still held: a release in the same frame keeps the spray off.
            if (goods && goods->touchOn)
                if (eng::ParticleSystem* p = part.get()) p->emission.rateOverDistance = playRateOverDistance;
        },
        1));
}

void Spa_DragShowEffect::OnRelease() {
    // Cancelled before the rates drop, so the pending step cannot raise the distance rate again
    // after the release.
    CoroutineUtils::StopCorounine_z(distanceLater_);
    SetRates(0, 0);
    sourceItem = AudioManager::Instance()->StopSound(sourceItem);
}

}  // namespace tt
