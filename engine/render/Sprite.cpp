/*
 * Makes sprites from a finished texture or from a draw callback, and teaches the resource system
 * to load them from files. A static initialiser registers loadSprite, which builds descriptor
 * files through SpriteDescriptor and turns other files into a texture straight away. A deferred
 * sprite keeps its callback in draw_ until texture() first calls resolve(), which trades it for
 * the texture.
 */
#include "engine/render/Sprite.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/render/Png.h"
#include "engine/render/SpriteDescriptor.h"
#include "engine/services/JsonReader.h"
#include "engine/render/SpriteDescriptorFile.h"

namespace eng {

std::shared_ptr<Sprite> Sprite::create(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit, Vector4 border) {
    auto sprite = std::make_shared<Sprite>();
    sprite->texture_ = std::move(texture);
    sprite->rect_ = rect;
    sprite->pivot_ = pivot;
    // Zero, negative and NaN scales fall back to 100, because size() divides by this value.
    sprite->pixelsPerUnit_ = pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f;
    sprite->border_ = border;
    return sprite;
}

std::shared_ptr<Sprite> Sprite::createDeferred(Vector2 pixelSize, Vector2 pivot, float pixelsPerUnit,
                                               Vector4 border,
                                               std::function<std::shared_ptr<Texture>()> draw) {
    auto sprite = create(nullptr, Rect(0, 0, pixelSize.x, pixelSize.y), pivot, pixelsPerUnit, border);
    sprite->draw_ = std::move(draw);
    return sprite;
}

void Sprite::resolve() const {
    // The callback is taken out and draw_ cleared before the call, so it runs once and a texture()
    // call from inside it does not start it again. The explicit null matters: a moved-from
    // std::function may still test as set.
    auto draw = std::move(draw_);
    draw_ = nullptr;
    texture_ = draw();
}

Bounds Sprite::bounds() const {
    const Vector2 s = size();
    // A sprite of 100 by 50 pixels at 100 per unit with pivot (0, 0) gets its centre at (0.5,
    // 0.25).
    const Vector2 centre = (Vector2(0.5f) - pivot_) * s;
    return Bounds(Vector3(centre, 0.0f), Vector3(s, 0.0f));
}

namespace {

std::shared_ptr<Asset> loadSprite(const std::filesystem::path& file, const std::string&) {
    const std::string name = file.filename().string();
    // The suffix is 12 characters long, and a name made of nothing else is not taken as a
    // descriptor.
    if (name.size() > 12 && name.compare(name.size() - 12, 12, ".sprite.json") == 0) {
        nlohmann::json description;
        if (!JsonReader::parseFile(file, description, "sprite '" + file.string() + "'")) return nullptr;
        std::string error;
        // Other descriptors it uses come through the resource folders too.
        const SpriteArt::Resolver resolve = [](const std::string& path,
                                               std::string& why) -> const nlohmann::json* {
            auto used = Resources::load<SpriteDescriptorFile>(path);
            if (!used) why = "no sprite description '" + path + "'";
            return used ? &used->description() : nullptr;
        };
        auto sprite = SpriteDescriptor::build(description, error, resolve);
        if (!sprite) Log::error("sprite: '" + file.string() + "': " + error);
        return sprite;
    }
    auto image = Png::load(file);
    if (!image) {
        Log::error("sprite: '" + file.string() + "' is not a readable picture");
        return nullptr;
    }
    auto texture = Texture::fromImage(std::move(*image));
    const Rect rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
    return Sprite::create(std::move(texture), rect);
}

const bool spriteLoader = [] {
    Resources::registerLoader(typeid(Sprite), {".sprite.json", ".png"}, loadSprite);
    return true;
}();

}  // namespace

}  // namespace eng
