/*
 * Changes one coordinate of a transform and answers simple box questions. The six setters share
 * two templates, one for world and one for local position, with the axis as the template argument.
 */
#include "game/framework/core/MyUtil.h"

namespace tt {
namespace {

template <int Axis>
void setWorld(eng::Transform* t, float value) {
    if (!t) return;
    // The whole position is read, changed on one axis and written back, so the other two
    // coordinates keep their values.
    eng::Vector3 p = t->position();
    p[Axis] = value;
    t->setPosition(p);
}

template <int Axis>
void setLocal(eng::Transform* t, float value) {
    if (!t) return;
    eng::Vector3 p = t->localPosition();
    p[Axis] = value;
    t->setLocalPosition(p);
}

}  // namespace

void MyUtil::SetX(eng::Transform* t, float v) {
    setWorld<0>(t, v);
}
void MyUtil::SetY(eng::Transform* t, float v) {
    setWorld<1>(t, v);
}
void MyUtil::SetZ(eng::Transform* t, float v) {
    setWorld<2>(t, v);
}
void MyUtil::SetLocalX(eng::Transform* t, float v) {
    setLocal<0>(t, v);
}
void MyUtil::SetLocalY(eng::Transform* t, float v) {
    setLocal<1>(t, v);
}
void MyUtil::SetLocalZ(eng::Transform* t, float v) {
    setLocal<2>(t, v);
}

eng::Vector3 MyUtil::GetUpPoint(const eng::Bounds& box) {
    // Extents reach from the centre to a face: centre y 3 and extents y 2 give 5 here and 1 in
    // GetDownPoint.
    return box.center + eng::Vector3(0, box.extents.y, 0);
}

eng::Vector3 MyUtil::GetDownPoint(const eng::Bounds& box) {
    return box.center - eng::Vector3(0, box.extents.y, 0);
}

bool MyUtil::Intersects_IgnoreZ(const eng::Bounds& box, const eng::Bounds& target) {
    // Only the centre's depth changes; the size stays whole.
    const eng::Bounds moved(eng::Vector3(target.center.x, target.center.y, box.center.z), target.size());
    return box.intersects(moved);
}

bool MyUtil::Contains_IgnoreZ(const eng::Bounds& box, const eng::Vector3& point) {
    return box.contains(eng::Vector3(point.x, point.y, box.center.z));
}

}  // namespace tt
