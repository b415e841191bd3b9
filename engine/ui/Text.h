#pragma once
// A UI text: lines of text (colour tags allowed) drawn with the render module's text rasteriser,
// Chinese and Latin alike, at fontSize canvas units, placed in the rect by its alignment.
#include <memory>
#include <string>

#include "engine/render/TextMesh.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace eng {

class Text : public Graphic {
public:
    const std::string& text() const { return text_; }
    void setText(std::string t) { text_ = std::move(t); }
    int fontSize() const { return fontSize_; }
    void setFontSize(int s) { fontSize_ = s; }
    TextAnchor alignment() const { return alignment_; }
    void setAlignment(TextAnchor a) { alignment_ = a; }
    bool richText() const { return richText_; }
    void setRichText(bool r) { richText_ = r; }
    float lineSpacing() const { return lineSpacing_; }
    void setLineSpacing(float s) { lineSpacing_ = s; }
    TextFont font() const { return font_; }
    void setFont(TextFont font) { font_ = font; }

    // The text's picture (re-made when the text or its look changed); null when nothing draws.
    std::shared_ptr<Texture> texture();
    // Where the picture goes in local space.
    Rect textRect();
    void render(RenderContext& context) override;

    static void reflect(FieldTable<Text>& t);

private:
    std::string text_;
    int fontSize_ = 14;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool richText_ = true;
    float lineSpacing_ = 1.0f;
    TextFont font_ = TextFont::Latin;
    std::shared_ptr<Texture> texture_;
    std::string builtKey_;
};

}  // namespace eng
