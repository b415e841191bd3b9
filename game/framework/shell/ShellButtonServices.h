#pragma once
// The shell's side of the collider buttons' services: the persistent manager's click sound and UI
// hit test, and the scene context's main camera (the engine's main camera while there is none).
// One per engine, made when a button first asks.
#include "engine/core/Engine.h"
#include "game/framework/core/IButtonServices.h"

namespace tt {

class ShellButtonServices final : public eng::EngineService, public IButtonServices {
public:
    explicit ShellButtonServices(eng::Engine&) {}

    void PlayClickSound() override;
    bool IsPointerHitUI(eng::Vector2 screenPosition) override;
    eng::Camera* MainCamera() override;
};

}  // namespace tt
