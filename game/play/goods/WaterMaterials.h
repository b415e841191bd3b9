#pragma once
// The two materials every water container shares in a running engine: the water-mask material
// (drawn plain until a renderer's property block switches its mask on) and the plain sprite
// material that goods get back when they leave the water. Made on first use, one per engine.
#include <memory>

#include "engine/core/Engine.h"
#include "engine/render/Material.h"

namespace tt {

class WaterMaterials final : public eng::EngineService {
public:
    static constexpr const char* kWaterEffect = "SSMCustom/Sprites/Default";
    static constexpr const char* kPlainEffect = "Sprites/Default";

    explicit WaterMaterials(eng::Engine&) {}
    static WaterMaterials& Of() { return eng::Engine::current().service<WaterMaterials>(); }

    const std::shared_ptr<eng::Material>& WaterMat();
    const std::shared_ptr<eng::Material>& SpriteDefaultMat();

private:
    std::shared_ptr<eng::Material> water_;
    std::shared_ptr<eng::Material> plain_;
};

}  // namespace tt
