#pragma once
// The outline of one layer of a sprite descriptor as a signed distance in picture pixels
// (negative inside). Boxes, rounded boxes, circles and ellipses are measured exactly through the
// layer's placement; every other shape becomes a polygon or a stroked path in picture pixels, so
// turned, scaled and mirrored layers keep clean edges. Shapes and their keys:
//
//   rect, roundrect ("radius"), circle, ellipse, triangle, diamond, hexagon, heart,
//   star ("points" count, "innerRatio")               inside the layer's box
//   polygon: "points" [[x, y], ...], "radius" rounds its corners, "smooth" passes a curve through them
//   path:    "points", "width" (stroke width), "closed", "smooth"
//   arc:     part of the box's ellipse from "from" to "to" degrees (0 right, 90 up), "width"
//
// The box is "box": [x, y, w, h] or "at": [cx, cy] with "size": [w, h], in picture pixels from the
// bottom left; polygon and path points use the same coordinates.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/math/Rect.h"
#include "engine/render/Affine2.h"

namespace eng {

class SpriteShape {
public:
    // Reads the layer's shape. `defaultBox` is used when the layer names no box; `toPicture`
    // places the layer's coordinates in the picture. `box` receives the layer's own box, which
    // gradients and shading span.
    static bool parse(const nlohmann::json& layer, const std::string& shapeName, const Rect& defaultBox,
                      const Affine2& toPicture, SpriteShape& out, Rect& box, std::string& error);

    // Picture pixels where the distance can be at or below zero.
    Rect bounds() const { return bounds_; }

    // Evaluates rows of pixel centres, with distances clamped to [-band, band] (values beyond the
    // band only say inside or outside, which is all the drawing needs there).
    class Sampler {
    public:
        Sampler(const SpriteShape& shape, float band);
        // Distances for the pixel centres (x + 0.5, y + 0.5), x from x0 up to x1 (excluded).
        void row(int y, int x0, int x1, float* out);

    private:
        float analytic(Vector2 p) const;
        const std::vector<int>& candidates(float x, float y) const;

        const SpriteShape& shape_;
        float band_;
        Vector2 origin_{0.0f};
        float cell_ = 16.0f;
        int cols_ = 0, rows_ = 0;
        std::vector<std::vector<int>> cells_;
        std::vector<int> none_;
        std::vector<float> crossings_;
    };

private:
    enum class Kind { Box, Ellipse, Polygon, Path };
    struct Edge {
        Vector2 a, b;
    };

    void finishPolygon(std::vector<std::vector<Vector2>> rings);
    void finishPath(std::vector<Vector2> points, bool closed, float halfWidth);

    Kind kind_ = Kind::Box;
    // Box and ellipse: measured in layer coordinates through the inverse placement.
    Affine2 fromPicture_;
    float scale_ = 1.0f;
    Vector2 centre_{0.0f}, half_{0.0f};
    float radius_ = 0.0f;
    // Polygon (even-odd rings) and path: edges in picture pixels.
    std::vector<Edge> edges_;
    float halfWidth_ = 0.0f;
    Rect bounds_;
};

}  // namespace eng
