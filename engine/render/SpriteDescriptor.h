#pragma once
// Placeholder art drawn at load: a ".sprite.json" file names a shape, its pixel size, fill and
// outline colours and an optional label, and becomes a sprite without any picture file:
//
//   { "shape": "roundrect", "size": [320, 96], "fill": "#F4B942", "outline": "#7A4B00",
//     "outlineWidth": 4, "radius": 24, "label": "Toy Tower", "labelColor": "#FFFFFF",
//     "fontSize": 48, "pivot": [0.5, 0.5], "pixelsPerUnit": 100, "border": [24, 24, 24, 24] }
//
// Shapes: rect, roundrect, circle, ellipse, triangle, diamond, star, hexagon.
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/render/Image.h"
#include "engine/render/Sprite.h"

namespace eng {

class SpriteDescriptor {
public:
    // The sprite the description draws; nullptr with a message when the description is broken.
    static std::shared_ptr<Sprite> build(const nlohmann::json& description, std::string& error);
    // Only the picture (no label when drawLabel is false).
    static std::optional<Image> draw(const nlohmann::json& description, std::string& error,
                                     bool drawLabel = true);
};

}  // namespace eng
