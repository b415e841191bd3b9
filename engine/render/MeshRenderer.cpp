/*
 * Draws the material's main texture as a quad centred on the object, once for each pass from
 * materialPasses(), and reports the world box around that quad. Both methods derive the quad from
 * size_ and the object's matrix, so a change to its shape has to be made in both.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderContext.h"

namespace eng {

Bounds MeshRenderer::bounds() const {
    const Matrix4 m = transform()->localToWorldMatrix();
    // The box starts at the quad's centre in world space, which lies inside the quad and so adds
    // nothing to the result.
    Bounds out(Vector3(m * Vector4(0.0f, 0.0f, 0.0f, 1.0f)), Vector3(0.0f));
    for (int i = 0; i < 4; ++i) {
        // Bit 0 of i picks the side in x and bit 1 the side in y: i = 2 is the corner at (-0.5,
        // 0.5) times the size.
        const Vector3 corner((i & 1 ? 0.5f : -0.5f) * size_.x, (i & 2 ? 0.5f : -0.5f) * size_.y, 0.0f);
        out.encapsulate(Vector3(m * Vector4(corner, 1.0f)));
    }
    return out;
}

void MeshRenderer::render(RenderContext& context) {
    const std::shared_ptr<Material> m = material();
    const std::shared_ptr<Texture> texture = m ? m->mainTexture() : nullptr;
    if (!texture || texture->width() <= 0 || texture->height() <= 0) return;
    const std::vector<DrawPass>& passes = materialPasses(context, *texture, m->color());
    if (passes.empty()) return;
    QuadDraw quad;
    quad.localToWorld = transform()->localToWorldMatrix();
    quad.local = Rect(-0.5f * size_.x, -0.5f * size_.y, size_.x, size_.y);
    // The geometry is the same for each pass; the texture, tint and clip change.
    for (const DrawPass& pass : passes) {
        quad.texture = pass.texture;
        quad.tint = pass.tint;
        context.drawQuad(quad, pass.clip);
    }
}

void MeshRenderer::reflect(FieldTable<MeshRenderer>& t) {
    reflectRenderer(t);
    t.field("size", &MeshRenderer::size_);
}

namespace {
ComponentRegistration<MeshRenderer> registration("MeshRenderer");
}  // namespace

}  // namespace eng
