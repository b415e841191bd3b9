/*
 * Converts points between world, viewport and screen space for an orthographic camera, tests boxes
 * against its view volume and keeps the camera in the current render lists while it is live.
 * Screen conversions go through viewport space, where 0..1 spans the clipped rectangle from
 * pixelRect(), which also sets the aspect. Depth along the forward axis passes through unscaled.
 * Results are computed from the fields on each call, so a setter needs no follow-up step.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"

namespace eng {

// Uses the lists recorded in the slot, not the current ones, so the lists that hold this camera
// drop it before its pointer goes stale.
Camera::~Camera() {
    if (liveSlot_.lists) liveSlot_.lists->remove(*this);
}

void Camera::liveChanged(bool live) {
    if (RenderLists* lists = RenderLists::current()) {
        if (live)
            lists->add(*this);
        else
            lists->remove(*this);
    }
}

Camera* Camera::main() {
    RenderLists* lists = RenderLists::current();
    if (!lists) return nullptr;
    for (Camera* c : lists->cameras())
        if (c->gameObject()->tag() == "MainCamera") return c;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    RenderLists* lists = RenderLists::current();
    if (!lists) return {};
    std::vector<Camera*> cams = lists->cameras();
    // Sorts a copy, so the shared list keeps its own order.
    std::stable_sort(cams.begin(), cams.end(), [](Camera* a, Camera* b) { return a->depth() < b->depth(); });
    return cams;
}

int Camera::targetWidth() const {
    return target_ ? target_->width() : Screen::width();
}
int Camera::targetHeight() const {
    return target_ ? target_->height() : Screen::height();
}

Rect Camera::pixelRect() const {
    const float W = static_cast<float>(targetWidth()), H = static_cast<float>(targetHeight());
    // Ordering the edges first lets a rect of negative size work, and clamping cuts off what lies
    // outside the target. With xMin -0.25, xMax 0.25 and a target 800 wide, x is 0 and the width
    // 200.
    const float x0 = std::clamp(std::min(rect_.xMin(), rect_.xMax()), 0.0f, 1.0f);
    const float x1 = std::clamp(std::max(rect_.xMin(), rect_.xMax()), 0.0f, 1.0f);
    const float y0 = std::clamp(std::min(rect_.yMin(), rect_.yMax()), 0.0f, 1.0f);
    const float y1 = std::clamp(std::max(rect_.yMin(), rect_.yMax()), 0.0f, 1.0f);
    return Rect(x0 * W, y0 * H, (x1 - x0) * W, (y1 - y0) * H);
}

float Camera::aspect() const {
    const Rect r = pixelRect();
    // An empty viewport counts as square, so divisions by the aspect stay finite.
    return r.height > 0.0f && r.width > 0.0f ? r.width / r.height : 1.0f;
}

Matrix4 Camera::worldToCameraMatrix() const {
    const Transform* t = transform();
    const Matrix4 cameraToWorld =
        glm::translate(Matrix4(1.0f), t->position()) * glm::mat4_cast(t->rotation());
    return glm::inverse(cameraToWorld);
}

Vector3 Camera::worldToViewportPoint(const Vector3& world) const {
    const Vector3 c = Vector3(worldToCameraMatrix() * Vector4(world, 1.0f));
    // A zero size becomes 1e-6 to avoid dividing by zero. With size 5, aspect 2 and camera-space x
    // 5, the viewport x is 5 / 20 + 0.5 = 0.75.
    const float size = orthographicSize_ != 0.0f ? orthographicSize_ : 1e-6f;
    return {c.x / (2.0f * size * aspect()) + 0.5f, c.y / (2.0f * size) + 0.5f, c.z};
}

Vector3 Camera::viewportToWorldPoint(const Vector3& v) const {
    const Vector3 c((v.x - 0.5f) * 2.0f * orthographicSize_ * aspect(),
                    (v.y - 0.5f) * 2.0f * orthographicSize_, v.z);
    const Transform* t = transform();
    return t->position() + t->rotation() * c;
}

Vector3 Camera::viewportToScreenPoint(const Vector3& v) const {
    const Rect r = pixelRect();
    return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vector3 Camera::screenToViewportPoint(const Vector3& s) const {
    const Rect r = pixelRect();
    return {r.width != 0.0f ? (s.x - r.x) / r.width : 0.0f, r.height != 0.0f ? (s.y - r.y) / r.height : 0.0f,
            s.z};
}

Vector3 Camera::worldToScreenPoint(const Vector3& world) const {
    return viewportToScreenPoint(worldToViewportPoint(world));
}

Vector3 Camera::screenToWorldPoint(const Vector3& screen) const {
    return viewportToWorldPoint(screenToViewportPoint(screen));
}

Ray Camera::screenPointToRay(const Vector2& screen) const {
    // The near distance as z puts the origin on the near plane; the direction is the same for
    // every point because the projection is orthographic.
    return Ray(screenToWorldPoint(Vector3(screen, near_)), transform()->forward());
}

Ray Camera::viewportPointToRay(const Vector2& viewport) const {
    return Ray(viewportToWorldPoint(Vector3(viewport, near_)), transform()->forward());
}

bool Camera::canSee(const Bounds& b) const {
    return canSee(b, worldToCameraMatrix());
}

bool Camera::canSee(const Bounds& b, const Matrix4& view) const {
    Vector3 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
    for (int i = 0; i < 8; ++i) {
        // The bits of i choose min or max per axis: i = 5 takes max x, min y, max z.
        const Vector3 corner(i & 1 ? b.max().x : b.min().x, i & 2 ? b.max().y : b.min().y,
                             i & 4 ? b.max().z : b.min().z);
        const Vector3 c = Vector3(view * Vector4(corner, 1.0f));
        lo = glm::min(lo, c);
        hi = glm::max(hi, c);
    }
    // The box tested is the one around the rotated corners, so it can pass a renderer just outside
    // the view but does not reject a visible one; touching an edge counts as seen. The magnitude
    // of the size keeps the limits ordered when it is negative.
    const float halfH = std::fabs(orthographicSize_), halfW = halfH * aspect();
    return hi.x >= -halfW && lo.x <= halfW && hi.y >= -halfH && lo.y <= halfH && hi.z >= near_ &&
           lo.z <= far_;
}

void Camera::render() {
    RenderSystem::get().renderCamera(*this);
}

void Camera::awake() {
    // Cameras bring the drawing service with them, so a scene with a camera is drawn.
    if (Engine::exists()) Engine::current().service<RenderSystem>();
}

void Camera::reflect(FieldTable<Camera>& t) {
    t.field("orthographicSize", &Camera::orthographicSize_)
        .field("depth", &Camera::depth_)
        .property<Vector4>(
            "rect",
            [](const Camera& c) { return Vector4(c.rect_.x, c.rect_.y, c.rect_.width, c.rect_.height); },
            [](Camera& c, Vector4 v) { c.rect_ = Rect(v.x, v.y, v.z, v.w); })
        .field("cullingMask", &Camera::cullingMask_)
        .field("backgroundColor", &Camera::backgroundColor_)
        .field("clearFlags", &Camera::clearFlags_)
        .field("nearClipPlane", &Camera::near_)
        .field("farClipPlane", &Camera::far_)
        .field("targetTexture", &Camera::target_);
}

namespace {
ComponentRegistration<Camera> registration("Camera");
}

}  // namespace eng
