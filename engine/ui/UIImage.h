#pragma once
// The UI image: a sprite (or a plain colour when there is none) stretched over its rect, tinted
// by its colour. Filled images show only part of the sprite, cut horizontally or vertically from
// the fill origin by fillAmount. Registered as "Image" for scene files; named UIImage in code
// because eng::Image is the pixel picture type.
#include <array>
#include <memory>

#include "engine/render/Sprite.h"
#include "engine/services/EnumNames.h"
#include "engine/ui/Graphic.h"

namespace eng {

class UIImage : public Graphic {
public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical };

    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void setSprite(std::shared_ptr<Sprite> s) { sprite_ = std::move(s); }
    Type type() const { return type_; }
    void setType(Type t) { type_ = t; }
    FillMethod fillMethod() const { return fillMethod_; }
    void setFillMethod(FillMethod m) { fillMethod_ = m; }
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float a);
    // 0: fill from the left (horizontal) or bottom (vertical); 1: from the right or top.
    int fillOrigin() const { return fillOrigin_; }
    void setFillOrigin(int o) { fillOrigin_ = o; }
    bool preserveAspect() const { return preserveAspect_; }
    void setPreserveAspect(bool p) { preserveAspect_ = p; }

    // Sizes the rect to the sprite's pixels, scaled by the canvas's reference pixels per unit.
    void setNativeSize();
    // The local rect drawn (after aspect and fill) and its texture coordinates.
    Rect drawnRect(Rect* uv = nullptr) const;

    void render(RenderContext& context) override;

    static void reflect(FieldTable<UIImage>& t);

private:
    std::shared_ptr<Sprite> sprite_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    float fillAmount_ = 1.0f;
    int fillOrigin_ = 0;
    bool preserveAspect_ = false;
};

}  // namespace eng

template <>
struct eng::EnumNames<eng::UIImage::Type> {
    static constexpr std::array<EnumName<eng::UIImage::Type>, 2> table{
        {{eng::UIImage::Type::Simple, "Simple"}, {eng::UIImage::Type::Filled, "Filled"}}};
};
template <>
struct eng::EnumNames<eng::UIImage::FillMethod> {
    static constexpr std::array<EnumName<eng::UIImage::FillMethod>, 2> table{
        {{eng::UIImage::FillMethod::Horizontal, "Horizontal"},
         {eng::UIImage::FillMethod::Vertical, "Vertical"}}};
};
