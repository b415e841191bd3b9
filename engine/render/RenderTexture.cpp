/*
 * Provides textures for cameras to draw into, and a loader that makes them from a small JSON
 * description. create() and getTemporary() both allocate a new texture, which starts out filled
 * with Color::clear.
 */
#include "engine/render/RenderTexture.h"

namespace eng {

RenderTexture::RenderTexture(int width, int height) : Texture(width, height, Color::clear) {}

std::shared_ptr<RenderTexture> RenderTexture::create(int width, int height) {
    return std::make_shared<RenderTexture>(width, height);
}

std::shared_ptr<RenderTexture> RenderTexture::getTemporary(int width, int height) {
    return create(width, height);
}

// Overwrites the image's bytes four at a time, then calls apply() once after the last pixel. A 2
// by 1 image has 8 bytes, so i takes the values 0 and 4.
void RenderTexture::clear(const Color& colour) {
    const Color32 c = colour.toColor32();
    Image& img = image();
    for (std::size_t i = 0; i + 3 < img.pixels.size(); i += 4) {
        img.pixels[i] = c.r;
        img.pixels[i + 1] = c.g;
        img.pixels[i + 2] = c.b;
        img.pixels[i + 3] = c.a;
    }
    apply();
}

}  // namespace eng

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/services/JsonReader.h"

namespace eng {
namespace {

// ".rendertexture.json": { "width": 512, "height": 256 }; each load path is one shared target.
std::shared_ptr<Asset> loadRenderTexture(const std::filesystem::path& file, const std::string&) {
    nlohmann::json j;
    JsonReader::parseFile(file, j, "render texture '" + file.string() + "'");
    // value() throws on anything but an object, so other JSON becomes size 0 and is refused by the
    // range check below.
    const int w = j.is_object() ? j.value("width", 0) : 0;
    const int h = j.is_object() ? j.value("height", 0) : 0;
    if (w <= 0 || h <= 0 || w > 8192 || h > 8192) {
        Log::error("render texture: '" + file.string() + "' needs a width and height in 1..8192");
        return nullptr;
    }
    return RenderTexture::create(w, h);
}

// The constant exists only for its initialiser, which registers the loader during static
// initialisation.
const bool renderTextureLoader = [] {
    Resources::registerLoader(typeid(RenderTexture), {".rendertexture.json"}, loadRenderTexture);
    return true;
}();

}  // namespace
}  // namespace eng
