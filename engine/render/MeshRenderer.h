#pragma once
// Draws a textured quad: its material's main texture stretched over `size` local units centred on
// the object, tinted by the material's colour. Photos and live camera views use it, since their
// picture is a texture made at run time rather than a sprite.
#include "engine/render/Renderer.h"

namespace eng {

class MeshRenderer : public Renderer {
public:
    Vector2 size() const { return size_; }
    void setSize(Vector2 size) { size_ = size; }

    Bounds bounds() const override;
    // Nothing when the material has no main texture, or the texture is empty.
    void render(RenderContext& context) override;

    // Serialised fields (public: the registry's field check needs to see it).
    static void reflect(FieldTable<MeshRenderer>& t);

private:
    Vector2 size_{1.0f, 1.0f};
};

}  // namespace eng
