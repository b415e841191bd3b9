#pragma once
// Art written as text: a ".sprite.json" file describes a picture that becomes a sprite without any
// picture file. The top level names the picture's size, its pivot, pixels per unit and slice
// borders, a base shape with its colours and an optional centred label:
//
//   { "shape": "roundrect", "size": [320, 96], "fill": "#F4B942", "outline": "#7A4B00",
//     "outlineWidth": 4, "radius": 24, "label": "Toy Tower", "labelColor": "#FFFFFF",
//     "fontSize": 48, "font": "latin", "labelOffset": [0, 0],
//     "pivot": [0.5, 0.5], "pixelsPerUnit": 100, "border": [24, 24, 24, 24] }
//
// and "layers" draws more on top: gradients, rounded polygons, smooth paths, strokes, shading,
// highlights, shadows, groups, repeats and other descriptors (see SpriteArt for the keys). A
// description with layers and no "shape" has no base shape.
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteArt.h"

namespace eng {

class SpriteDescriptor {
public:
    // The sprite the description draws; nullptr with a message when the description is broken.
    // Every check happens here; while the engine's descriptor cache is on, the picture itself is
    // drawn when the sprite is first shown (SpriteDescriptorCache).
    static std::shared_ptr<Sprite> build(const nlohmann::json& description, std::string& error,
                                         const SpriteArt::Resolver& resolve = {});
    // Only the picture (no label or texts when drawLabel is false).
    static std::optional<Image> draw(const nlohmann::json& description, std::string& error,
                                     bool drawLabel = true, const SpriteArt::Resolver& resolve = {});
};

}  // namespace eng
