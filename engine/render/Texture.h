#pragma once
// A picture the renderers sample: loaded from a PNG in a resource folder, drawn by a sprite
// descriptor, or made at run time and written pixel by pixel. Pixel coordinates for getPixel and
// setPixel have (0, 0) at the bottom-left, as sprite rects do; the Image underneath is stored
// top row first. Writes show once apply() is called.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/Image.h"

namespace eng {

class RenderTexture;

enum class FilterMode { Point, Bilinear };
enum class WrapMode { Clamp, Repeat };

class Texture : public Asset {
public:
    Texture() = default;
    Texture(int width, int height, Color fill = Color::clear);
    explicit Texture(Image image);
    ~Texture() override = default;

    static std::shared_ptr<Texture> fromImage(Image image);
    static std::shared_ptr<Texture> create(int width, int height, Color fill = Color::clear);

    int width() const { return pixels_.width; }
    int height() const { return pixels_.height; }

    // Outside the texture reads as transparent black; writes outside are ignored.
    Color getPixel(int x, int y) const;
    Color32 getPixel32(int x, int y) const;
    void setPixel(int x, int y, const Color& colour);
    void setPixel32(int x, int y, Color32 colour);
    // u, v in [0, 1] from the bottom-left, filtered and wrapped by the texture's modes.
    Color getPixelBilinear(float u, float v) const;

    // Makes the pixel writes visible to drawing (bumps the version renderers check).
    void apply() { ++version_; }
    unsigned version() const { return version_; }
    // A number no other texture of this process has had; the drawing back end keys its uploads
    // by it. A copy is a new texture with a number of its own.
    std::uint64_t uid() const { return uid_.value; }

    // Replaces size and content (the texture becomes width x height).
    void resize(int width, int height, Color fill = Color::clear);
    // Copies a rect of a render texture (pixels, bottom-left origin) into this texture with its
    // bottom-left corner at (destX, destY). Parts outside either picture are skipped.
    void readPixels(const Texture& source, const Rect& rect, int destX, int destY);
    // Replaces the content with a decoded PNG (or other SDL_image picture); false if unreadable.
    bool loadImage(std::string_view bytes);
    std::string encodeToPNG() const;

    FilterMode filterMode() const { return filter_; }
    void setFilterMode(FilterMode mode) { filter_ = mode; }
    WrapMode wrapMode() const { return wrap_; }
    void setWrapMode(WrapMode mode) { wrap_ = mode; }

    const Image& image() const { return pixels_; }
    Image& image() { return pixels_; }
    void setImage(Image image);

private:
    struct Uid {
        Uid() : value(next()) {}
        Uid(const Uid&) : value(next()) {}
        Uid& operator=(const Uid&) {
            value = next();
            return *this;
        }
        static std::uint64_t next();
        std::uint64_t value;
    };

    Uid uid_;
    Image pixels_;
    FilterMode filter_ = FilterMode::Bilinear;
    WrapMode wrap_ = WrapMode::Clamp;
    unsigned version_ = 0;
};

}  // namespace eng
