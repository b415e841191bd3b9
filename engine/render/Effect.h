#pragma once
// A drawing effect: how a material turns a sampled texel into a pixel. Effects are found by name;
// each reads its material's named properties (with the renderer's property block on top). A draw
// through an effect becomes renderer passes (drawPasses): the texture tinted by the vertex colour,
// which is the default sprite effect, or a variant of the texture that a CPU pass made once and
// the effect cache keeps until the texture or a property changes, limited to a part of the world
// where the effect asks for it. Blits (Graphics::blit) run the effect's per-pixel pass on the CPU.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/MaterialProperties.h"

namespace eng {

class Texture;
class Material;
class EffectCache;

// What a pixel of a draw knows about itself.
struct Fragment {
    Color texel;    // the sampled texture colour
    Color tint;     // vertex colour (renderer colour)
    Vector2 uv;     // texture coordinates, 0..1 from the bottom-left
    Vector2 pixel;  // pixel position in the target (bottom-left origin)
    Vector3 world;  // world position of the pixel on the drawn plane
};

// The part of a draw that shows: all of it, or the part below (or at and above) a world height.
struct WorldClip {
    enum class Keep { All, Below, AtOrAbove };
    Keep keep = Keep::All;
    float y = 0.0f;
};

// One textured draw that makes up a renderer's picture through its effect.
struct DrawPass {
    const Texture* texture = nullptr;
    Color tint = Color::white;  // vertex colour
    WorldClip clip;
};

// A material's properties with a renderer's overrides on top.
class EffectInputs {
public:
    EffectInputs(const MaterialProperties& material, const MaterialProperties* overrides, double time)
        : material_(material), overrides_(overrides), time_(time) {}
    float getFloat(const std::string& name, float fallback = 0.0f) const;
    Color getColor(const std::string& name, const Color& fallback = Color::white) const;
    std::shared_ptr<Texture> getTexture(const std::string& name) const;
    double time() const { return time_; }
    // Every value of both sets, for cache keys.
    std::string key() const;

private:
    const MaterialProperties& material_;
    const MaterialProperties* overrides_;
    double time_;
};

class Effect {
public:
    using Shader = std::function<Color(const Fragment&)>;

    explicit Effect(std::string name) : name_(std::move(name)) {}
    virtual ~Effect() = default;
    const std::string& name() const { return name_; }

    // The per-pixel function of one draw; empty means plain texel times tint (the fast path).
    virtual Shader prepare(const EffectInputs& inputs) const = 0;
    // The passes that show `source` tinted `tint` through this effect (appended to `out`; none
    // when the result is fully transparent). The default draws the source itself when prepare()
    // gives no per-pixel function, and otherwise the source baked through it once per texture
    // and property values (the function sees texel coordinates for its pixel and world inputs).
    virtual void drawPasses(const EffectInputs& inputs, const Texture& source, const Color& tint,
                            EffectCache& cache, std::vector<DrawPass>& out) const;
    // Writes every pixel of dest from source through this effect (Graphics::blit). The default
    // runs the draw shader over the source stretched to the destination and replaces the pixels.
    virtual void blit(const Texture* source, Texture& dest, const EffectInputs& inputs) const;

    // The effect of that name, or nullptr.
    static const Effect* find(const std::string& name);
    static const Effect& defaultEffect();
    // Adds (or replaces) an effect; for app-specific passes and tests.
    static void add(std::unique_ptr<Effect> effect);

private:
    std::string name_;
};

}  // namespace eng
