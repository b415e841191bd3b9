#pragma once
// A sprite descriptor read, checked and unfolded, ready to draw: the picture's size and its items
// in drawing order (shaded shapes and texts), with groups, repeats and used descriptors already
// placed in picture pixels. Reading does every check, so a description that reads also draws,
// and drawing can wait until the sprite is first shown.
//
// Besides the base shape of the top level (see SpriteDescriptor), "layers" lists what is drawn on
// top, in order. A layer is a shape (SpriteShape) with
//   "fill" (SpritePaint), "outline" and "outlineWidth" (a stroke inside the edge),
//   "shade" (0..1, darker toward the bottom of its box), "rim" and "rimWidth" (a darker band
//   inside the edge, which rounds the look), "highlight" (0..1, a soft light spot at the upper
//   left; "highlightAt" and "highlightSize" in box fractions move and size it),
//   "shadow": {"offset": [dx, dy], "color": c, "blur": px}, "opacity", "rotate" (degrees).
// Other items:
//   {"group": [items], "at": [x, y], "scale": s or [sx, sy], "rotate": deg, "flipX", "flipY",
//    "clip": {a shape}}   the items in coordinates around "at", drawn only inside the clip shape
//                         (written in the same coordinates as the items)
//   {"use": "Sprites/Folder/Name", ...the same placement keys}   another descriptor's picture
//       (shape, layers and label), its centre on "at"
//   {"text": "...", "at": [x, y], "fontSize": px, "color": c, "font": "cjk" or "latin"}
// Every item takes "repeat": [nx, ny] (or n) with "step": [dx, dy] to draw copies in a grid, and
// "opacity". Coordinates are picture pixels from the bottom left.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/render/Image.h"
#include "engine/render/SpritePaint.h"
#include "engine/render/SpriteShape.h"
#include "engine/render/TextRasterizer.h"

namespace eng {

class SpriteArt {
public:
    // Finds the description another one uses by resource path; nullptr (with a message) when
    // there is none.
    using Resolver = std::function<const nlohmann::json*(const std::string& path, std::string& error)>;

    static std::optional<SpriteArt> read(const nlohmann::json& description, const Resolver& resolve,
                                         std::string& error);

    int width() const { return width_; }
    int height() const { return height_; }
    // The picture; texts need the engine's text service and are left out without an engine or
    // when `withText` is false.
    Image draw(bool withText = true) const;

private:
    struct Layer {
        SpriteShape shape;
        SpritePaint fill;
        Affine2 toBox;  // picture pixels to the layer's box, (0, 0) to (1, 1)
        Color outline = Color::black;
        float outlineWidth = 0.0f;
        float shade = 0.0f;
        float rim = 0.0f, rimWidth = 0.0f;
        float highlight = 0.0f;
        Vector2 highlightAt{0.32f, 0.72f}, highlightSize{0.24f, 0.16f};
        bool shadow = false;
        Vector2 shadowOffset{0.0f};
        Color shadowColour{0.0f, 0.0f, 0.0f, 0.25f};
        float shadowBlur = 0.0f;
        float opacity = 1.0f;
        // Shapes the layer is drawn inside of (from the groups around it).
        std::vector<std::shared_ptr<const SpriteShape>> clips;
    };
    struct Text {
        std::string text;
        Vector2 at{0.0f};
        int fontSize = 24;
        Color colour = Color::black;
        TextFont font = TextFont::Latin;
        float opacity = 1.0f;
    };
    using Item = std::variant<Layer, Text>;

    class Reader;

    void drawLayer(Image& image, const Layer& layer) const;
    void drawText(Image& image, const Text& text) const;

    int width_ = 0, height_ = 0;
    std::vector<Item> items_;
};

}  // namespace eng
