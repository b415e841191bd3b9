#pragma once
// Draws a sprite at its object's transform: tinted, flipped, and in simple, sliced (nine-patch
// borders kept at their size) or tiled (the sprite repeated at its natural size) mode over a
// given size. Negative scales draw mirrored.
#include <array>
#include <memory>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace eng {

enum class SpriteDrawMode { Simple, Sliced, Tiled };

class SpriteRenderer : public Renderer {
public:
    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void setSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
    Color color() const { return color_; }
    void setColor(const Color& colour) { color_ = colour; }
    bool flipX() const { return flipX_; }
    void setFlipX(bool flip) { flipX_ = flip; }
    bool flipY() const { return flipY_; }
    void setFlipY(bool flip) { flipY_ = flip; }
    SpriteDrawMode drawMode() const { return drawMode_; }
    void setDrawMode(SpriteDrawMode mode) { drawMode_ = mode; }
    // Size in local units for sliced and tiled modes; simple mode draws the sprite's own size.
    Vector2 size() const { return size_; }
    void setSize(Vector2 size) { size_ = size; }

    // The local size actually drawn.
    Vector2 drawnSize() const;
    Bounds localBounds() const;
    Bounds bounds() const override;
    void render(RenderContext& context) override;

public:
    // Serialised fields (public: the registry's field check needs to see it).
    static void reflect(FieldTable<SpriteRenderer>& t);

private:
    std::shared_ptr<Sprite> sprite_;
    Color color_ = Color::white;
    bool flipX_ = false;
    bool flipY_ = false;
    SpriteDrawMode drawMode_ = SpriteDrawMode::Simple;
    Vector2 size_{1.0f, 1.0f};
};

}  // namespace eng

template <>
struct eng::EnumNames<eng::SpriteDrawMode> {
    static constexpr std::array<EnumName<eng::SpriteDrawMode>, 3> table{
        {{eng::SpriteDrawMode::Simple, "Simple"},
         {eng::SpriteDrawMode::Sliced, "Sliced"},
         {eng::SpriteDrawMode::Tiled, "Tiled"}}};
};
