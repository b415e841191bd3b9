#pragma once
// One camera's drawing pass: the device it draws through, the world-to-pixel mapping of the
// camera and the clip rect of its viewport. Renderers draw with it: textured quads (sprites,
// text, particles, UI), line segments and round dots, all sent as textured geometry with
// per-vertex colour. Quads that stay upright land on whole pixels, as a pixel whose centre lies
// inside the quad is covered.
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/render/Effect.h"

struct SDL_Vertex;

namespace eng {

class Camera;
class EffectCache;
class RenderDevice;
class Texture;

struct QuadDraw {
    Matrix4 localToWorld{1.0f};
    Rect local;                        // the quad in local units
    Rect uv{0, 0, 1, 1};               // texture coordinates of the local rect's corners (0..1, bottom-left)
    const Texture* texture = nullptr;  // none: a solid quad of the tint
    Color tint = Color::white;
};

class RenderContext {
public:
    RenderContext(RenderDevice& device, const Camera& camera, const Matrix4& worldToPixel, int clipX0,
                  int clipY0, int clipX1, int clipY1, double time);

    RenderDevice& device() { return device_; }
    const Camera& camera() const { return camera_; }
    // World point to target pixels (x right, y up from the bottom-left); z is the camera depth.
    const Matrix4& worldToPixel() const { return worldToPixel_; }
    Vector3 toPixel(const Vector3& world) const { return Vector3(worldToPixel_ * Vector4(world, 1.0f)); }
    // Pixel clip rect, [x0, x1) x [y0, y1), y up.
    int clipX0() const { return clip_[0]; }
    int clipY0() const { return clip_[1]; }
    int clipX1() const { return clip_[2]; }
    int clipY1() const { return clip_[3]; }
    // Narrows (or widens back) the clip rect, on the device too; masks set it around the draws
    // they clip.
    void setClip(int x0, int y0, int x1, int y1);
    double time() const { return time_; }
    EffectCache& effects() { return effects_; }

    // The quad's texture times its tint; with a clip, only the part of it the clip keeps.
    void drawQuad(const QuadDraw& quad, const WorldClip& clip = {});
    // A segment between two world points, its width (world units) and colour running from a to b.
    void drawSegment(const Vector3& a, const Vector3& b, float widthA, float widthB, const Color& colourA,
                     const Color& colourB);
    // A round dot with a soft edge.
    void drawDisc(const Vector3& centre, float radius, const Color& colour);

    // Scratch list for renderers' effect passes, reused from draw to draw.
    std::vector<DrawPass>& passes() {
        passes_.clear();
        return passes_;
    }

private:
    // A corner in target pixels (y up) with its texture coordinates and colour.
    struct Corner {
        Vector2 pixel;
        Vector2 uv;
        Color colour;
    };
    struct Box {
        float x0, y0, x1, y1;
        int at[4];  // corner at the top-left, top-right, bottom-right, bottom-left
    };
    // True when the four corners make an upright rectangle with the texture along its edges.
    static bool uprightBox(const Corner* corners, Box& box);
    // Sends a convex polygon; an upright rectangle is snapped to whole pixels and sent corner
    // first at the top-left, the form SDL's software renderer copies as a rectangle.
    void emit(const Texture* texture, const Corner* corners, int count);
    // A turned quad (corners of the local rect's bottom-left, bottom-right, top-right, top-left)
    // through the device's filtered rotating copy; false when the quad is sheared or mirrored
    // in its texture coordinates in a way the copy cannot show.
    bool copyTurned(const Texture& texture, const Corner* corners);
    void drawUnitQuad(const QuadDraw& quad, const WorldClip& clip);

    RenderDevice& device_;
    const Camera& camera_;
    EffectCache& effects_;
    Matrix4 worldToPixel_;
    int clip_[4];
    double time_;
    std::vector<DrawPass> passes_;
};

}  // namespace eng
