#pragma once
// Polygon geometry of drop targets and furniture sites. A polygon is a closed outline p0..p(n-1)
// (the last point joins the first), tested in the x-y plane: z never takes part.
#include <vector>

#include "engine/math/Vector.h"

namespace tt {

class MyHelper {
public:
    // Crossing test toward +x; a point on an edge counts as the rule of each edge decides.
    static bool IsInPolygon(const eng::Vector3& point, const std::vector<eng::Vector2>& polygon);
    static bool IsInPolygon(const eng::Vector2& point, const std::vector<eng::Vector2>& polygon);

    // Ground-line search: `hitPoint` is the highest outline point at the point's x that lies at or
    // below the point (horizontal edges qualify at any height), the lowest float when none;
    // `isUp` says that no edge lies at or above the point there. Returns false when an odd number
    // of edges lies at or above the point.
    static bool IsInPolygon(const eng::Vector3& point, const std::vector<eng::Vector3>& polygon, bool& isUp,
                            eng::Vector3& hitPoint);

    // The outline's leftmost crossing and rightmost crossing (less 0.01) at the point's height,
    // clamped into the outline's height range.
    static void FindGroundX(const eng::Vector3& point, const std::vector<eng::Vector3>& polygon, float& minX,
                            float& maxX);

    // The point of segment a-b nearest to p.
    static eng::Vector2 pointToLineDist_Point(const eng::Vector2& p, const eng::Vector2& a,
                                              const eng::Vector2& b);
    static float pointToLineDist(const eng::Vector2& p, const eng::Vector2& a, const eng::Vector2& b);

    // The outline point nearest to `point`; the earlier edge wins a tie; the largest float in both
    // coordinates for an empty outline.
    static eng::Vector2 pintoToPolygonMinDist(const eng::Vector2& point,
                                              const std::vector<eng::Vector2>& points);

    // Leftmost and rightmost x where the outline crosses hitPos.y; both keep their start values
    // (largest and lowest float) when no edge reaches that height.
    static void FindMinMaxX(const eng::Vector3& hitPos, const std::vector<eng::Vector3>& points, float& minX,
                            float& maxX);
};

}  // namespace tt
