#pragma once
// Particles emitted from the object over time and over the distance it moves, each living for a
// lifetime, moving at a speed within a cone, with colour and size over its life. Simulated in the
// Render stage with the frame's game time and eng::Random, so seeded runs repeat exactly. Local
// simulation keeps particles attached to the object; world simulation leaves them behind; custom
// simulation keeps them in another transform's space (they follow that transform, so an effect
// can home in on a moving target).
#include <array>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace eng {

enum class ParticleSimulationSpace { Local, World, Custom };
enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };

struct Particle {
    Vector3 position{0.0f};  // in the simulation space
    Vector3 velocity{0.0f};
    float startLifetime = 1.0f;
    float remainingLifetime = 1.0f;
    float startSize = 1.0f;
    Color startColor = Color::white;
};

struct ParticleMain {
    float duration = 5.0f;
    bool loop = true;
    float startLifetime = 5.0f;
    float startSpeed = 5.0f;
    float startSize = 1.0f;
    Color startColor = Color::white;
    float gravityModifier = 0.0f;
    int maxParticles = 1000;
    bool playOnAwake = true;
    ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
    // The space of Custom simulation; without one the system simulates locally.
    Handle<Transform> customSimulationSpace;
    static void reflect(FieldTable<ParticleMain>& t);
};

struct ParticleEmission {
    bool enabled = true;
    float rateOverTime = 10.0f;
    float rateOverDistance = 0.0f;
    static void reflect(FieldTable<ParticleEmission>& t);
};

// Particles start in a disc of the radius and fly within the cone's half angle around +y.
struct ParticleShape {
    float angle = 25.0f;
    float radius = 0.0f;
    static void reflect(FieldTable<ParticleShape>& t);
};

struct ParticleColorOverLifetime {
    bool enabled = false;
    Color start = Color::white;
    Color end = Color::white;
    static void reflect(FieldTable<ParticleColorOverLifetime>& t);
};

struct ParticleSizeOverLifetime {
    bool enabled = false;
    float start = 1.0f;
    float end = 1.0f;
    static void reflect(FieldTable<ParticleSizeOverLifetime>& t);
};

class ParticleSystem : public Renderer {
public:
    ParticleMain main;
    ParticleEmission emission;
    ParticleShape shape;
    ParticleColorOverLifetime colorOverLifetime;
    ParticleSizeOverLifetime sizeOverLifetime;
    std::shared_ptr<Sprite> sprite;  // none: round soft dots

    void play(bool withChildren = true);
    void pause(bool withChildren = true);
    void stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    void clear(bool withChildren = true);
    void emit(int count);
    // Advances the simulation by dt seconds (no-op while paused or stopped with no particles).
    void simulate(float dt);

    // Playing: started and not stopped (paused counts as not playing). Stopped systems still
    // let their live particles finish their lives.
    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    bool isStopped() const { return !playing_ && !paused_; }
    bool isEmitting() const { return playing_ && !paused_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    float time() const { return time_; }

    // Copies live particles into out (resized to at least the count); returns the count.
    int getParticles(std::vector<Particle>& out) const;
    void setParticles(const std::vector<Particle>& particles, int count);

    // Particle centre in world space.
    Vector3 worldPosition(const Particle& p) const;
    // A world point in the space particles are simulated in, and back.
    Vector3 toSimulationSpace(const Vector3& world) const;
    Vector3 fromSimulationSpace(const Vector3& simulated) const;
    // Simulates in `space`'s coordinates from now on (nullptr: locally). Live particles keep their
    // place in the world.
    void setCustomSimulationSpace(Transform* space);
    Bounds bounds() const override;
    void render(RenderContext& context) override;
    void onEnable() override;

public:
    // Serialised fields (public: the registry's field check needs to see it).
    static void reflect(FieldTable<ParticleSystem>& t);

private:
    void spawn(int count);
    // The transform that Custom simulation uses, or nullptr when the system simulates otherwise.
    const Transform* customSpace() const;
    template <class Fn>
    void forSelfAndChildren(bool withChildren, Fn&& fn);

    std::vector<Particle> particles_;
    bool playing_ = false;
    bool paused_ = false;
    bool autoStarted_ = false;
    float time_ = 0.0f;
    float emitDebt_ = 0.0f;
    float distanceDebt_ = 0.0f;
    Vector3 lastPosition_{0.0f};
    bool hasLastPosition_ = false;
};

}  // namespace eng

template <>
struct eng::EnumNames<eng::ParticleSimulationSpace> {
    static constexpr std::array<EnumName<eng::ParticleSimulationSpace>, 3> table{
        {{eng::ParticleSimulationSpace::Local, "Local"},
         {eng::ParticleSimulationSpace::World, "World"},
         {eng::ParticleSimulationSpace::Custom, "Custom"}}};
};
