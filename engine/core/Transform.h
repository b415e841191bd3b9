#pragma once
// Position, rotation and scale of a scene object, and its place in the hierarchy. Every object has
// exactly one. Rotations are quaternions; Euler angles are degrees, applied Z, then X, then Y, and
// read back in [0, 360). The world matrix, its inverse, the world rotation and the lossy scale are
// cached: a change of the local values or of the parent marks the transform and everything under
// it dirty, and the next read recomputes from the nearest clean ancestor down.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace eng {

class Transform final : public Component {
public:
    Vector3 localPosition() const { return localPosition_; }
    void setLocalPosition(const Vector3& p) {
        localPosition_ = p;
        markDirty();
    }
    Quaternion localRotation() const { return localRotation_; }
    void setLocalRotation(const Quaternion& q);
    Vector3 localScale() const { return localScale_; }
    void setLocalScale(const Vector3& s) {
        localScale_ = s;
        markDirty();
    }

    Vector3 position() const;
    void setPosition(const Vector3& worldPosition);
    Quaternion rotation() const;
    void setRotation(const Quaternion& worldRotation);
    Vector3 lossyScale() const;

    Vector3 localEulerAngles() const;
    void setLocalEulerAngles(const Vector3& degrees);
    Vector3 eulerAngles() const;
    void setEulerAngles(const Vector3& degrees);

    Vector3 right() const { return rotation() * Vector3(1, 0, 0); }
    Vector3 up() const { return rotation() * Vector3(0, 1, 0); }
    Vector3 forward() const { return rotation() * Vector3(0, 0, 1); }

    void translate(const Vector3& delta, bool inWorldSpace = false);
    void rotate(const Vector3& eulerDegrees, bool inWorldSpace = false);

    const Matrix4& localToWorldMatrix() const;
    const Matrix4& worldToLocalMatrix() const;
    Vector3 transformPoint(const Vector3& local) const;
    Vector3 inverseTransformPoint(const Vector3& world) const;
    Vector3 transformDirection(const Vector3& local) const;  // rotation only
    Vector3 inverseTransformDirection(const Vector3& world) const;
    Vector3 transformVector(const Vector3& local) const;  // rotation and scale

    // Hierarchy.
    Transform* parent() const;
    Transform* root() const;
    // Keeps the world pose by default; otherwise keeps the local values.
    void setParent(Transform* newParent, bool worldPositionStays = true);
    int childCount() const;
    Transform* child(int index) const;
    // A direct child by name, or a slash path of names ("Body/HitBodyPoint"). Includes inactive.
    Transform* find(std::string_view path) const;
    bool isChildOf(const Transform* ancestor) const;
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsFirstSibling() { setSiblingIndex(0); }
    void setAsLastSibling();

private:
    // Marks this transform and its subtree dirty. A dirty transform's descendants are all dirty,
    // so the walk stops at the first one already marked.
    void markDirty();
    void refreshWorld() const;

    Vector3 localPosition_{0, 0, 0};
    Quaternion localRotation_{1, 0, 0, 0};
    Vector3 localScale_{1, 1, 1};

    mutable Matrix4 world_{1.0f};
    mutable Matrix4 worldInverse_{1.0f};
    mutable Quaternion worldRotation_{1, 0, 0, 0};
    mutable Vector3 lossyScale_{1, 1, 1};
    mutable bool worldDirty_ = true;
    mutable bool inverseDirty_ = true;
};

// Euler conversions shared by transforms and the rest of the engine.
Quaternion quaternionFromEuler(const Vector3& degrees);
Vector3 eulerFromQuaternion(const Quaternion& q);

}  // namespace eng
