/*
 * Derives an object's world pose from its local one on demand, and moves the object between owners
 * in the hierarchy. The local position, rotation and scale are the source; setters of world values
 * convert into the parent's space and store only local values, and the world results are caches.
 * Each pose setter marks the subtree dirty, and a later read refreshes through the parents first.
 * Parent links are raw pointers, while an object is owned by its parent's child list or its
 * scene's root list, so reparenting and reordering move a unique_ptr.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/euler_angles.hpp>
#include <glm/gtx/matrix_decompose.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Scene.h"

namespace eng {
namespace {

// fmod keeps the sign of its input, so -90 stays -90 and gets 360 added to give 270, while 450
// gives 90.
float wrap360(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    // A tiny negative such as -1e-6 rounds to exactly 360 in float here; the check below turns it
    // into 0, which keeps the range half open.
    if (d < 0) d += 360.0f;
    // Values within float noise of 360 read as 0.
    if (d >= 360.0f - 1e-4f) d = 0;
    return d;
}

}  // namespace

Quaternion quaternionFromEuler(const Vector3& degrees) {
    const Vector3 r = glm::radians(degrees);
    const Quaternion qx = glm::angleAxis(r.x, Vector3(1, 0, 0));
    const Quaternion qy = glm::angleAxis(r.y, Vector3(0, 1, 0));
    const Quaternion qz = glm::angleAxis(r.z, Vector3(0, 0, 1));
    // The rightmost factor acts first on a vector. A change of this order must be matched in
    // eulerFromQuaternion, or angles stop surviving a round trip.
    return glm::normalize(qy * qx * qz);
}

Vector3 eulerFromQuaternion(const Quaternion& q) {
    // R = Ry * Rx * Rz; extract in that order.
    const glm::mat4 m = glm::mat4_cast(glm::normalize(q));
    float y = 0, x = 0, z = 0;
    // The outputs come in the order y, x, z and in radians. The x angle lies between -90 and 90,
    // so a rotation set as (100, 0, 0) reads back as (80, 180, 180), which is the same rotation.
    glm::extractEulerAngleYXZ(m, y, x, z);
    return {wrap360(glm::degrees(x)), wrap360(glm::degrees(y)), wrap360(glm::degrees(z))};
}

void Transform::setLocalRotation(const Quaternion& q) {
    // The conversion to a matrix assumes unit length; another length would distort the world
    // matrix.
    localRotation_ = glm::normalize(q);
    markDirty();
}

// Stopping early holds because refreshWorld cleans the parent before the child. Several changes
// between two reads therefore walk the subtree once.
void Transform::markDirty() {
    if (worldDirty_) return;
    worldDirty_ = true;
    // The inverse has its own flag because it is computed only when asked for. It may stay dirty
    // after the world matrix is clean, but is never clean while the world matrix is dirty.
    inverseDirty_ = true;
    for (auto& child : gameObject()->children_) child->transform()->markDirty();
}

void Transform::refreshWorld() const {
    // The rightmost factor acts first: a local point is scaled, rotated, then moved. With position
    // (5, 0, 0), scale 2 and no rotation, the point (1, 0, 0) lands at (7, 0, 0).
    const Matrix4 local = glm::translate(Matrix4(1), localPosition_) * glm::mat4_cast(localRotation_) *
                          glm::scale(Matrix4(1), localScale_);
    if (const Transform* p = parent()) {
        world_ = p->localToWorldMatrix() * local;
        // Rotation is multiplied down the chain instead of being read out of the matrix, where
        // scale is mixed in. Normalising keeps rounding errors from growing with depth.
        worldRotation_ = glm::normalize(p->rotation() * localRotation_);
        // A plain product per axis that ignores rotation. Under a rotated child of an unevenly
        // scaled parent it only approximates what the matrix does.
        lossyScale_ = p->lossyScale() * localScale_;
    } else {
        world_ = local;
        worldRotation_ = localRotation_;
        lossyScale_ = localScale_;
    }
    worldDirty_ = false;
}

const Matrix4& Transform::localToWorldMatrix() const {
    if (worldDirty_) refreshWorld();
    return world_;
}

const Matrix4& Transform::worldToLocalMatrix() const {
    if (worldDirty_) refreshWorld();
    if (inverseDirty_) {
        worldInverse_ = glm::inverse(world_);
        inverseDirty_ = false;
    }
    return worldInverse_;
}

Vector3 Transform::position() const {
    // glm stores matrices by column, and column 3 holds the translation.
    return Vector3(localToWorldMatrix()[3]);
}

void Transform::setPosition(const Vector3& world) {
    // With a parent at (10, 0, 0) scaled by 2, the world point (14, 0, 0) is stored as local (2,
    // 0, 0).
    if (const Transform* p = parent())
        localPosition_ = p->inverseTransformPoint(world);
    else
        localPosition_ = world;
    markDirty();
}

Quaternion Transform::rotation() const {
    if (worldDirty_) refreshWorld();
    return worldRotation_;
}

void Transform::setRotation(const Quaternion& world) {
    // World is parent times local, so local is the parent's inverse times world: a wanted yaw of
    // 120 under a parent at 90 stores 30.
    if (const Transform* p = parent())
        localRotation_ = glm::normalize(glm::inverse(p->rotation()) * world);
    else
        localRotation_ = glm::normalize(world);
    markDirty();
}

Vector3 Transform::lossyScale() const {
    if (worldDirty_) refreshWorld();
    return lossyScale_;
}

Vector3 Transform::localEulerAngles() const {
    return eulerFromQuaternion(localRotation_);
}
void Transform::setLocalEulerAngles(const Vector3& d) {
    localRotation_ = quaternionFromEuler(d);
    markDirty();
}
Vector3 Transform::eulerAngles() const {
    return eulerFromQuaternion(rotation());
}
void Transform::setEulerAngles(const Vector3& d) {
    setRotation(quaternionFromEuler(d));
}

// A local delta is turned by the object's rotation but not scaled, so its length is in world
// units. At yaw 90, a delta of (0, 0, 1) moves along world +X.
void Transform::translate(const Vector3& delta, bool inWorldSpace) {
    if (inWorldSpace)
        setPosition(position() + delta);
    else
        setPosition(position() + transformDirection(delta));
}

void Transform::rotate(const Vector3& eulerDegrees, bool inWorldSpace) {
    const Quaternion q = quaternionFromEuler(eulerDegrees);
    // Multiplying on the left turns about the world axes, on the right about the object's own
    // axes.
    if (inWorldSpace)
        setRotation(q * rotation());
    else
        setLocalRotation(localRotation_ * q);
}

Vector3 Transform::transformPoint(const Vector3& local) const {
    return Vector3(localToWorldMatrix() * Vector4(local, 1));
}
Vector3 Transform::inverseTransformPoint(const Vector3& world) const {
    return Vector3(worldToLocalMatrix() * Vector4(world, 1));
}
Vector3 Transform::transformDirection(const Vector3& local) const {
    return rotation() * local;
}
Vector3 Transform::inverseTransformDirection(const Vector3& world) const {
    return glm::inverse(rotation()) * world;
}
Vector3 Transform::transformVector(const Vector3& local) const {
    // A w of 0 leaves the translation out, where the w of 1 in transformPoint adds it.
    return Vector3(localToWorldMatrix() * Vector4(local, 0));
}

Transform* Transform::parent() const {
    GameObject* p = gameObject()->parent_;
    return p ? p->transform() : nullptr;
}

Transform* Transform::root() const {
    GameObject* o = gameObject();
    while (o->parent_) o = o->parent_;
    return o->transform();
}

// Moves the object under a new parent, or to the roots of a scene for null. Order matters: the
// world pose is read from the old chain, ownership is taken, the links and scene change, the pose
// is written back against the new parent, and activity is refreshed last.
void Transform::setParent(Transform* newParentTf, bool worldPositionStays) {
    GameObject* self = gameObject();
    GameObject* newParent = newParentTf ? newParentTf->gameObject() : nullptr;
    if (newParent == self->parent_) return;
    if (newParentTf && (newParentTf == this || newParentTf->isChildOf(this))) return;  // no cycles

    const Vector3 worldPos = position();
    const Quaternion worldRot = rotation();
    const Vector3 worldScale = lossyScale();

    // Take ownership from the old owner.
    std::unique_ptr<GameObject> owned;
    if (GameObject* old = self->parent_) {
        auto& siblings = old->children_;
        auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& p) { return p.get() == self; });
        // The pointer is moved out before the erase, which then drops an empty slot and leaves the
        // object alive.
        owned = std::move(*it);
        siblings.erase(it);
    } else if (Scene* scene = self->scene_) {
        owned = scene->takeRoot(*self);
    }
    if (!owned) return;  // a detached object is owned by its builder; it cannot be reparented

    self->parent_ = newParent;
    // The reads above left this transform clean, so the walk does not stop here and reaches
    // children cached against the old parent.
    markDirty();
    if (Engine::exists()) Engine::current().hierarchyChanged();
    if (newParent) {
        self->setSceneRecursive(newParent->scene_);
        newParent->children_.push_back(std::move(owned));
    } else {
        Scene* scene = self->scene_;
        // A child whose parent belonged to no scene has none of its own to return to.
        if (!scene) scene = &Engine::current().scenes().sceneForNewObjects();
        self->setSceneRecursive(scene);
        scene->addRoot(std::move(owned));
    }

    if (worldPositionStays) {
        setPosition(worldPos);
        setRotation(worldRot);
        if (const Transform* p = parent()) {
            // Dividing undoes the product in refreshWorld: world scale 6 under a parent of 2 gives
            // local 3. An axis where the parent is nearly 0 keeps the world value instead.
            const Vector3 ps = p->lossyScale();
            auto safeDiv = [](float a, float b) { return std::abs(b) < 1e-12f ? a : a / b; };
            localScale_ = {safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y),
                           safeDiv(worldScale.z, ps.z)};
        } else {
            localScale_ = worldScale;
        }
        markDirty();
    }
    Lifecycle::refreshActivity(*self);
}

int Transform::childCount() const {
    return static_cast<int>(gameObject()->children_.size());
}

Transform* Transform::child(int index) const {
    auto& c = gameObject()->children_;
    if (index < 0 || index >= static_cast<int>(c.size())) return nullptr;
    return c[index]->transform();
}

// Takes one name per pass and follows the first match, without going back to try a second child of
// the same name. Objects being destroyed are passed over.
Transform* Transform::find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty() && current) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const Transform* next = nullptr;
        for (auto& c : current->gameObject()->children_)
            if (c->name() == part && !c->destroying_) {
                next = c->transform();
                break;
            }
        current = next;
    }
    // An empty path leaves current at this transform and a missing name leaves it null; both
    // return null.
    return const_cast<Transform*>(current == this ? nullptr : current);
}

// The walk starts at this transform, so it counts as a child of itself.
bool Transform::isChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent())
        if (t == ancestor) return true;
    return false;
}

int Transform::siblingIndex() const {
    const GameObject* self = gameObject();
    if (self->parent_) {
        auto& c = self->parent_->children_;
        for (std::size_t i = 0; i < c.size(); ++i)
            if (c[i].get() == self) return static_cast<int>(i);
    } else if (self->scene_) {
        return self->scene_->rootIndex(*self);
    }
    return 0;
}

void Transform::setSiblingIndex(int index) {
    GameObject* self = gameObject();
    if (!self->parent_) {
        if (self->scene_) self->scene_->setRootIndex(*self, index);
        return;
    }
    auto& c = self->parent_->children_;
    auto it = std::find_if(c.begin(), c.end(), [&](auto& p) { return p.get() == self; });
    auto owned = std::move(*it);
    c.erase(it);
    // Clamped after the erase, so the limit is the end of the remaining siblings: of three
    // children two are left, and index 2 means last.
    index = std::clamp(index, 0, static_cast<int>(c.size()));
    c.insert(c.begin() + index, std::move(owned));
    if (Engine::exists()) Engine::current().hierarchyChanged();
}

void Transform::setAsLastSibling() {
    // Any index beyond the sibling count would do, since the clamp brings it back to the end.
    setSiblingIndex(1 << 30);
}

}  // namespace eng
