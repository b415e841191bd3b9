#pragma once
// Plane geometry behind the 2D colliders: point-in-shape tests and where a ray first enters a
// shape. Rays take a unit direction; distances are along it.
#include <optional>
#include <vector>

#include "engine/math/Vector.h"

namespace eng::geometry2d {

// Even-odd rule, so concave outlines work; points on an edge count as inside.
bool pointInPolygon(const std::vector<Vector2>& polygon, Vector2 point);
bool pointInCircle(Vector2 centre, float radius, Vector2 point);
// Distance along the ray to the segment, if the ray meets it within maxDistance.
std::optional<float> raySegment(Vector2 origin, Vector2 direction, Vector2 a, Vector2 b, float maxDistance);
// First crossing of the ray with any edge of a closed outline (or an open polyline).
std::optional<float> rayOutline(Vector2 origin, Vector2 direction, const std::vector<Vector2>& points,
                                bool closed, float maxDistance);
std::optional<float> rayCircle(Vector2 origin, Vector2 direction, Vector2 centre, float radius,
                               float maxDistance);
// Distance from the point to the nearest point of the segment.
float distanceToSegment(Vector2 point, Vector2 a, Vector2 b);

}  // namespace eng::geometry2d
