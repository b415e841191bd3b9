/*
 * Simulates and draws a set of short-lived particles. simulate() advances the clock, turns elapsed
 * time and distance travelled into whole particles through spawn(), then ages and moves the live
 * ones; bounds() and render() read the result. Positions and velocities are kept in the simulation
 * space (local, world or a custom transform), and readers convert them through
 * fromSimulationSpace(). Stopping ends emission while live particles may run out their time,
 * whereas pausing freezes emission and particles together.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/math/Mathf.h"
#include "engine/render/RenderContext.h"

namespace eng {

void ParticleMain::reflect(FieldTable<ParticleMain>& t) {
    t.field("duration", &ParticleMain::duration)
        .field("loop", &ParticleMain::loop)
        .field("startLifetime", &ParticleMain::startLifetime)
        .field("startSpeed", &ParticleMain::startSpeed)
        .field("startSize", &ParticleMain::startSize)
        .field("startColor", &ParticleMain::startColor)
        .field("gravityModifier", &ParticleMain::gravityModifier)
        .field("maxParticles", &ParticleMain::maxParticles)
        .field("playOnAwake", &ParticleMain::playOnAwake)
        .field("simulationSpace", &ParticleMain::simulationSpace)
        .field("customSimulationSpace", &ParticleMain::customSimulationSpace);
}
void ParticleEmission::reflect(FieldTable<ParticleEmission>& t) {
    t.field("enabled", &ParticleEmission::enabled)
        .field("rateOverTime", &ParticleEmission::rateOverTime)
        .field("rateOverDistance", &ParticleEmission::rateOverDistance);
}
void ParticleShape::reflect(FieldTable<ParticleShape>& t) {
    t.field("angle", &ParticleShape::angle).field("radius", &ParticleShape::radius);
}
void ParticleColorOverLifetime::reflect(FieldTable<ParticleColorOverLifetime>& t) {
    t.field("enabled", &ParticleColorOverLifetime::enabled)
        .field("start", &ParticleColorOverLifetime::start)
        .field("end", &ParticleColorOverLifetime::end);
}
void ParticleSizeOverLifetime::reflect(FieldTable<ParticleSizeOverLifetime>& t) {
    t.field("enabled", &ParticleSizeOverLifetime::enabled)
        .field("start", &ParticleSizeOverLifetime::start)
        .field("end", &ParticleSizeOverLifetime::end);
}

template <class Fn>
void ParticleSystem::forSelfAndChildren(bool withChildren, Fn&& fn) {
    if (!withChildren) {
        fn(*this);
        return;
    }
    for (ParticleSystem* p : gameObject()->getComponentsInChildren<ParticleSystem>(true)) fn(*p);
}

// autoStarted_ limits the automatic start to one: disabling and enabling a stopped system doesn't
// restart it. play() sets the flag too, so a system already played and stopped by hand isn't
// started here either.
void ParticleSystem::onEnable() {
    if (main.playOnAwake && !autoStarted_) {
        autoStarted_ = true;
        play(false);
    }
}

void ParticleSystem::play(bool withChildren) {
    forSelfAndChildren(withChildren, [](ParticleSystem& p) {
        p.autoStarted_ = true;
        // Resuming keeps the clock and the emission debts, so the system goes on from where it was
        // paused.
        if (p.paused_) {
            p.paused_ = false;
            p.playing_ = true;
            return;
        }
        // Playing a system that already runs changes nothing; in particular it doesn't restart the
        // clock.
        if (p.playing_) return;
        p.playing_ = true;
        p.time_ = 0.0f;
        p.emitDebt_ = 0.0f;
        p.distanceDebt_ = 0.0f;
        // Forgetting the last position keeps the first step from counting the way from wherever
        // the object was in an earlier run.
        p.hasLastPosition_ = false;
    });
}

void ParticleSystem::pause(bool withChildren) {
    forSelfAndChildren(withChildren, [](ParticleSystem& p) {
        // An idle, empty system is not marked as paused, since the next play() would then take the
        // resume branch and skip its resets.
        if (p.playing_ || !p.particles_.empty()) p.paused_ = true;
    });
}

void ParticleSystem::stop(bool withChildren, ParticleStopBehavior behavior) {
    forSelfAndChildren(withChildren, [behavior](ParticleSystem& p) {
        p.playing_ = false;
        // Lifting the pause lets particles that were frozen age and die after the stop, unless
        // they are cleared below.
        p.paused_ = false;
        p.time_ = 0.0f;
        if (behavior == ParticleStopBehavior::StopEmittingAndClear) p.particles_.clear();
    });
}

void ParticleSystem::clear(bool withChildren) {
    forSelfAndChildren(withChildren, [](ParticleSystem& p) { p.particles_.clear(); });
}

// Works whether or not the system is playing, since spawn() doesn't look at that state; the
// maxParticles limit still applies.
void ParticleSystem::emit(int count) {
    spawn(count);
}

void ParticleSystem::spawn(int count) {
    const Transform* t = transform();
    // Particles over the limit are dropped, not postponed: simulate() has already taken them off
    // its debts.
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < main.maxParticles; ++i) {
        const float half = main.startSpeed >= 0 ? shape.angle : -shape.angle;
        const float angle = Random::range(-half, half) * Mathf::Deg2Rad;
        // The angle is measured from +y: 0 points up and 90 degrees along +x. With z at 0, the
        // particles fan out in a plane.
        const Vector3 dir(std::sin(angle), std::cos(angle), 0.0f);
        const float theta = Random::range(0.0f, 2.0f * Mathf::PI);
        // The square root spreads evenly random values evenly over the disc's area. A value of
        // 0.25 gives half the radius, and the disc of half the radius does hold a quarter of the
        // area; without the root, particles would crowd the centre.
        const float r = shape.radius * std::sqrt(Random::value());
        const Vector3 offset(std::cos(theta) * r, std::sin(theta) * r, 0.0f);
        Particle p;
        if (const Transform* custom = customSpace()) {
            const Vector3 at = t->transformPoint(offset);
            p.position = custom->inverseTransformPoint(at);
            // Velocity is the difference between two converted points one second apart, so it
            // picks up the custom transform's rotation and scale but not its position. In a space
            // scaled by 2, a world speed of 4 becomes 2.
            p.velocity =
                custom->inverseTransformPoint(at + t->transformDirection(dir) * main.startSpeed) - p.position;
        } else if (main.simulationSpace == ParticleSimulationSpace::World) {
            p.position = t->transformPoint(offset);
            p.velocity = t->transformDirection(dir) * main.startSpeed;
        } else {
            // Local particles are stored unconverted; the object's transform is applied when they
            // are read, so they move along with it.
            p.position = offset;
            p.velocity = dir * main.startSpeed;
        }
        // The floor keeps the division by startLifetime in render() away from zero for particles
        // made here.
        p.startLifetime = std::max(1e-4f, main.startLifetime);
        p.remainingLifetime = p.startLifetime;
        p.startSize = main.startSize;
        p.startColor = main.startColor;
        particles_.push_back(p);
    }
}

void ParticleSystem::simulate(float dt) {
    if (paused_ || dt <= 0.0f) return;
    if (playing_) {
        time_ += dt;
        if (time_ >= main.duration) {
            // A looping clock wraps and keeps the remainder: with a duration of 5, a time of 5.3
            // becomes 0.3. A duration of 0 can't be wrapped, so such a system stops even with loop
            // on. Because playing_ is cleared before the emission block, the step that ends a run
            // emits nothing.
            if (main.loop && main.duration > 0.0f)
                time_ = std::fmod(time_, main.duration);
            else
                playing_ = false;
        }
    }
    const Vector3 here = transform()->position();
    if (playing_ && emission.enabled) {
        // Fractions are carried over between steps. At a rate of 10 and a dt of 0.016 each step
        // adds 0.16; the seventh reaches 1.12, emits one particle and keeps 0.12. Without the
        // carry, a low rate would round down to nothing at each step.
        emitDebt_ += emission.rateOverTime * dt;
        if (hasLastPosition_) distanceDebt_ += glm::length(here - lastPosition_) * emission.rateOverDistance;
        const int fromTime = static_cast<int>(emitDebt_);
        const int fromDistance = static_cast<int>(distanceDebt_);
        emitDebt_ -= static_cast<float>(fromTime);
        distanceDebt_ -= static_cast<float>(fromDistance);
        spawn(fromTime + fromDistance);
    }
    // Updated even when nothing is emitted, so the distance covered while emission is off isn't
    // paid out in a burst later.
    lastPosition_ = here;
    hasLastPosition_ = true;

    const Vector3 gravity(0.0f, -9.81f * main.gravityModifier, 0.0f);
    // Particles spawned above are aged and moved in this same step. Velocity is updated before
    // position, so gravity already affects this step's movement.
    for (Particle& p : particles_) {
        p.remainingLifetime -= dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }
    // Removal comes last, so a particle whose time ran out in this step isn't left for render().
    std::erase_if(particles_, [](const Particle& p) { return p.remainingLifetime <= 0.0f; });
}

// The buffer grows but doesn't shrink, so it can be reused between calls; entries beyond the
// returned count are leftovers and must be ignored.
int ParticleSystem::getParticles(std::vector<Particle>& out) const {
    if (out.size() < particles_.size()) out.resize(particles_.size());
    std::copy(particles_.begin(), particles_.end(), out.begin());
    return particleCount();
}

// Replaces all live particles with the first `count` of the list, clamped to its size.
// maxParticles isn't applied here; while the number is at or above it, spawn() adds none.
void ParticleSystem::setParticles(const std::vector<Particle>& particles, int count) {
    count = std::clamp(count, 0, static_cast<int>(particles.size()));
    particles_.assign(particles.begin(), particles.begin() + count);
}

// Null means that no custom transform applies, either because another space is chosen or because
// the handle yields none. In the latter case the conversions below, like spawn(), treat the
// particles as local.
const Transform* ParticleSystem::customSpace() const {
    return main.simulationSpace == ParticleSimulationSpace::Custom ? main.customSimulationSpace.get()
                                                                   : nullptr;
}

Vector3 ParticleSystem::fromSimulationSpace(const Vector3& simulated) const {
    if (const Transform* custom = customSpace()) return custom->transformPoint(simulated);
    return main.simulationSpace == ParticleSimulationSpace::World ? simulated
                                                                  : transform()->transformPoint(simulated);
}

Vector3 ParticleSystem::toSimulationSpace(const Vector3& world) const {
    if (const Transform* custom = customSpace()) return custom->inverseTransformPoint(world);
    return main.simulationSpace == ParticleSimulationSpace::World ? world
                                                                  : transform()->inverseTransformPoint(world);
}

Vector3 ParticleSystem::worldPosition(const Particle& p) const {
    return fromSimulationSpace(p.position);
}

// Switches the space without making live particles jump. World points must be taken before `main`
// changes, because both conversions read it. Velocity travels as a second point, so rotation and
// scale reach it as well. A null space selects Local, not World.
void ParticleSystem::setCustomSimulationSpace(Transform* space) {
    std::vector<std::pair<Vector3, Vector3>> inWorld;  // position and a point one second ahead
    inWorld.reserve(particles_.size());
    for (const Particle& p : particles_)
        inWorld.emplace_back(fromSimulationSpace(p.position), fromSimulationSpace(p.position + p.velocity));
    main.simulationSpace = space ? ParticleSimulationSpace::Custom : ParticleSimulationSpace::Local;
    main.customSimulationSpace = Handle<Transform>(space);
    for (std::size_t i = 0; i < particles_.size(); ++i) {
        particles_[i].position = toSimulationSpace(inWorld[i].first);
        // Relies on the new position having been stored just above.
        particles_[i].velocity = toSimulationSpace(inWorld[i].second) - particles_[i].position;
    }
}

Bounds ParticleSystem::bounds() const {
    // Starting from the object's own position gives a system without particles a zero-size box
    // there.
    Bounds b(transform()->position(), Vector3(0.0f));
    float size = 0.0f;
    for (const Particle& p : particles_) {
        b.encapsulate(worldPosition(p));
        size = std::max(size, p.startSize * std::max(sizeOverLifetime.start, sizeOverLifetime.end));
    }
    b.setSize(b.size() + Vector3(size, size, 0.0f));
    return b;
}

void ParticleSystem::render(RenderContext& context) {
    if (particles_.empty()) return;
    const Color tint = material()->color();
    const Texture* texture = sprite && sprite->texture() ? sprite->texture().get() : nullptr;
    // The sprite's texture through the material, once for every particle; a tinted pass keeps
    // its tint under each particle's colour.
    std::vector<DrawPass> passes;
    // White is passed because the material's colour is already multiplied into each particle's
    // colour below; passing it here too would tint twice.
    if (texture) passes = materialPasses(context, *texture, Color::white);
    for (const Particle& p : particles_) {
        // Age from 0 at birth to 1 at death: a lifetime of 2 with 0.5 remaining gives 0.75. The
        // clamp matters for particles from setParticles(), whose remaining time may exceed their
        // start time.
        const float t = std::clamp(1.0f - p.remainingLifetime / p.startLifetime, 0.0f, 1.0f);
        Color colour = p.startColor * tint;
        if (colorOverLifetime.enabled)
            colour = colour * Color::lerp(colorOverLifetime.start, colorOverLifetime.end, t);
        float size = p.startSize;
        if (sizeOverLifetime.enabled)
            size *= sizeOverLifetime.start + (sizeOverLifetime.end - sizeOverLifetime.start) * t;
        if (size <= 0.0f || colour.a <= 0.0f) continue;
        const Vector3 at = worldPosition(p);
        if (texture) {
            const Rect r = sprite->rect();
            const float tw = static_cast<float>(texture->width()), th = static_cast<float>(texture->height());
            QuadDraw q;
            // Just a translation, so the object's rotation and scale don't turn or stretch the
            // quads, and size counts in world units.
            q.localToWorld = glm::translate(Matrix4(1.0f), at);
            q.local = Rect(-size * 0.5f, -size * 0.5f, size, size);
            // The sprite's rectangle is divided by the texture size to get fractions: x = 64 in a
            // texture 256 wide becomes 0.25.
            q.uv = Rect(r.x / tw, r.y / th, r.width / tw, r.height / th);
            for (const DrawPass& pass : passes) {
                q.texture = pass.texture;
                q.tint = pass.tint * colour;
                context.drawQuad(q, pass.clip);
            }
        } else {
            // Without a sprite texture, each particle is a plain disc whose diameter is its size.
            context.drawDisc(at, size * 0.5f, colour);
        }
    }
}

void ParticleSystem::reflect(FieldTable<ParticleSystem>& t) {
    reflectRenderer(t);
    t.field("main", &ParticleSystem::main)
        .field("emission", &ParticleSystem::emission)
        .field("shape", &ParticleSystem::shape)
        .field("colorOverLifetime", &ParticleSystem::colorOverLifetime)
        .field("sizeOverLifetime", &ParticleSystem::sizeOverLifetime)
        .field("sprite", &ParticleSystem::sprite);
}

namespace {
ComponentRegistration<ParticleSystem> registration("ParticleSystem");
}

}  // namespace eng
