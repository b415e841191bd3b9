/*
 * Turns a parsed description into a picture or a sprite. Both entry points let SpriteArt read and
 * check the JSON first. draw() then makes the picture at once, while build() also reads the
 * placement values and chooses between drawing now and handing the sprite a callback. That
 * callback owns the parsed art and a key, and goes through the cache so that equal pictures share
 * a texture.
 */
#include "engine/render/SpriteDescriptor.h"

#include "engine/core/Engine.h"
#include "engine/render/SpriteDescriptorCache.h"

namespace eng {
namespace {

using Json = nlohmann::json;

// What the pixels depend on: everything but where the sprite is held and how it is sliced.
std::string pictureKey(const Json& d) {
    // nlohmann::json keeps object keys sorted, so two files listing the same keys in a different
    // order give the same text. The values are compared as written: 4 and 4.0 dump differently and
    // do not share.
    Json picture = d;
    for (const char* key : {"pivot", "pixelsPerUnit", "border"}) picture.erase(key);
    return picture.dump();
}

// A missing pivot or border leaves what the caller put there, so the caller's starting values are
// the defaults. On failure some outputs may already be changed.
bool readPlacement(const Json& d, Vector2& pivot, Vector4& border, float& ppu, std::string& error) {
    if (auto it = d.find("pivot"); it != d.end()) {
        if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number()) {
            error = "'pivot' must be [x, y] within the picture (0..1)";
            return false;
        }
        pivot = Vector2((*it)[0].get<float>(), (*it)[1].get<float>());
    }
    if (auto it = d.find("border"); it != d.end()) {
        if (!it->is_array() || it->size() != 4) {
            error = "'border' must be [left, bottom, right, top] in pixels";
            return false;
        }
        for (int i = 0; i < 4; ++i) {
            const Json& v = (*it)[static_cast<std::size_t>(i)];
            if (!v.is_number()) {
                error = "'border' must be [left, bottom, right, top] in pixels";
                return false;
            }
            border[i] = v.get<float>();
        }
    }
    ppu = d.value("pixelsPerUnit", 100.0f);
    // Written as a negation so that NaN is refused along with zero and negative values.
    if (!(ppu > 0.0f)) {
        error = "'pixelsPerUnit' must be above 0";
        return false;
    }
    return true;
}

}  // namespace

std::optional<Image> SpriteDescriptor::draw(const Json& d, std::string& error, bool drawLabel,
                                            const SpriteArt::Resolver& resolve) {
    auto art = SpriteArt::read(d, resolve, error);
    if (!art) return std::nullopt;
    return art->draw(drawLabel);
}

std::shared_ptr<Sprite> SpriteDescriptor::build(const Json& d, std::string& error,
                                                const SpriteArt::Resolver& resolve) {
    auto art = SpriteArt::read(d, resolve, error);
    if (!art) return nullptr;
    Vector2 pivot(0.5f, 0.5f);
    Vector4 border(0.0f);
    float ppu = 100.0f;
    // Read before the choice below, so a bad placement fails at load in the deferred case too.
    if (!readPlacement(d, pivot, border, ppu, error)) return nullptr;
    const Vector2 size(static_cast<float>(art->width()), static_cast<float>(art->height()));

    SpriteDescriptorCache* cache = Engine::exists() ? &SpriteDescriptorCache::get() : nullptr;
    if (!cache || !cache->enabled()) {
        auto texture = Texture::fromImage(art->draw());
        return Sprite::create(std::move(texture), Rect(0, 0, size.x, size.y), pivot, ppu, border);
    }
    // The callback outlives this call, so it shares ownership of the art and takes a key made now
    // instead of a reference to d.
    auto shared = std::make_shared<const SpriteArt>(std::move(*art));
    return Sprite::createDeferred(size, pivot, ppu, border, [shared, key = pictureKey(d)] {
        // Drawn on first show; an engine gone by then draws it unshared.
        if (!Engine::exists()) return Texture::fromImage(shared->draw());
        // Capturing by reference works here because texture() runs the drawing function, if at
        // all, before it returns.
        return SpriteDescriptorCache::get().texture(key, [&] { return shared->draw(); });
    });
}

}  // namespace eng
