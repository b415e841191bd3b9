/*
 * Holds a picture in memory and gives access to it by pixel, by sampled position and as PNG. Image
 * rows are stored from the top while the pixel methods count y from the bottom, so each access
 * flips the row. setImage and resize replace the whole picture and raise version_; setPixel32
 * writes in place and leaves it alone. A loader registered at start-up lets Resources make
 * textures from .png files.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/render/Png.h"

namespace eng {

std::uint64_t Texture::Uid::next() {
    // Shared by every engine of the process, so that no two textures ever share an upload.
    static std::atomic<std::uint64_t> counter{0};
    // Counting up before returning makes 1 the first id, and the atomic gives concurrent callers
    // different numbers.
    return ++counter;
}

Texture::Texture(int width, int height, Color fill)
    : pixels_(Image::filled(width, height, fill.toColor32())) {}

Texture::Texture(Image image) {
    setImage(std::move(image));
}

std::shared_ptr<Texture> Texture::fromImage(Image image) {
    return std::make_shared<Texture>(std::move(image));
}

std::shared_ptr<Texture> Texture::create(int width, int height, Color fill) {
    return std::make_shared<Texture>(width, height, fill);
}

void Texture::setImage(Image image) {
    // An invalid image becomes an empty one, so pixels_ never takes over its contents. The version
    // rises in that case too.
    if (!image.valid()) image = Image{};
    pixels_ = std::move(image);
    ++version_;
}

Color32 Texture::getPixel32(int x, int y) const {
    // In a picture 4 high, y = 0 reads stored row 3 and y = 3 reads row 0.
    return pixels_.at(x, pixels_.height - 1 - y);
}
Color Texture::getPixel(int x, int y) const {
    return Color::fromColor32(getPixel32(x, y));
}
void Texture::setPixel32(int x, int y, Color32 c) {
    pixels_.set(x, pixels_.height - 1 - y, c);
}
void Texture::setPixel(int x, int y, const Color& c) {
    setPixel32(x, y, c.toColor32());
}

namespace {

// n must be positive, for the remainder as well as for the clamp; getPixelBilinear returns early
// on an empty picture. The remainder of a negative index is negative in C++, so with n = 4 index
// -1 becomes 3. Modes other than Repeat hold the edge pixel.
int wrapIndex(int i, int n, WrapMode mode) {
    if (mode == WrapMode::Repeat) {
        i %= n;
        return i < 0 ? i + n : i;
    }
    return std::clamp(i, 0, n - 1);
}

}  // namespace

Color Texture::getPixelBilinear(float u, float v) const {
    const int w = pixels_.width;
    const int h = pixels_.height;
    if (w <= 0 || h <= 0) return Color::clear;
    // Pixel centres lie at half positions, hence the shift by 0.5. At width 4, u = 0.5 gives fx =
    // 1.5, an even mix of pixels 1 and 2; point filtering takes the pixel that contains the
    // position, here 2.
    const float fx = u * static_cast<float>(w) - 0.5f;
    const float fy = v * static_cast<float>(h) - 0.5f;
    if (filter_ == FilterMode::Point) {
        const int x = wrapIndex(static_cast<int>(std::floor(u * static_cast<float>(w))), w, wrap_);
        const int y = wrapIndex(static_cast<int>(std::floor(v * static_cast<float>(h))), h, wrap_);
        return getPixel(x, y);
    }
    const int x0 = static_cast<int>(std::floor(fx));
    const int y0 = static_cast<int>(std::floor(fy));
    const float tx = fx - static_cast<float>(x0);
    const float ty = fy - static_cast<float>(y0);
    const int xa = wrapIndex(x0, w, wrap_), xb = wrapIndex(x0 + 1, w, wrap_);
    const int ya = wrapIndex(y0, h, wrap_), yb = wrapIndex(y0 + 1, h, wrap_);
    // Reads bytes straight from the image, with the same row flip as getPixel32, and keeps them in
    // 0 to 255 until the final division.
    auto px = [&](int x, int y) {
        const std::uint8_t* p = pixels_.data(x, h - 1 - y);
        return Vector4(p[0], p[1], p[2], p[3]);
    };
    // Colour is weighted by alpha so transparent neighbours do not darken edges.
    const Vector4 c00 = px(xa, ya), c10 = px(xb, ya), c01 = px(xa, yb), c11 = px(xb, yb);
    const float w00 = (1 - tx) * (1 - ty), w10 = tx * (1 - ty), w01 = (1 - tx) * ty, w11 = tx * ty;
    const float a = c00.w * w00 + c10.w * w10 + c01.w * w01 + c11.w * w11;
    // Also guards the division by a below.
    if (a <= 0.0f) return Color::clear;
    // Halfway between opaque red and transparent black, a is 127.5 and red is 255 * 127.5 / 127.5
    // = 255, so the result is full red at half alpha.
    const Vector3 rgb = (Vector3(c00) * (c00.w * w00) + Vector3(c10) * (c10.w * w10) +
                         Vector3(c01) * (c01.w * w01) + Vector3(c11) * (c11.w * w11)) /
                        a;
    return Color(rgb.x / 255.0f, rgb.y / 255.0f, rgb.z / 255.0f, a / 255.0f);
}

// Starts over with the fill colour; the old pixels are neither scaled nor kept.
void Texture::resize(int width, int height, Color fill) {
    pixels_ = Image::filled(width, height, fill.toColor32());
    ++version_;
}

void Texture::readPixels(const Texture& source, const Rect& rect, int destX, int destY) {
    const int sx0 = static_cast<int>(std::floor(rect.xMin()));
    const int sy0 = static_cast<int>(std::floor(rect.yMin()));
    const int w = static_cast<int>(std::lround(rect.width));
    const int h = static_cast<int>(std::lround(rect.height));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int sx = sx0 + x, sy = sy0 + y;
            // Positions outside the source are skipped, not cleared, so the target keeps its
            // pixels there. A rect from x = -2 with width 5 writes only the columns destX + 2 to
            // destX + 4.
            if (sx < 0 || sy < 0 || sx >= source.width() || sy >= source.height()) continue;
            setPixel32(destX + x, destY + y, source.getPixel32(sx, sy));
        }
}

// The picture is replaced only after decoding succeeds; on false the old pixels and version
// remain.
bool Texture::loadImage(std::string_view bytes) {
    auto image = Png::decode(bytes);
    if (!image) return false;
    setImage(std::move(*image));
    return true;
}

std::string Texture::encodeToPNG() const {
    return Png::encode(pixels_);
}

namespace {

// The constant exists for its initialiser, which registers the loader during static
// initialisation. A file that cannot be read is logged and yields a null asset.
const bool textureLoader = [] {
    Resources::registerLoader(typeid(Texture), {".png"},
                              [](const std::filesystem::path& file, const std::string&) {
                                  auto image = Png::load(file);
                                  if (!image) {
                                      // Built by appending: g++ 12 warns falsely (-Wrestrict) on literal +
                                      // string here.
                                      std::string message = "texture: '";
                                      message += file.string();
                                      message += "' is not a readable picture";
                                      Log::error(message);
                                      return std::shared_ptr<Asset>();
                                  }
                                  return std::shared_ptr<Asset>(Texture::fromImage(std::move(*image)));
                              });
    return true;
}();

}  // namespace

}  // namespace eng
