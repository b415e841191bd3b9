/*
 * Turns one layer's shape into signed distances at pixel centres: negative inside, positive
 * outside, clamped to a band. parse() reads the box and transform, then stores either a formula or
 * a list of edges. Boxes and ellipses stay in the layer's own space and are reached through an
 * inverse transform, while edges are moved into picture space once, during parsing. A Sampler is
 * built after that, sorts the edges into a grid, and fills distances one pixel row at a time.
 */
#include "engine/render/SpriteShape.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

using Json = nlohmann::json;

constexpr float kPi = 3.14159265358979f;
constexpr std::size_t kMaxPoints = 2048;
// Checked after smoothing and rounding, which add points: 2048 listed points with up to 24 steps
// each could reach 49152.
constexpr std::size_t kMaxVertices = 32768;

bool readPair(const Json& v, Vector2& out) {
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) return false;
    out = Vector2(v[0].get<float>(), v[1].get<float>());
    // Checked after the conversion, because a JSON number such as 1e300 is valid but does not fit
    // a float. The output is already written when this returns false.
    return std::isfinite(out.x) && std::isfinite(out.y);
}

// Appends to the list, so the caller passes an empty one. The least count differs by shape: two
// points make a path, but a polygon needs three.
bool readPoints(const Json& layer, std::vector<Vector2>& out, std::size_t least, std::string& error) {
    auto it = layer.find("points");
    if (it == layer.end() || !it->is_array() || it->size() < least || it->size() > kMaxPoints) {
        error = "'points' must list " + std::to_string(least) + " to " + std::to_string(kMaxPoints) +
                " [x, y] pairs";
        return false;
    }
    for (const Json& p : *it) {
        Vector2 v;
        if (!readPair(p, v)) {
            error = "'points' must list [x, y] pairs of numbers";
            return false;
        }
        out.push_back(v);
    }
    return true;
}

// Takes p relative to the box's centre. abs folds the four quarters into one, and a rounded box is
// treated as a smaller box grown by the radius. With half (50, 20) and radius 10, the point (60,
// 0) gives q = (20, -10) and a distance of 20 + 0 - 10 = 10; the centre gives q = (-40, -10) and
// -20.
float boxDistance(Vector2 p, Vector2 half, float radius) {
    const Vector2 q = glm::abs(p) - half + Vector2(radius);
    return glm::length(glm::max(q, Vector2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

float segmentDistance(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 e = b - a, w = p - a;
    const float len2 = glm::dot(e, e);
    // Clamping makes points beyond an end measure to that end, which gives strokes their round
    // caps and joints. An edge of no length counts as its starting point.
    const float t = len2 > 0.0f ? std::clamp(glm::dot(w, e) / len2, 0.0f, 1.0f) : 0.0f;
    return glm::length(w - e * t);
}

// A Catmull-Rom curve through the points (closed: back to the first).
std::vector<Vector2> smoothThrough(const std::vector<Vector2>& p, bool closed) {
    const std::size_t n = p.size();
    if (n < 3) return p;
    // Neighbours past the ends wrap round on a closed curve and repeat the end point on an open
    // one. The extra n handles negative indices: -1 with four points becomes (-1 + 4) % 4 = 3.
    auto at = [&](long i) {
        if (closed)
            return p[static_cast<std::size_t>((i % static_cast<long>(n) + static_cast<long>(n)) %
                                              static_cast<long>(n))];
        return p[static_cast<std::size_t>(std::clamp(i, 0L, static_cast<long>(n) - 1))];
    };
    std::vector<Vector2> out;
    const long spans = closed ? static_cast<long>(n) : static_cast<long>(n) - 1;
    for (long i = 0; i < spans; ++i) {
        const Vector2 p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
        // About one step for every 3 units between the two points, within 4 to 24: a gap of 30
        // gives 10 steps.
        const int steps = std::clamp(static_cast<int>(glm::length(p2 - p1) / 3.0f), 4, 24);
        for (int s = 0; s < steps; ++s) {
            const float t = static_cast<float>(s) / static_cast<float>(steps), t2 = t * t, t3 = t2 * t;
            // At t = 0 this is exactly p1, so the curve passes through the given points. t = 1 is
            // left out because the next span begins there.
            out.push_back(0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                                  (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3));
        }
    }
    // No later span adds the end of an open curve, so it is added here.
    if (!closed) out.push_back(p.back());
    return out;
}

// Each corner replaced by an arc of the radius that touches both of its edges.
std::vector<Vector2> roundCorners(const std::vector<Vector2>& p, float radius) {
    const std::size_t n = p.size();
    std::vector<Vector2> out;
    for (std::size_t i = 0; i < n; ++i) {
        // n is added before subtracting 1 because the index is unsigned and would wrap below zero
        // at the first corner.
        const Vector2 v = p[i], a = p[(i + n - 1) % n], b = p[(i + 1) % n];
        const float la = glm::length(a - v), lb = glm::length(b - v);
        if (la < 1e-4f || lb < 1e-4f) continue;
        const Vector2 u = (a - v) / la, w = (b - v) / lb;
        const float cosAngle = std::clamp(glm::dot(u, w), -1.0f, 1.0f);
        const float angle = std::acos(cosAngle);  // the corner's inner angle
        // A nearly straight corner has no usable bisector, as u and w cancel out, and a nearly
        // folded one has a tangent close to zero. Both keep their original point.
        if (angle < 1e-3f || angle > kPi - 1e-3f) {
            out.push_back(v);
            continue;
        }
        const float tanHalf = std::tan(angle * 0.5f);
        // The distance from the corner to where the arc touches each edge, held to half of each
        // edge so that arcs of neighbouring corners cannot overlap. At a right angle with radius
        // 20 and edges of 30 it is limited to 15, and the radius used below becomes 15 as well.
        const float reach = std::min({radius / tanHalf, la * 0.5f, lb * 0.5f});
        const float r = reach * tanHalf;
        const Vector2 pa = v + u * reach, pb = v + w * reach;
        const Vector2 bisector = glm::normalize(u + w);
        // The centre lies on the bisector, r / sin(half the angle) from the corner: about 21.2 for
        // a right angle and a radius of 15.
        const Vector2 centre = v + bisector * (r / std::sin(angle * 0.5f));
        float a0 = std::atan2(pa.y - centre.y, pa.x - centre.x);
        float a1 = std::atan2(pb.y - centre.y, pb.x - centre.x);
        // atan2 jumps at half a turn, so the difference is brought back within half a turn either
        // way. From 170 to -170 degrees it is -340, which becomes 20, the short way round.
        float sweep = a1 - a0;
        while (sweep > kPi) sweep -= 2.0f * kPi;
        while (sweep < -kPi) sweep += 2.0f * kPi;
        const int steps = std::clamp(static_cast<int>(std::abs(sweep) * r / 3.0f), 2, 24);
        // Includes both ends, so the arc starts and finishes exactly where it touches the edges.
        for (int s = 0; s <= steps; ++s) {
            const float t = a0 + sweep * static_cast<float>(s) / static_cast<float>(steps);
            out.push_back(centre + Vector2(std::cos(t), std::sin(t)) * r);
        }
    }
    return out;
}

// Points at equal angles, counter-clockwise with y upwards, on an ellipse with separate radii for
// x and y.
std::vector<Vector2> regular(Vector2 c, Vector2 r, int n, float startDeg) {
    std::vector<Vector2> pts;
    for (int i = 0; i < n; ++i) {
        const float a = (startDeg + 360.0f * static_cast<float>(i) / static_cast<float>(n)) * kPi / 180.0f;
        pts.push_back(c + Vector2(std::cos(a) * r.x, std::sin(a) * r.y));
    }
    return pts;
}

std::vector<Vector2> heart(const Rect& box) {
    // The classic heart curve, fitted into the box.
    std::vector<Vector2> raw;
    for (int i = 0; i < 96; ++i) {
        const float t = 2.0f * kPi * static_cast<float>(i) / 96.0f;
        const float s = std::sin(t);
        raw.emplace_back(16.0f * s * s * s, 13.0f * std::cos(t) - 5.0f * std::cos(2 * t) -
                                                2.0f * std::cos(3 * t) - std::cos(4 * t));
    }
    std::vector<Vector2> out;
    // The raw curve spans -16 to 16 across, and -17 to just under 12 upwards. Adding 16 and
    // dividing by 32, or adding 17 and dividing by 29, brings it to 0..1 before it is stretched
    // over the box.
    for (const Vector2& v : raw)
        out.emplace_back(box.x + (v.x + 16.0f) / 32.0f * box.width,
                         box.y + (v.y + 17.0f) / 29.0f * box.height);
    return out;
}

// "box" wins over "at" and "size", and whatever is left out comes from the fallback. "at" names
// the centre: at [100, 50] with size [40, 20] gives a box starting at (80, 40).
bool readBox(const Json& layer, const Rect& fallback, Rect& box, std::string& error) {
    box = fallback;
    if (auto it = layer.find("box"); it != layer.end()) {
        if (!it->is_array() || it->size() != 4) {
            error = "'box' must be [x, y, width, height]";
            return false;
        }
        float v[4];
        for (std::size_t i = 0; i < 4; ++i) {
            if (!(*it)[i].is_number()) {
                error = "'box' must be [x, y, width, height] in numbers";
                return false;
            }
            v[i] = (*it)[i].get<float>();
        }
        box = Rect(v[0], v[1], v[2], v[3]);
    } else if (layer.contains("at") || layer.contains("size")) {
        Vector2 at(fallback.x + fallback.width * 0.5f, fallback.y + fallback.height * 0.5f);
        Vector2 size(fallback.width, fallback.height);
        if (layer.contains("at") && !readPair(layer["at"], at)) {
            error = "'at' must be [x, y]";
            return false;
        }
        if (layer.contains("size") && !readPair(layer["size"], size)) {
            error = "'size' must be [width, height]";
            return false;
        }
        box = Rect(at.x - size.x * 0.5f, at.y - size.y * 0.5f, size.x, size.y);
    }
    // The negated comparisons refuse NaN as well as zero and negative sizes, and the upper limits
    // also catch infinity.
    if (!(box.width > 0.0f) || !(box.height > 0.0f) || box.width > 65536.0f || box.height > 65536.0f) {
        error = "a layer's box must have a size above 0";
        return false;
    }
    return true;
}

Rect boundsOf(const std::vector<Vector2>& pts, float grow) {
    // Starts inside out so that the first point sets both corners.
    Vector2 lo(1e30f), hi(-1e30f);
    for (const Vector2& p : pts) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return Rect(lo.x - grow, lo.y - grow, hi.x - lo.x + 2 * grow, hi.y - lo.y + 2 * grow);
}

}  // namespace

// Hands back the finished shape and also the layer's box in its own space. The output is reset
// first and filled along the way, so after a failure it holds a partly built shape that should not
// be used.
bool SpriteShape::parse(const Json& layer, const std::string& shape, const Rect& defaultBox,
                        const Affine2& toPicture, SpriteShape& out, Rect& box, std::string& error) {
    out = SpriteShape();
    const bool pointed = shape == "polygon" || shape == "path";
    std::vector<Vector2> points;
    if (pointed) {
        if (!readPoints(layer, points, shape == "path" ? 2 : 3, error)) return false;
        Rect fallback = boundsOf(points, 0.0f);
        // A level or upright line has no extent in one direction and would fail the size check in
        // readBox, so the fallback is at least 1 each way.
        fallback.width = std::max(fallback.width, 1.0f);
        fallback.height = std::max(fallback.height, 1.0f);
        // For listed points the box does not move or stretch the shape. It sets the centre of
        // rotation and is returned to the caller.
        if (!readBox(layer, fallback, box, error)) return false;
    } else if (!readBox(layer, defaultBox, box, error)) {
        return false;
    }

    Affine2 place = toPicture;
    const float turn = layer.value("rotate", 0.0f);
    if (turn != 0.0f) {
        const Vector2 c(box.x + box.width * 0.5f, box.y + box.height * 0.5f);
        // Read from right to left: move the box's centre to the origin, turn, move back, then go
        // to the picture. The layer therefore turns in place.
        place = toPicture * Affine2::translate(c) * Affine2::rotate(turn) * Affine2::translate(-c);
    }
    out.fromPicture_ = place.inverse();
    // One factor that converts lengths from the layer to the picture, used for formula distances
    // and for stroke widths.
    out.scale_ = place.lengthScale();
    if (!(out.scale_ > 1e-6f)) {
        error = "a layer is scaled to nothing";
        return false;
    }
    const Vector2 centre(box.x + box.width * 0.5f, box.y + box.height * 0.5f);
    const Vector2 half(box.width * 0.5f, box.height * 0.5f);
    // Works on its own copy, so the caller's points stay in layer space.
    auto toPic = [&](std::vector<Vector2> pts) {
        for (Vector2& p : pts) p = place.apply(p);
        return pts;
    };
    // The four corners are moved first and boxed afterwards, because a turned box needs a larger
    // upright one around it.
    auto analyticBounds = [&] {
        std::vector<Vector2> corners{{box.x, box.y},
                                     {box.x + box.width, box.y},
                                     {box.x, box.y + box.height},
                                     {box.x + box.width, box.y + box.height}};
        out.bounds_ = boundsOf(toPic(corners), 0.0f);
    };

    if (shape == "rect" || shape == "roundrect") {
        out.kind_ = Kind::Box;
        out.centre_ = centre;
        out.half_ = half;
        // The default is a fifth of the shorter side and the limit is half of it, where the short
        // ends become half circles. A 320 by 96 box gets 19.2 by default and at most 48.
        out.radius_ = shape == "rect"
                          ? 0.0f
                          : std::clamp(layer.value("radius", std::min(box.width, box.height) * 0.2f), 0.0f,
                                       std::min(half.x, half.y));
        analyticBounds();
    } else if (shape == "circle" || shape == "ellipse") {
        out.kind_ = Kind::Ellipse;
        out.centre_ = centre;
        // A circle takes the shorter side and stays centred: a 100 by 60 box gives a radius of 30.
        out.half_ = shape == "circle" ? Vector2(std::min(half.x, half.y)) : half;
        analyticBounds();
    } else if (shape == "triangle") {
        out.finishPolygon(
            {toPic({{box.x, box.y}, {box.x + box.width, box.y}, {centre.x, box.y + box.height}})});
    } else if (shape == "diamond") {
        out.finishPolygon({toPic({{centre.x, box.y},
                                  {box.x + box.width, centre.y},
                                  {centre.x, box.y + box.height},
                                  {box.x, centre.y}})});
    } else if (shape == "hexagon") {
        // The first corner is at 0 degrees, so the hexagon points left and right. Its flat top
        // sits at sin 60, about 0.87 of the half height, and does not touch the box's top edge.
        out.finishPolygon({toPic(regular(centre, half, 6, 0.0f))});
    } else if (shape == "heart") {
        out.finishPolygon({toPic(heart(box))});
    } else if (shape == "star") {
        // For a star "points" is a count, not a list of pairs as it is for polygons and paths.
        const int count = std::clamp(layer.value("points", 5), 3, 32);
        const float inner = std::clamp(layer.value("innerRatio", 0.45f), 0.05f, 1.0f);
        std::vector<Vector2> v;
        // Even steps are tips and odd ones are notches, beginning with a tip at the top. Five
        // points give ten corners 36 degrees apart.
        for (int i = 0; i < count * 2; ++i) {
            const float a =
                (90.0f + 180.0f * static_cast<float>(i) / static_cast<float>(count)) * kPi / 180.0f;
            const float k = i % 2 == 0 ? 1.0f : inner;
            v.push_back(centre + Vector2(std::cos(a) * half.x * k, std::sin(a) * half.y * k));
        }
        const float r = layer.value("radius", 0.0f);
        // Rounded before the move to picture space, so the radius is in layer units and scales
        // with the layer.
        out.finishPolygon({toPic(r > 0.0f ? roundCorners(v, r) : v)});
    } else if (shape == "polygon") {
        // Smoothing comes first, so a radius given as well rounds the corners of the smoothed
        // outline, not those of the listed points.
        if (layer.value("smooth", false)) points = smoothThrough(points, true);
        const float r = layer.value("radius", 0.0f);
        if (r > 0.0f) points = roundCorners(points, r);
        if (points.size() > kMaxVertices) {
            error = "a polygon has too many corners";
            return false;
        }
        out.finishPolygon({toPic(points)});
    } else if (shape == "path" || shape == "arc") {
        const float width = layer.value("width", 4.0f);
        if (!(width > 0.0f) || width > 4096.0f) {
            error = "'width' of a " + shape + " must be above 0";
            return false;
        }
        bool closed = layer.value("closed", false);
        if (shape == "arc") {
            const float from = layer.value("from", 0.0f), to = layer.value("to", 180.0f);
            // About one segment for every 4 degrees: the default half turn gives 45 segments and
            // 46 points.
            const int steps = std::clamp(static_cast<int>(std::abs(to - from) / 4.0f), 2, 180);
            points.clear();
            for (int i = 0; i <= steps; ++i) {
                const float a =
                    (from + (to - from) * static_cast<float>(i) / static_cast<float>(steps)) * kPi / 180.0f;
                points.push_back(centre + Vector2(std::cos(a) * half.x, std::sin(a) * half.y));
            }
            // An arc stays open even if the layer asks for a closed one.
            closed = false;
        } else if (layer.value("smooth", false)) {
            points = smoothThrough(points, closed);
        }
        if (points.size() > kMaxVertices) {
            error = "a path has too many points";
            return false;
        }
        // The points are in picture space by now, so the half width must be scaled to match: a
        // width of 4 at scale 2 becomes a half width of 4.
        out.finishPath(toPic(points), closed, width * 0.5f * out.scale_);
    } else {
        error = "unknown shape '" + shape +
                "' (rect, roundrect, circle, ellipse, triangle, diamond, hexagon, heart, star, polygon, "
                "path, arc)";
        return false;
    }
    return true;
}

// Each ring is closed by joining its last point to its first. All rings go into one edge list, and
// row() counts crossings over the whole list, so winding direction does not matter.
void SpriteShape::finishPolygon(std::vector<std::vector<Vector2>> rings) {
    kind_ = Kind::Polygon;
    std::vector<Vector2> all;
    for (const auto& ring : rings) {
        for (std::size_t i = 0; i < ring.size(); ++i)
            edges_.push_back({ring[i], ring[(i + 1) % ring.size()]});
        all.insert(all.end(), ring.begin(), ring.end());
    }
    bounds_ = boundsOf(all, 0.0f);
}

void SpriteShape::finishPath(std::vector<Vector2> points, bool closed, float halfWidth) {
    kind_ = Kind::Path;
    halfWidth_ = halfWidth;
    // Written as i + 1 < size, since size - 1 would wrap round for an empty list.
    for (std::size_t i = 0; i + 1 < points.size(); ++i) edges_.push_back({points[i], points[i + 1]});
    // With just two points the closing edge would repeat the one already there.
    if (closed && points.size() > 2) edges_.push_back({points.back(), points.front()});
    // The edges are the centre line, so the bounds must grow by half the stroke.
    bounds_ = boundsOf(points, halfWidth);
}

SpriteShape::Sampler::Sampler(const SpriteShape& shape, float band) : shape_(shape), band_(band) {
    // Boxes and ellipses are measured by formula in row() and need no grid.
    if (shape.kind_ != Kind::Polygon && shape.kind_ != Kind::Path) return;
    // A grid of the edges near each cell, so a pixel measures only the edges that can matter.
    const float reach = band_ + shape.halfWidth_ + 1.0f;
    // reach is how far from an edge a pixel can be and still be affected: the band, plus half the
    // stroke, plus 1 to spare.
    const Rect b = shape.bounds_;
    origin_ = Vector2(b.x - reach - cell_, b.y - reach - cell_);
    // The origin lies one cell beyond the reach, and the added 3 covers that cell and the partly
    // used ones at the far side.
    cols_ = std::max(1, static_cast<int>((b.width + 2 * reach) / cell_) + 3);
    rows_ = std::max(1, static_cast<int>((b.height + 2 * reach) / cell_) + 3);
    cells_.assign(static_cast<std::size_t>(cols_) * static_cast<std::size_t>(rows_), {});
    for (std::size_t i = 0; i < shape.edges_.size(); ++i) {
        const Edge& e = shape.edges_[i];
        // An edge is entered in each cell that its box, grown by the reach, overlaps. Looking up a
        // single cell is then enough to find the edges within reach of a pixel. A long diagonal
        // also lands in cells it never comes near, which costs time but does not change the
        // result.
        const Vector2 lo = glm::min(e.a, e.b) - Vector2(reach), hi = glm::max(e.a, e.b) + Vector2(reach);
        const int cx0 = std::clamp(static_cast<int>((lo.x - origin_.x) / cell_), 0, cols_ - 1);
        const int cx1 = std::clamp(static_cast<int>((hi.x - origin_.x) / cell_), 0, cols_ - 1);
        const int cy0 = std::clamp(static_cast<int>((lo.y - origin_.y) / cell_), 0, rows_ - 1);
        const int cy1 = std::clamp(static_cast<int>((hi.y - origin_.y) / cell_), 0, rows_ - 1);
        for (int cy = cy0; cy <= cy1; ++cy)
            for (int cx = cx0; cx <= cx1; ++cx)
                cells_[static_cast<std::size_t>(cy) * static_cast<std::size_t>(cols_) +
                       static_cast<std::size_t>(cx)]
                    .push_back(static_cast<int>(i));
    }
}

const std::vector<int>& SpriteShape::Sampler::candidates(float x, float y) const {
    // floor is needed because a plain cast rounds towards zero: -0.5 would become 0 and pass for
    // the first column.
    const int cx = static_cast<int>(std::floor((x - origin_.x) / cell_));
    const int cy = static_cast<int>(std::floor((y - origin_.y) / cell_));
    // Beyond the grid no edge is within reach, so row() gets no candidates and reports the full
    // band.
    if (cx < 0 || cy < 0 || cx >= cols_ || cy >= rows_) return none_;
    return cells_[static_cast<std::size_t>(cy) * static_cast<std::size_t>(cols_) +
                  static_cast<std::size_t>(cx)];
}

float SpriteShape::Sampler::analytic(Vector2 p) const {
    // The pixel goes back to the layer's space, is measured there from the shape's centre, and the
    // result is scaled to picture units at the end.
    const Vector2 q = shape_.fromPicture_.apply(p) - shape_.centre_;
    float d;
    if (shape_.kind_ == Kind::Box) {
        d = boxDistance(q, shape_.half_, shape_.radius_);
    } else if (shape_.half_.x == shape_.half_.y) {
        d = glm::length(q) - shape_.half_.x;
    } else {
        // An estimate: zero on the outline and exact along the shorter axis, but too small along
        // the longer one. With half sizes (40, 20), the point (0, 30) gives 10 as it should, while
        // (60, 0) also gives 10 although it is 20 away.
        d = (glm::length(q / shape_.half_) - 1.0f) * std::min(shape_.half_.x, shape_.half_.y);
    }
    return std::clamp(d * shape_.scale_, -band_, band_);
}

// Writes x1 - x0 values, the first one for x0, each measured at the pixel's centre.
void SpriteShape::Sampler::row(int y, int x0, int x1, float* out) {
    const float yc = static_cast<float>(y) + 0.5f;
    if (shape_.kind_ == Kind::Box || shape_.kind_ == Kind::Ellipse) {
        for (int x = x0; x < x1; ++x) out[x - x0] = analytic(Vector2(static_cast<float>(x) + 0.5f, yc));
        return;
    }
    const bool polygon = shape_.kind_ == Kind::Polygon;
    // The buffer is kept between rows to save allocations, so one Sampler must not serve two
    // threads at once.
    crossings_.clear();
    if (polygon) {
        // An end exactly on the row counts as below it. A corner where the outline passes through
        // the row is therefore counted once, and a level edge is not counted, which also avoids a
        // division by zero.
        for (const Edge& e : shape_.edges_)
            if ((e.a.y > yc) != (e.b.y > yc))
                crossings_.push_back(e.a.x + (yc - e.a.y) * (e.b.x - e.a.x) / (e.b.y - e.a.y));
        std::sort(crossings_.begin(), crossings_.end());
    }
    // k counts the crossings to the left of the pixel. Both the crossings and the pixels run left
    // to right, so it never has to go back.
    std::size_t k = 0;
    for (int x = x0; x < x1; ++x) {
        const Vector2 p(static_cast<float>(x) + 0.5f, yc);
        while (k < crossings_.size() && crossings_[k] < p.x) ++k;
        // An odd count means inside. With crossings at 10 and 30, the centre 20.5 has passed one
        // and is inside, while 30.5 has passed two and is outside.
        const bool inside = polygon && (k % 2 == 1);
        // Starts at the largest distance that matters, so a pixel with no edge nearby ends up at
        // the full band.
        float nearest = band_ + shape_.halfWidth_;
        for (int i : candidates(p.x, p.y)) {
            const Edge& e = shape_.edges_[static_cast<std::size_t>(i)];
            nearest = std::min(nearest, segmentDistance(p, e.a, e.b));
        }
        // A polygon takes its sign from the crossings. A stroke is negative within half its width
        // of the centre line: a half width of 4 and a nearest distance of 1 give -3.
        const float d = polygon ? (inside ? -nearest : nearest) : nearest - shape_.halfWidth_;
        out[x - x0] = std::clamp(d, -band_, band_);
    }
}

}  // namespace eng
