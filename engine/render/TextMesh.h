#pragma once
// Text drawn in the world at its object's transform, with colour tags, several lines, an anchor
// and a line alignment. The text is rendered at fontSize pixels and shown at characterSize / 10
// world units per rendered pixel (so characterSize 0.1 is pixel-sharp at 100 pixels per unit).
#include <array>
#include <memory>
#include <string>

#include "engine/render/Renderer.h"
#include "engine/render/TextRasterizer.h"
#include "engine/render/Texture.h"

namespace eng {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class TextMesh : public Renderer {
public:
    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }
    Color color() const { return color_; }
    void setColor(const Color& c) { color_ = c; }
    int fontSize() const { return fontSize_; }
    void setFontSize(int size) { fontSize_ = size; }
    float characterSize() const { return characterSize_; }
    void setCharacterSize(float size) { characterSize_ = size; }
    TextAnchor anchor() const { return anchor_; }
    void setAnchor(TextAnchor a) { anchor_ = a; }
    TextAlignment alignment() const { return alignment_; }
    void setAlignment(TextAlignment a) { alignment_ = a; }
    float lineSpacing() const { return lineSpacing_; }
    void setLineSpacing(float s) { lineSpacing_ = s; }
    bool richText() const { return richText_; }
    void setRichText(bool on) { richText_ = on; }
    TextFont font() const { return font_; }
    void setFont(TextFont font) { font_ = font; }

    // The rendered text picture (re-made when the text or its look changed); may be null.
    std::shared_ptr<Texture> texture() const;
    // Local rect of the text quad (units), from the anchor.
    Rect localRect() const;
    Bounds bounds() const override;
    void render(RenderContext& context) override;

public:
    // Serialised fields (public: the registry's field check needs to see it).
    static void reflect(FieldTable<TextMesh>& t);

private:
    void refresh() const;

    std::string text_;
    Color color_ = Color::white;
    int fontSize_ = 32;
    float characterSize_ = 0.1f;
    TextAnchor anchor_ = TextAnchor::MiddleCenter;
    TextAlignment alignment_ = TextAlignment::Center;
    float lineSpacing_ = 1.0f;
    bool richText_ = true;
    TextFont font_ = TextFont::Latin;

    // The rendered picture is a cache of the fields above.
    mutable std::shared_ptr<Texture> texture_;
    mutable std::string builtKey_;
};

}  // namespace eng

template <>
struct eng::EnumNames<eng::TextAnchor> {
    static constexpr std::array<EnumName<eng::TextAnchor>, 9> table{
        {{eng::TextAnchor::UpperLeft, "UpperLeft"},
         {eng::TextAnchor::UpperCenter, "UpperCenter"},
         {eng::TextAnchor::UpperRight, "UpperRight"},
         {eng::TextAnchor::MiddleLeft, "MiddleLeft"},
         {eng::TextAnchor::MiddleCenter, "MiddleCenter"},
         {eng::TextAnchor::MiddleRight, "MiddleRight"},
         {eng::TextAnchor::LowerLeft, "LowerLeft"},
         {eng::TextAnchor::LowerCenter, "LowerCenter"},
         {eng::TextAnchor::LowerRight, "LowerRight"}}};
};
