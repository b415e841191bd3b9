#pragma once
// An orthographic camera: it sees a box orthographicSize * 2 world units high, centred on its
// position and looking along its forward axis (+z), between the near and far planes. It draws the
// renderers on the layers of its culling mask into its viewport rect of the screen (normalised,
// clipped to the screen; the aspect is that of the clipped rect), or into its target texture.
// Screen points are pixels from the bottom-left; the z of a screen point is the distance along
// the camera's forward axis.
#include <array>
#include <memory>
#include <vector>

#include "engine/assets/FieldTable.h"
#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/render/RenderLists.h"
#include "engine/render/RenderTexture.h"

namespace eng {

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

class Camera : public Component {
public:
    ~Camera() override;
    // The first enabled camera tagged "MainCamera" (in hierarchy order), else nullptr.
    static Camera* main();
    // Every enabled camera in the loaded scenes, by depth (ties in hierarchy order).
    static std::vector<Camera*> allCameras();

    float orthographicSize() const { return orthographicSize_; }
    void setOrthographicSize(float size) { orthographicSize_ = size; }
    bool orthographic() const { return true; }
    float depth() const { return depth_; }
    void setDepth(float depth) { depth_ = depth; }
    // Viewport rect, normalised (0..1 from the bottom-left) before clipping.
    Rect rect() const { return rect_; }
    void setRect(const Rect& rect) { rect_ = rect; }
    int cullingMask() const { return cullingMask_; }
    void setCullingMask(int mask) { cullingMask_ = mask; }
    bool seesLayer(int layer) const { return layer >= 0 && layer < 32 && (cullingMask_ >> layer) & 1; }
    Color backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(const Color& c) { backgroundColor_ = c; }
    CameraClearFlags clearFlags() const { return clearFlags_; }
    void setClearFlags(CameraClearFlags flags) { clearFlags_ = flags; }
    float nearClipPlane() const { return near_; }
    void setNearClipPlane(float v) { near_ = v; }
    float farClipPlane() const { return far_; }
    void setFarClipPlane(float v) { far_ = v; }
    const std::shared_ptr<RenderTexture>& targetTexture() const { return target_; }
    void setTargetTexture(std::shared_ptr<RenderTexture> texture) { target_ = std::move(texture); }

    // The size of what it draws into: the target texture, else the screen.
    int targetWidth() const;
    int targetHeight() const;
    // The viewport in target pixels, clipped to the target.
    Rect pixelRect() const;
    int pixelWidth() const { return static_cast<int>(pixelRect().width); }
    int pixelHeight() const { return static_cast<int>(pixelRect().height); }
    // Width over height of the clipped viewport.
    float aspect() const;

    Vector3 worldToScreenPoint(const Vector3& world) const;
    Vector3 screenToWorldPoint(const Vector3& screen) const;
    Vector3 worldToViewportPoint(const Vector3& world) const;
    Vector3 viewportToWorldPoint(const Vector3& viewport) const;
    Vector3 screenToViewportPoint(const Vector3& screen) const;
    Vector3 viewportToScreenPoint(const Vector3& viewport) const;
    // From the near plane through the screen point, along the camera's forward axis.
    Ray screenPointToRay(const Vector2& screen) const;
    Ray viewportPointToRay(const Vector2& viewport) const;

    // World to camera space (x right, y up, z forward; no scale).
    Matrix4 worldToCameraMatrix() const;
    // The world box the camera sees (its view volume), for culling; the second form takes the
    // camera's worldToCameraMatrix, for callers that test many boxes.
    bool canSee(const Bounds& worldBounds) const;
    bool canSee(const Bounds& worldBounds, const Matrix4& worldToCamera) const;

    // Draws this camera now into its target texture (or the render system's screen picture).
    void render();
    void awake() override;

public:
    // Serialised fields (public: the registry's field check needs to see it).
    static void reflect(FieldTable<Camera>& t);

private:
    friend class RenderLists;
    void liveChanged(bool live) override;

    LiveSlot liveSlot_;
    float orthographicSize_ = 5.0f;
    float depth_ = 0.0f;
    Rect rect_{0, 0, 1, 1};
    int cullingMask_ = -1;
    Color backgroundColor_{0.19f, 0.30f, 0.47f, 0.0f};
    CameraClearFlags clearFlags_ = CameraClearFlags::SolidColor;
    float near_ = 0.3f;
    float far_ = 1000.0f;
    std::shared_ptr<RenderTexture> target_;
};

}  // namespace eng

template <>
struct eng::EnumNames<eng::CameraClearFlags> {
    static constexpr std::array<EnumName<eng::CameraClearFlags>, 4> table{
        {{eng::CameraClearFlags::Skybox, "Skybox"},
         {eng::CameraClearFlags::SolidColor, "SolidColor"},
         {eng::CameraClearFlags::Depth, "Depth"},
         {eng::CameraClearFlags::Nothing, "Nothing"}}};
};
