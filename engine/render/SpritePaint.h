#pragma once
// How one layer of a sprite descriptor is coloured: one colour, or a linear or radial gradient
// across the layer's own box. In a descriptor:
//
//   "#RRGGBB" / "#RRGGBBAA" / [r, g, b, a]                   one colour (channels 0..1)
//   {"linear": ["#FFE9A8", "#F2B94B"], "angle": 270}          top to bottom (the default angle)
//   {"linear": [[0, "#fff"], [0.2, "#ddd"], [1, "#888"]]}     stops at chosen places
//   {"radial": ["#FFFFFF", "#88CCFF"], "center": [0.5, 0.5], "radius": 0.5}
//
// The box runs from (0, 0) at its bottom left to (1, 1) at its top right; a linear gradient's
// angle points from its first colour to its last (0 left to right, 90 bottom to top).
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace eng {

class SpritePaint {
public:
    SpritePaint() = default;
    explicit SpritePaint(Color colour) : stops_{{0.0f, colour}} {}

    // Reads a colour or a gradient; false with a message naming `key` when it is neither.
    static bool parse(const nlohmann::json& value, const std::string& key, SpritePaint& out,
                      std::string& error);
    // Reads a plain colour only.
    static bool parseColour(const nlohmann::json& value, const std::string& key, Color& out,
                            std::string& error);

    bool solid() const { return kind_ == Kind::Solid; }
    // The colour at a point of the layer's box (see above).
    Color at(Vector2 uv) const;
    Color first() const { return stops_.front().second; }

private:
    enum class Kind { Solid, Linear, Radial };
    Color along(float t) const;

    Kind kind_ = Kind::Solid;
    std::vector<std::pair<float, Color>> stops_{{0.0f, Color::white}};
    Vector2 direction_{0.0f, -1.0f};
    Vector2 centre_{0.5f, 0.5f};
    float radius_ = 0.5f;
};

}  // namespace eng
