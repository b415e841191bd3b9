/*
 * Resolves material properties, keeps the registry of effects by name and supplies the default
 * ways to draw and blit through an effect. Both start from prepare(): an empty function means the
 * texel is used as it is, otherwise the function runs per pixel. drawPasses() leaves that work to
 * the EffectCache, which can reuse an earlier result, while blit() runs it on every call.
 */
#include "engine/render/Effect.h"

#include <map>
#include <mutex>

#include "engine/render/BuiltinEffects.h"
#include "engine/render/EffectCache.h"
#include "engine/render/Texture.h"

namespace eng {

// Asks for presence rather than comparing values, so an override equal to the fallback still wins
// over the material.
float EffectInputs::getFloat(const std::string& name, float fallback) const {
    if (overrides_ && overrides_->hasFloat(name)) return overrides_->getFloat(name);
    return material_.getFloat(name, fallback);
}

Color EffectInputs::getColor(const std::string& name, const Color& fallback) const {
    if (overrides_ && overrides_->hasColor(name)) return overrides_->getColor(name);
    return material_.getColor(name, fallback);
}

std::shared_ptr<Texture> EffectInputs::getTexture(const std::string& name) const {
    if (overrides_ && overrides_->hasTexture(name)) return overrides_->getTexture(name);
    return material_.getTexture(name);
}

std::string EffectInputs::key() const {
    std::string out;
    material_.appendKey(out);
    out += '/';
    if (overrides_) overrides_->appendKey(out);
    return out;
}

namespace {

std::map<std::string, std::unique_ptr<Effect>>& registry() {
    // Built on first use, which avoids depending on the order of static initialisation; of two
    // effects with one name the later stays.
    static std::map<std::string, std::unique_ptr<Effect>> effects = [] {
        std::map<std::string, std::unique_ptr<Effect>> made;
        for (auto& e : makeBuiltinEffects()) {
            const std::string name = e->name();
            made[name] = std::move(e);
        }
        return made;
    }();
    return effects;
}

}  // namespace

const Effect* Effect::find(const std::string& name) {
    auto& r = registry();
    auto it = r.find(name);
    return it == r.end() ? nullptr : it->second.get();
}

const Effect& Effect::defaultEffect() {
    // The lookup is dereferenced unchecked, so an effect of this name must stay registered.
    return *find("Sprites/Default");
}

void Effect::add(std::unique_ptr<Effect> effect) {
    const std::string name = effect->name();
    // Replacing an effect destroys the old one, ending pointers that find() gave out for that
    // name.
    registry()[name] = std::move(effect);
}

void Effect::drawPasses(const EffectInputs& inputs, const Texture& source, const Color& tint,
                        EffectCache& cache, std::vector<DrawPass>& out) const {
    if (tint.a <= 0.0f) return;
    const Shader shader = prepare(inputs);
    if (!shader) {
        out.push_back({&source, tint, {}});
        return;
    }
    const Texture* baked = cache.bake(name_, inputs.key(), source, [&shader, &source](int x, int y) {
        Fragment f;
        f.texel = source.getPixel(x, y);
        // White here because the real tint goes on the pass, so a change of tint reuses the baked
        // variant.
        f.tint = Color::white;
        // Samples at texel centres: x = 0 in a width of 4 gives u = 0.125.
        f.uv = Vector2((static_cast<float>(x) + 0.5f) / static_cast<float>(source.width()),
                       (static_cast<float>(y) + 0.5f) / static_cast<float>(source.height()));
        f.pixel = Vector2(static_cast<float>(x), static_cast<float>(y));
        f.world = Vector3(f.pixel, 0.0f);
        return shader(f);
    });
    if (baked) out.push_back({baked, tint, {}});
}

// dest is written while source is still being read, so the two must be different textures.
void Effect::blit(const Texture* source, Texture& dest, const EffectInputs& inputs) const {
    const Shader shader = prepare(inputs);
    const int w = dest.width(), h = dest.height();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Fragment f;
            f.uv = Vector2((static_cast<float>(x) + 0.5f) / static_cast<float>(w),
                           (static_cast<float>(y) + 0.5f) / static_cast<float>(h));
            f.texel = source ? source->getPixelBilinear(f.uv.x, f.uv.y) : Color::clear;
            f.tint = Color::white;
            f.pixel = Vector2(static_cast<float>(x), static_cast<float>(y));
            f.world = Vector3(f.pixel, 0.0f);
            dest.setPixel(x, y, shader ? shader(f) : f.texel);
        }
    dest.apply();
}

}  // namespace eng
