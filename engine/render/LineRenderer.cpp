/*
 * Draws a line through a list of points as a chain of straight segments, with optional discs at
 * the joints and ends. Both bounds() and render() start from worldPositions(), so the choice
 * between world and local points is made in one place. render() first measures how far along the
 * line each point lies, then takes widths and colours from that distance as a share of the whole,
 * so unevenly spaced points do not distort the gradient.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/RenderContext.h"

namespace eng {

// A negative count is raised to 0 before the cast, which would otherwise turn it into a huge size.
// Shrinking drops points from the end; the ones that remain keep their values.
void LineRenderer::setPositionCount(int count) {
    positions_.resize(static_cast<std::size_t>(std::max(0, count)));
}

Vector3 LineRenderer::getPosition(int index) const {
    if (index < 0 || index >= positionCount()) return Vector3(0.0f);
    return positions_[static_cast<std::size_t>(index)];
}

void LineRenderer::setPosition(int index, const Vector3& position) {
    if (index < 0 || index >= positionCount()) {
        Log::error("LineRenderer::setPosition: index " + std::to_string(index) + " out of range (" +
                   std::to_string(positionCount()) + " points)");
        return;
    }
    positions_[static_cast<std::size_t>(index)] = position;
}

std::vector<Vector3> LineRenderer::worldPositions() const {
    if (useWorldSpace_) return positions_;
    std::vector<Vector3> out;
    out.reserve(positions_.size());
    for (const Vector3& p : positions_) out.push_back(transform()->transformPoint(p));
    return out;
}

Bounds LineRenderer::bounds() const {
    const std::vector<Vector3> pts = worldPositions();
    // With no points the box has zero size and sits at the object's position.
    if (pts.empty()) return Bounds(transform()->position(), Vector3(0.0f));
    // Starting from the first point rather than a default box keeps the origin out of the result
    // when the line is far from it.
    Bounds b(pts.front(), Vector3(0.0f));
    for (const Vector3& p : pts) b.encapsulate(p);
    // The wider end decides the margin: widths 0.1 and 0.3 with a multiplier of 2 add 0.6 to the
    // box in x and y.
    const float w = std::max(startWidth_, endWidth_) * widthMultiplier_;
    b.setSize(b.size() + Vector3(w, w, 0.0f));
    return b;
}

void LineRenderer::render(RenderContext& context) {
    std::vector<Vector3> pts = worldPositions();
    if (pts.size() < 2) return;
    // Closing the line repeats the first point before lengths are measured, so the closing segment
    // takes its share of the gradient and the end colour arrives back at the start.
    if (loop_) pts.push_back(pts.front());
    // Width and colour run along the line by length, start to end.
    std::vector<float> along(pts.size(), 0.0f);
    // Running length up to each point: points at x = 0, 1 and 4 give 0, 1 and 4, so the middle one
    // is drawn at t = 0.25, not 0.5.
    for (std::size_t i = 1; i < pts.size(); ++i) along[i] = along[i - 1] + glm::length(pts[i] - pts[i - 1]);
    // If all points coincide the length is 0; dividing by 1 instead keeps t at 0 rather than NaN.
    const float total = along.back() > 0.0f ? along.back() : 1.0f;
    const Color tint = material()->color();
    auto widthAt = [&](float t) { return (startWidth_ + (endWidth_ - startWidth_) * t) * widthMultiplier_; };
    auto colourAt = [&](float t) { return Color::lerp(startColor_, endColor_, t) * tint; };
    for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
        const float t0 = along[i] / total, t1 = along[i + 1] / total;
        context.drawSegment(pts[i], pts[i + 1], widthAt(t0), widthAt(t1), colourAt(t0), colourAt(t1));
    }
    if (cornerVertices_ > 0)
        for (std::size_t i = 1; i + 1 < pts.size(); ++i) {
            const float t = along[i] / total;
            context.drawDisc(pts[i], widthAt(t) * 0.5f, colourAt(t));
        }
    // A closed line has no free ends to round, so caps are left out.
    if (capVertices_ > 0 && !loop_) {
        context.drawDisc(pts.front(), widthAt(0.0f) * 0.5f, colourAt(0.0f));
        context.drawDisc(pts.back(), widthAt(1.0f) * 0.5f, colourAt(1.0f));
    }
}

void LineRenderer::reflect(FieldTable<LineRenderer>& t) {
    reflectRenderer(t);
    t.field("positions", &LineRenderer::positions_)
        .field("useWorldSpace", &LineRenderer::useWorldSpace_)
        .field("loop", &LineRenderer::loop_)
        .field("startWidth", &LineRenderer::startWidth_)
        .field("endWidth", &LineRenderer::endWidth_)
        .field("widthMultiplier", &LineRenderer::widthMultiplier_)
        .field("startColor", &LineRenderer::startColor_)
        .field("endColor", &LineRenderer::endColor_)
        .field("numCapVertices", &LineRenderer::capVertices_)
        .field("numCornerVertices", &LineRenderer::cornerVertices_);
}

namespace {
ComponentRegistration<LineRenderer> registration("LineRenderer");
}

}  // namespace eng
