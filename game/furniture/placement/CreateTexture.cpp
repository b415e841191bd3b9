/*
 * Draws an outline round a furniture piece and keeps it as a hidden template per piece type, so
 * later pieces of that type only copy it. Init looks up the piece and its sprites, which the other
 * steps depend on. CreateBorder then searches FurnitureGlobal for a template; if there is none,
 * BuildTemplate measures the sprites, draws the texture and stores the result there. Each piece
 * shows its own copy, never the template itself.
 */
#include "game/furniture/placement/CreateTexture.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "game/furniture/persistence/FurnitureCatalogue.h"
#include "game/furniture/placement/Furniture.h"
#include "game/furniture/placement/FurnitureGlobal.h"

namespace tt {
namespace {

eng::ComponentRegistration<CreateTexture> registration("CreateTexture");

// A copy of the kept outline object under the piece, at the same offset from it.
eng::GameObject* copyBorder(const eng::GameObject& source, eng::Transform* piece) {
    const eng::SpriteRenderer* from = source.getComponent<eng::SpriteRenderer>();
    if (!from) return nullptr;
    eng::GameObject* copy = eng::createObject(CreateTexture::kBorderName, piece);
    // Stays hidden until CreateBorder has recorded its renderer on the piece.
    copy->setActive(false);
    // The template's local position was taken while it hung under a piece and was kept when it
    // moved to the editing state, so it still reads as an offset from a piece.
    copy->transform()->setLocalPosition(source.transform()->localPosition());
    auto* renderer = copy->addComponent<eng::SpriteRenderer>();
    renderer->setSprite(from->sprite());
    renderer->setSortingOrder(from->sortingOrder());
    renderer->setMaterial(from->material());
    return copy;
}

}  // namespace

void CreateTexture::Init() {
    furniture = gameObject()->getComponent<Furniture>();
    // A list that is already filled is kept as it is.
    if (!sprs.empty()) return;
    // Outline objects are left out by name; otherwise an outline would be measured and drawn as
    // part of the piece.
    for (eng::SpriteRenderer* renderer : gameObject()->getComponentsInChildren<eng::SpriteRenderer>(true))
        if (renderer->gameObject()->name() != kBorderName) sprs.emplace_back(renderer);
}

// Finds the world rectangle round the sprites, passing over renderers that are gone or have no
// sprite. When none is left it returns false and leaves `out` untouched.
bool CreateTexture::SpriteUnion(eng::Rect& out) const {
    bool any = false;
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    for (const auto& handle : sprs) {
        const eng::SpriteRenderer* renderer = handle.get();
        if (!renderer || !renderer->sprite()) continue;
        const eng::Bounds b = renderer->bounds();
        // The first usable sprite seeds the limits. Starting from the zeros would stretch the area
        // to the origin: a sprite from x 3 to 5 would give 0 to 5.
        if (!any) {
            minX = b.min().x, minY = b.min().y, maxX = b.max().x, maxY = b.max().y;
            any = true;
            continue;
        }
        minX = std::min(minX, b.min().x);
        minY = std::min(minY, b.min().y);
        maxX = std::max(maxX, b.max().x);
        maxY = std::max(maxY, b.max().y);
    }
    if (any) out = eng::Rect::minMaxRect(minX, minY, maxX, maxY);
    return any;
}

std::shared_ptr<eng::Texture> CreateTexture::DrawBorderTexture(const eng::Rect& area) const {
    // The margin is added on both sides to leave room for the line outside the silhouette. If
    // there were 100 pixels per unit and a margin of 10, a width of 2.5 would give 270 pixels.
    const int w = static_cast<int>(area.width * kPixelsPerUnit) + 2 * kMarginPixels;
    const int h = static_cast<int>(area.height * kPixelsPerUnit) + 2 * kMarginPixels;
    auto texture = eng::Texture::create(std::max(w, 1), std::max(h, 1), eng::Color::clear);

    // Silhouette: each sprite's picture at its place inside the union.
    auto combine = eng::Material::create("LM/CombineTexture");
    combine->setFloat("_Mw", static_cast<float>(texture->width()));
    combine->setFloat("_Mh", static_cast<float>(texture->height()));
    for (const auto& handle : sprs) {
        const eng::SpriteRenderer* renderer = handle.get();
        if (!renderer || !renderer->sprite()) continue;
        const eng::Sprite& sprite = *renderer->sprite();
        const std::shared_ptr<eng::Texture>& picture = sprite.texture();
        if (!picture) continue;
        const eng::Bounds b = renderer->bounds();
        const eng::Rect r = sprite.rect();
        combine->setTexture("_SecTex", picture);
        // The sprite's lower left corner in texture pixels, cut to a whole pixel. A sprite at the
        // area's minimum lands exactly on the margin.
        combine->setFloat(
            "_Tx",
            static_cast<float>(static_cast<int>((b.min().x - area.xMin()) * kPixelsPerUnit) + kMarginPixels));
        combine->setFloat(
            "_Ty",
            static_cast<float>(static_cast<int>((b.min().y - area.yMin()) * kPixelsPerUnit) + kMarginPixels));
        // The sprite's own rectangle within its picture; the picture's full size goes along below,
        // since the picture may be larger than the sprite.
        combine->setFloat("_Sx", r.x);
        combine->setFloat("_Sy", r.y);
        combine->setFloat("_Sw", r.width);
        combine->setFloat("_Sh", r.height);
        combine->setFloat("_STw", static_cast<float>(picture->width()));
        combine->setFloat("_STh", static_cast<float>(picture->height()));
        // Source and target are the same texture, so each pass works on what the earlier sprites
        // left there.
        eng::Graphics::blit(texture.get(), *texture, combine.get());
    }

    // The silhouette becomes a line round it.
    auto outline = eng::Material::create("Sprites/SpriteOutline");
    outline->setFloat("_MaxLineWidth", static_cast<float>(kLinePixels));
    // The line is drawn into a second texture, so the silhouette stays unchanged while it is read;
    // the result then replaces it.
    eng::Texture line(texture->width(), texture->height(), eng::Color::clear);
    eng::Graphics::blit(texture.get(), line, outline.get());
    texture->setImage(line.image());
    texture->apply();
    return texture;
}

eng::GameObject* CreateTexture::BuildTemplate() {
    Furniture* piece = furniture.get();
    eng::Rect area;
    // Leaves before anything is created or stored, so a later call can try again.
    if (!piece || !SpriteUnion(area)) return nullptr;
    FurnitureGlobal* global = FurnitureGlobal::Instance();
    auto texture = DrawBorderTexture(area);
    const float scale = piece->transform()->lossyScale().x;
    // The area was measured in world units, but the outline hangs under the piece and is scaled
    // with it. Raising the pixels per unit by the same factor cancels that: at scale 2 the sprite
    // is half as large locally and the parent doubles it. A mirrored piece uses the absolute
    // value, and a scale of 0 counts as 1.
    const float pixelsPerUnit = kPixelsPerUnit * (scale != 0 ? std::fabs(scale) : 1.0f);
    auto sprite = eng::Sprite::create(
        texture, eng::Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())),
        eng::Vector2(0.5f, 0.5f), pixelsPerUnit);

    eng::GameObject* outline = eng::createObject(kBorderName, piece->transform());
    const eng::Vector2 centre = area.center();
    // The sprite's pivot is its middle, so the centre of the area is where it belongs. This is set
    // in world space; local z is then zeroed to put the outline at the piece's own depth.
    outline->transform()->setPosition({centre.x, centre.y, 0});
    eng::Vector3 local = outline->transform()->localPosition();
    local.z = 0;
    outline->transform()->setLocalPosition(local);
    auto* renderer = outline->addComponent<eng::SpriteRenderer>();
    renderer->setSprite(sprite);
    renderer->setSortingOrder(kBorderSortingOrder);
    renderer->setMaterial(global->outLintMat[OutLineMatType::white]);
    lineWidth = 8;
    step = -1;

    // Kept on the editing state, keeping its offset from the piece, for every piece of the type.
    outline->transform()->setParent(global->transform(), false);
    outline->setActive(false);
    // Also replaces an entry whose object has been destroyed.
    global->furnitureBorder[piece->furnitureType] = outline;
    return outline;
}

void CreateTexture::CreateBorder() {
    Furniture* piece = furniture.get();
    if (!piece) {
        eng::Log::error("CreateTexture '" + gameObject()->name() + "': not on a furniture piece; no outline");
        return;
    }
    FurnitureGlobal* global = FurnitureGlobal::Instance();
    // Stays null both when the type has no entry and when the entry's object is gone; either way
    // the template is built again.
    eng::GameObject* kept = nullptr;
    if (auto it = global->furnitureBorder.find(piece->furnitureType); it != global->furnitureBorder.end())
        kept = it->second.get();
    if (!kept) kept = BuildTemplate();
    if (!kept) {
        eng::Log::error("CreateTexture '" + gameObject()->name() + "': no sprite to outline");
        return;
    }
    eng::GameObject* copy = copyBorder(*kept, piece->transform());
    // No copy is made when the template carries no sprite renderer.
    if (!copy) return;
    auto* renderer = copy->getComponent<eng::SpriteRenderer>();
    piece->border = renderer;
    // Takes the texture only while `tmp` refers to no live one, so a texture it already refers to
    // is not replaced.
    if (tmp.expired() && renderer->sprite()) tmp = renderer->sprite()->texture();
    copy->setActive(true);
}

}  // namespace tt
