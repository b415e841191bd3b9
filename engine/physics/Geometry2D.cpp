/*
 * Holds the stateless maths that the 2D shapes call with points and rays already in one common
 * space. Outline casts are built from segment casts, and the polygon test borrows the segment
 * distance for its edges. A miss comes back as an empty optional, so distance 0 remains a real
 * hit.
 */
#include "engine/physics/Geometry2D.h"

#include <algorithm>
#include <cmath>

namespace eng::geometry2d {

namespace {

float cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

}  // namespace

float distanceToSegment(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    // Clamping keeps the nearest point on the segment: for (0,0) to (4,0) and p = (6,0), t is 1.5,
    // cut to 1, and the distance is 2. A segment of no length is measured from a.
    const float t = len2 > 0.0f ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return glm::length(p - (a + ab * t));
}

bool pointInPolygon(const std::vector<Vector2>& poly, Vector2 p) {
    const std::size_t n = poly.size();
    if (n < 3) return false;
    bool inside = false;
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const Vector2 a = poly[i];
        const Vector2 b = poly[j];
        if (distanceToSegment(p, a, b) <= 1e-5f) return true;
        // True only when the edge's ends lie on different sides of p's height. This skips level
        // edges, which would divide by zero below, and counts a vertex at that height once where
        // the outline passes through it.
        if ((a.y > p.y) != (b.y > p.y)) {
            const float x = a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y);
            if (p.x < x) inside = !inside;
        }
    }
    return inside;
}

bool pointInCircle(Vector2 centre, float radius, Vector2 p) {
    const Vector2 d = p - centre;
    return glm::dot(d, d) <= radius * radius;
}

std::optional<float> raySegment(Vector2 o, Vector2 d, Vector2 a, Vector2 b, float maxDistance) {
    const Vector2 e = b - a;
    const float denom = cross(d, e);
    const Vector2 ao = a - o;
    if (std::abs(denom) < 1e-9f) {
        // Parallel: a hit only when collinear, at the nearer end ahead of the origin.
        if (std::abs(cross(ao, d)) > 1e-6f) return std::nullopt;
        const float ta = glm::dot(a - o, d);
        const float tb = glm::dot(b - o, d);
        if (ta < 0 && tb < 0) return std::nullopt;
        // One end behind and one ahead means the origin lies on the segment, hence distance 0.
        const float t = (ta < 0 || tb < 0) ? 0.0f : std::min(ta, tb);
        if (t > maxDistance) return std::nullopt;
        return t;
    }
    // Solves o + d*t = a + e*u. From (0,0) along (1,0), the segment (2,-1) to (2,3) gives denom 4,
    // t = 8/4 = 2 and u = 1/4, a hit.
    const float t = cross(ao, e) / denom;
    const float u = cross(ao, d) / denom;
    if (t < 0.0f || t > maxDistance || u < 0.0f || u > 1.0f) return std::nullopt;
    return t;
}

std::optional<float> rayOutline(Vector2 o, Vector2 d, const std::vector<Vector2>& pts, bool closed,
                                float maxDistance) {
    std::optional<float> best;
    const std::size_t n = pts.size();
    if (n < 2) return best;
    const std::size_t edges = closed ? n : n - 1;
    for (std::size_t i = 0; i < edges; ++i) {
        // The modulo joins the last point to the first, an edge reached only when closed.
        if (auto t = raySegment(o, d, pts[i], pts[(i + 1) % n], maxDistance); t && (!best || *t < *best))
            best = t;
    }
    return best;
}

std::optional<float> rayCircle(Vector2 o, Vector2 d, Vector2 c, float r, float maxDistance) {
    const Vector2 oc = o - c;
    const float b = glm::dot(oc, d);
    const float cc = glm::dot(oc, oc) - r * r;
    if (cc <= 0.0f) return 0.0f;
    // Relies on d having unit length, which drops the quadratic's leading factor. From (-3,0)
    // along (1,0) to a unit circle at the origin: b = -3, cc = 8, disc = 1, t = 2.
    const float disc = b * b - cc;
    if (disc < 0.0f) return std::nullopt;
    const float t = -b - std::sqrt(disc);
    if (t < 0.0f || t > maxDistance) return std::nullopt;
    return t;
}

}  // namespace eng::geometry2d
