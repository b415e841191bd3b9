/*
 * Answers polygon questions by walking an outline's edges, each point paired with a neighbour and
 * the index wrapped at the ends. The two plain IsInPolygon overloads count edges crossed along x,
 * while the third looks along y at the point's x. Nothing is shared between calls: results leave
 * through return values and reference arguments. Except in FindMinMaxX, crossing tests take one
 * end of an edge and leave out the other, so a corner where the outline runs on is counted once,
 * not twice.
 */
#include "game/framework/core/MyHelper.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tt {
namespace {

constexpr float kMax = std::numeric_limits<float>::max();
constexpr float kLowest = std::numeric_limits<float>::lowest();

// Counts the edges at or to the right of the point at its height; an odd count means inside. In
// the square (0,0) to (4,4), the point (1,2) meets only the edge x = 4, so it is inside. On the
// borders, (0,2) meets both upright edges and is outside, while (4,2) meets one and is inside.
template <class P>
bool crossingTest(float px, float py, const std::vector<P>& polygon) {
    const std::size_t n = polygon.size();
    int crossings = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const float x1 = polygon[i].x, y1 = polygon[i].y;
        const float x2 = polygon[(i + 1) % n].x, y2 = polygon[(i + 1) % n].y;
        // The lower end is excluded and the upper end included, which also rules out horizontal
        // edges, so the division never sees y1 == y2.
        if (py > std::min(y1, y2) && py <= std::max(y1, y2) && px <= std::max(x1, x2) && y1 != y2 &&
            (x1 == x2 || px <= x1 + (py - y1) * (x2 - x1) / (y2 - y1)))
            ++crossings;
    }
    return crossings % 2 == 1;
}

}  // namespace

bool MyHelper::IsInPolygon(const eng::Vector3& point, const std::vector<eng::Vector2>& polygon) {
    return crossingTest(point.x, point.y, polygon);
}

bool MyHelper::IsInPolygon(const eng::Vector2& point, const std::vector<eng::Vector2>& polygon) {
    return crossingTest(point.x, point.y, polygon);
}

bool MyHelper::IsInPolygon(const eng::Vector3& point, const std::vector<eng::Vector3>& polygon, bool& isUp,
                           eng::Vector3& hitPoint) {
    isUp = false;
    // Starting at the lowest float lets the first qualifying edge win the comparison with
    // hitPoint.y.
    hitPoint = eng::Vector3(kLowest, kLowest, kLowest);
    const std::size_t n = polygon.size();
    int above = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const float x1 = polygon[i].x, y1 = polygon[i].y;
        const float x2 = polygon[(i + 1) % n].x, y2 = polygon[(i + 1) % n].y;
        // Vertical edges are skipped because the slope divides by x2 - x1; the left end is
        // excluded and the right end included.
        if (x1 == x2 || !(std::min(x1, x2) < point.x && point.x <= std::max(x1, x2))) continue;
        const float e = y1 + (point.x - x1) * (y2 - y1) / (x2 - x1);
        if ((y1 == y2 || point.y >= e) && e > hitPoint.y) hitPoint = eng::Vector3(point.x, e, point.z);
        if (point.y <= e) ++above;
    }
    // For the square (0,0) to (4,4) at x = 1: y = 2 has one edge above and returns false, y = 5
    // has none and returns true with isUp, y = -1 has two and returns true without isUp. An x that
    // no edge spans also gives true with isUp, and hitPoint stays at the lowest float.
    if (above % 2 == 1) return false;
    if (above == 0) isUp = true;
    return true;
}

void MyHelper::FindGroundX(const eng::Vector3& point, const std::vector<eng::Vector3>& polygon, float& minX,
                           float& maxX) {
    // The height range is needed first, to bring the point's y 0.01 inside it: for heights 0 to 4,
    // y = 10 becomes 3.99 and y = -5 becomes 0.01. An outline 4 wide from x = 0 then yields minX 0
    // and maxX 3.99.
    float minY = kMax, maxY = kLowest;
    for (const auto& p : polygon) {
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    // The lower bound wins when the two cross (a flat or tiny outline).
    const float y = std::max(std::min(point.y, maxY - 0.01f), minY + 0.01f);
    std::vector<float> xs;
    const std::size_t n = polygon.size();
    for (std::size_t i = 0; i < n; ++i) {
        const float x1 = polygon[i].x, y1 = polygon[i].y;
        const float x2 = polygon[(i + 1) % n].x, y2 = polygon[(i + 1) % n].y;
        if (y1 == y2 || !(std::min(y1, y2) < y && y <= std::max(y1, y2))) continue;
        xs.push_back(x1 + (y - y1) * (x2 - x1) / (y2 - y1));
    }
    if (xs.empty()) return;  // nothing crosses: the caller's values stay
    std::sort(xs.begin(), xs.end());
    minX = xs.front();
    maxX = xs.back() - 0.01f;
}

eng::Vector2 MyHelper::pointToLineDist_Point(const eng::Vector2& p, const eng::Vector2& a,
                                             const eng::Vector2& b) {
    const eng::Vector2 ab = b - a;
    const float lengthSquared = ab.x * ab.x + ab.y * ab.y;
    // A segment of no length has no direction, and the division below would be by zero.
    if (lengthSquared == 0) return a;
    // t is the share of the way from a to b at which p projects: a = (0,0), b = (4,0), p = (1,3)
    // give 4 / 16 = 0.25, so the point (1,0). Values outside 0 to 1 end at a or b.
    const float t = ((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / lengthSquared;
    if (t <= 0) return a;
    if (t >= 1) return b;
    return a + t * ab;
}

float MyHelper::pointToLineDist(const eng::Vector2& p, const eng::Vector2& a, const eng::Vector2& b) {
    const eng::Vector2 d = p - pointToLineDist_Point(p, a, b);
    return std::sqrt(d.x * d.x + d.y * d.y);
}

eng::Vector2 MyHelper::pintoToPolygonMinDist(const eng::Vector2& point,
                                             const std::vector<eng::Vector2>& points) {
    eng::Vector2 best(kMax, kMax);
    float bestDistance = kMax;
    const std::size_t n = points.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Each point pairs with the one before it, the first with the last. A single point pairs
        // with itself and is returned as it is.
        const eng::Vector2 candidate =
            pointToLineDist_Point(point, points[i], points[i == 0 ? n - 1 : i - 1]);
        const eng::Vector2 d = point - candidate;
        // Squared distances order the same way as distances, so no root is needed.
        const float distance = d.x * d.x + d.y * d.y;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = candidate;
        }
    }
    return best;
}

void MyHelper::FindMinMaxX(const eng::Vector3& hitPos, const std::vector<eng::Vector3>& points, float& minX,
                           float& maxX) {
    minX = kMax;
    maxX = kLowest;
    const std::size_t n = points.size();
    for (std::size_t i = 0; i < n; ++i) {
        const float x1 = points[i].x, y1 = points[i].y;
        const float x2 = points[(i + 1) % n].x, y2 = points[(i + 1) % n].y;
        // Both ends count here; a corner met twice cannot change a minimum or maximum. Horizontal
        // edges would divide by zero, and their ends are covered by neighbouring sloped edges.
        if (y1 == y2 || hitPos.y < std::min(y1, y2) || hitPos.y > std::max(y1, y2)) continue;
        const float x = (hitPos.y - y1) * (x2 - x1) / (y2 - y1) + x1;
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
    }
}

}  // namespace tt
