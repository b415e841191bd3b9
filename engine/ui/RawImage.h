#pragma once
// A UI element showing a texture (or a part of it, uvRect) over its rect, tinted by its colour.
#include <memory>

#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace eng {

class RawImage : public Graphic {
public:
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    void setTexture(std::shared_ptr<Texture> t) { texture_ = std::move(t); }
    Rect uvRect() const { return uvRect_; }
    void setUvRect(const Rect& r) { uvRect_ = r; }
    // Sizes the rect to the texture's pixels.
    void setNativeSize();

    void render(RenderContext& context) override;

    static void reflect(FieldTable<RawImage>& t) {
        reflectGraphic(t);
        t.field("texture", &RawImage::texture_);
    }

private:
    std::shared_ptr<Texture> texture_;
    Rect uvRect_{0, 0, 1, 1};
};

}  // namespace eng
