#pragma once
// The CPU rasteriser every renderer draws through: textured quads (sprites, text, particles)
// mapped affinely from a local rect to the target, flat or gradient convex shapes (lines, caps),
// alpha blended over the target. The same code draws the window picture and the headless one.
#include <memory>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/render/Effect.h"
#include "engine/render/Image.h"

namespace eng {

class RenderContext;
class Texture;

struct QuadDraw {
    Matrix4 localToWorld{1.0f};
    Rect local;                        // the quad in local units
    Rect uv{0, 0, 1, 1};               // texture coordinates of the local rect's corners (0..1, bottom-left)
    const Texture* texture = nullptr;  // none: a solid quad of the tint
    Color tint = Color::white;
    const Effect::Shader* shader = nullptr;  // none: texel times tint
};

class Raster {
public:
    static void drawQuad(RenderContext& context, const QuadDraw& quad);
    // A line segment between two world points with a width in world units, colours at its ends.
    // Round ends add discs at the ends.
    static void drawSegment(RenderContext& context, const Vector3& a, const Vector3& b, float widthA,
                            float widthB, const Color& colourA, const Color& colourB);
    static void drawDisc(RenderContext& context, const Vector3& centre, float radius, const Color& colour);
    // Blends one straight-alpha colour over a target pixel (row 0 is the top of the image).
    static void blend(std::uint8_t* dst, const Color& src);
    // The same for 8-bit pixels.
    static void blend8(std::uint8_t* dst, const std::uint8_t* src);
    static Color sample(const Texture& texture, float u, float v);
};

}  // namespace eng
