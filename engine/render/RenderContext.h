#pragma once
// One camera's drawing pass: the target picture, the world-to-pixel mapping of the camera and
// the clip rect of its viewport. Renderers draw through the rasteriser with it.
#include "engine/math/Vector.h"
#include "engine/render/Image.h"

namespace eng {

class Camera;

class RenderContext {
public:
    RenderContext(Image& target, const Camera& camera, const Matrix4& worldToPixel, int clipX0, int clipY0,
                  int clipX1, int clipY1, double time)
        : target_(target),
          camera_(camera),
          worldToPixel_(worldToPixel),
          clip_{clipX0, clipY0, clipX1, clipY1},
          time_(time) {}

    Image& target() { return target_; }
    const Camera& camera() const { return camera_; }
    // World point to target pixels (x right, y up from the bottom-left); z is the camera depth.
    const Matrix4& worldToPixel() const { return worldToPixel_; }
    Vector3 toPixel(const Vector3& world) const { return Vector3(worldToPixel_ * Vector4(world, 1.0f)); }
    // Pixel clip rect, [x0, x1) x [y0, y1), y up.
    int clipX0() const { return clip_[0]; }
    int clipY0() const { return clip_[1]; }
    int clipX1() const { return clip_[2]; }
    int clipY1() const { return clip_[3]; }
    // Narrows (or widens back) the clip rect; masks set it around the draws they clip.
    void setClip(int x0, int y0, int x1, int y1) {
        clip_[0] = x0;
        clip_[1] = y0;
        clip_[2] = x1;
        clip_[3] = y1;
    }
    double time() const { return time_; }

private:
    Image& target_;
    const Camera& camera_;
    Matrix4 worldToPixel_;
    int clip_[4];
    double time_;
};

}  // namespace eng
