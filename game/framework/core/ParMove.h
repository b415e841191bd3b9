#pragma once
// Particles that fly to a UI element: once `delayTime` has passed after the object is enabled,
// each frame pulls every live particle that moves straight up or down (velocity x exactly 0)
// toward `target` by `speed` times the frame time, and hides the object when no particle is left.
// The particle system simulates in the target's space, so the particles follow the target.
#include <vector>

#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/RectTransform.h"

namespace tt {

class ParMove final : public eng::Behaviour {
public:
    eng::Handle<eng::ParticleSystem> par;
    std::vector<eng::Particle> arrPar;
    int arrCount = 0;
    eng::Handle<eng::RectTransform> target;
    float speed = 5;
    bool ParCanMove = false;
    float delayTime = 1;

    // Starts the particles and, after `delayTime`, the pull. The argument is not used.
    void Play(eng::RectTransform* transform);
    // Starts the particle system (children included) when it is stopped.
    void Play();
    void SetTarget(eng::RectTransform* transform);

    void awake() override;
    void start() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

    static void reflect(eng::FieldTable<ParMove>& t);
};

}  // namespace tt
