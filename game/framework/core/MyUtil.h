#pragma once
// Small transform, bounds and colour helpers. The "_IgnoreZ" tests move the second box (or the
// point) to the first box's centre depth before comparing, so only x and y decide.
#include "engine/core/Transform.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector.h"

namespace tt {

class MyUtil {
public:
    static void SetX(eng::Transform* transform, float x);
    static void SetY(eng::Transform* transform, float y);
    static void SetZ(eng::Transform* transform, float z);
    static void SetLocalX(eng::Transform* transform, float x);
    static void SetLocalY(eng::Transform* transform, float y);
    static void SetLocalZ(eng::Transform* transform, float z);

    static eng::Vector3 GetUpPoint(const eng::Bounds& box);
    static eng::Vector3 GetDownPoint(const eng::Bounds& box);

    // Touching faces count as overlap.
    static bool Intersects_IgnoreZ(const eng::Bounds& box, const eng::Bounds& target);
    static bool Contains_IgnoreZ(const eng::Bounds& box, const eng::Vector3& point);

    // Any sprite renderer, image or text: anything with color() and setColor(Color).
    template <class Graphic>
    static void SetColorA(Graphic* graphic, float alpha) {
        if (!graphic) return;
        auto color = graphic->color();
        color.a = alpha;
        graphic->setColor(color);
    }
};

}  // namespace tt
