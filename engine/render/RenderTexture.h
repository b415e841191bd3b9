#pragma once
// A texture a camera can draw into (its targetTexture) and that blits write to. Reading it back
// with Texture::readPixels gives the picture upright (bottom-left origin, as on screen).
#include <memory>

#include "engine/render/Texture.h"

namespace eng {

class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height);

    static std::shared_ptr<RenderTexture> create(int width, int height);
    // Short-lived targets for blits; there is no pool, the texture is freed with its last owner.
    static std::shared_ptr<RenderTexture> getTemporary(int width, int height);
    static void releaseTemporary(std::shared_ptr<RenderTexture>& texture) { texture.reset(); }

    void clear(const Color& colour);
};

}  // namespace eng
