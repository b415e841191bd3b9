/*
 * Runs a particle effect whose particles are drawn to a target. Enabling starts the particles and
 * a timed task; that task opens the ParCanMove gate, and from then on update copies the live
 * particles into arrPar, shifts them and writes them back. Disabling closes the gate.
 */
#include "game/framework/core/ParMove.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace tt {
namespace {
eng::ComponentRegistration<ParMove> registration("ParMove");

eng::Task AllowMoveAfter(eng::Handle<ParMove> self, double seconds) {
    co_await eng::waitForSeconds(seconds);
    // The component may be gone after the wait, so the handle is checked before it is used.
    if (self) self->ParCanMove = true;
}
}  // namespace

void ParMove::reflect(eng::FieldTable<ParMove>& t) {
    t.field("target", &ParMove::target)
        .field("speed", &ParMove::speed)
        .field("delayTime", &ParMove::delayTime);
}

void ParMove::awake() {
    par = eng::Handle<eng::ParticleSystem>(gameObject()->getComponent<eng::ParticleSystem>());
    if (!par) {
        eng::Log::warning("ParMove: no particle system on " + gameObject()->path() + "; nothing moves");
        return;
    }
    // The buffer is sized once for the system's maximum; a negative maximum becomes 0, as the cast
    // would otherwise make it huge.
    arrPar.resize(static_cast<std::size_t>(std::max(par->main.maxParticles, 0)));
}

void ParMove::start() {
    // A target named by scene data gets its space as well.
    if (target) SetTarget(target.get());
}

void ParMove::onEnable() {
    Play(target.get());
}

void ParMove::onDisable() {
    ParCanMove = false;
}

void ParMove::Play(eng::RectTransform*) {
    startTask(AllowMoveAfter(eng::Handle<ParMove>(this), delayTime));
    Play();
}

void ParMove::Play() {
    if (par && par->isStopped()) par->play(true);
}

void ParMove::SetTarget(eng::RectTransform* transform) {
    target = eng::Handle<eng::RectTransform>(transform);
    // A null transform clears both the target and the custom space, and update then does nothing.
    if (par) par->setCustomSimulationSpace(transform ? transform->transform() : nullptr);
}

void ParMove::update() {
    if (!ParCanMove || !target || !par) return;
    arrCount = par->getParticles(arrPar);
    // The gate above matters here: without it, an effect that has not yet emitted would be hidden
    // at once.
    if (arrCount <= 0) {
        gameObject()->setActive(false);
        return;
    }
    // The share of the remaining way covered this frame: speed 5 at 0.02 s gives 0.1. A 0.5 s
    // frame would give 2.5, and the clamp to 1 stops the particle at the goal instead of beyond
    // it.
    const float f =
        std::clamp(speed * static_cast<float>(eng::Engine::current().time().deltaTime()), 0.0f, 1.0f);
    // The target's place in the particles' own space: they and the target then meet on screen.
    const eng::Vector3 goal = par->toSimulationSpace(target->transform()->position());
    for (int i = 0; i < arrCount; ++i) {
        eng::Particle& p = arrPar[static_cast<std::size_t>(i)];
        if (p.velocity.x != 0.0f) continue;
        p.position += (goal - p.position) * f;
    }
    par->setParticles(arrPar, arrCount);
}

}  // namespace tt
