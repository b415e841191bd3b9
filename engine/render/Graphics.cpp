/*
 * Runs a material's effect over a whole texture, passing the source as an override of "_MainTex",
 * and fills textures with one colour.
 */
#include "engine/render/Graphics.h"

#include "engine/render/Effect.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace eng {

void Graphics::blit(const Texture* source, Texture& dest, const Material* material) {
    const Material& m = material ? *material : *Material::defaultMaterial();
    // The source is the pass's "_MainTex", as the effects expect.
    MaterialProperties overrides;
    if (source) {
        // The shared pointer has no owner, so the texture is borrowed and not deleted with
        // overrides.
        overrides.setTexture(
            "_MainTex", std::shared_ptr<Texture>(std::shared_ptr<Texture>(), const_cast<Texture*>(source)));
    }
    const EffectInputs inputs(m.properties(), &overrides, 0.0);
    if (source == &dest) {
        // Effects read the source while writing dest, so a blit onto itself reads from a copy;
        // inputs points at overrides and sees the new texture.
        const Texture copy(source->image());
        overrides.setTexture(
            "_MainTex", std::shared_ptr<Texture>(std::shared_ptr<Texture>(), const_cast<Texture*>(&copy)));
        m.effect().blit(&copy, dest, inputs);
        return;
    }
    m.effect().blit(source, dest, inputs);
}

void Graphics::clear(Texture& dest, const Color& colour) {
    dest.image() = Image::filled(dest.width(), dest.height(), colour.toColor32());
    dest.apply();
}

}  // namespace eng
