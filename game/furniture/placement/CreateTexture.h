#pragma once
// Builds a furniture piece's outline: a child "border" drawn behind the piece's sprites (order
// -20) around the union of those sprites, with a margin of 20 pixels at 100 pixels per unit: the
// sprites are combined into a silhouette and the silhouette becomes a line that follows it. The
// outline of a type is built once and kept as a template on the editing state, which owns its
// texture; every piece of the type copies it and only looks at the texture. The outline material
// turns the line into the white, yellow or red outline.
#include <memory>
#include <vector>

#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

namespace tt {

class Furniture;

class CreateTexture final : public eng::Behaviour {
public:
    static constexpr float kPixelsPerUnit = 100.0f;
    static constexpr int kMarginPixels = 20;
    static constexpr int kLinePixels = 12;
    static constexpr int kBorderSortingOrder = -20;
    static constexpr const char* kBorderName = "border";

    float lineWidth = 0;
    float step = 1;
    eng::Color clearColor{0, 0, 0, 0};
    std::vector<eng::Handle<eng::SpriteRenderer>> sprs;
    eng::Handle<Furniture> furniture;
    // The outline texture this piece shows; the type's template owns it.
    std::weak_ptr<eng::Texture> tmp;

    void Init();
    // Gives the piece its outline, from the type's template when there is one.
    void CreateBorder();
    // Forgets this piece's outline texture (the type's template frees it).
    void DestroyBorder() { tmp.reset(); }

    // The union of the sprites' world rectangles; false when there is no sprite.
    bool SpriteUnion(eng::Rect& out) const;
    // The outline picture of the sprites over the union `area` (world units).
    std::shared_ptr<eng::Texture> DrawBorderTexture(const eng::Rect& area) const;

    static void reflect(eng::FieldTable<CreateTexture>& t) { t.field("sprs", &CreateTexture::sprs); }

private:
    eng::GameObject* BuildTemplate();
};

}  // namespace tt
