/*
 * Draws textured triangles through an SDL renderer, either its own over a memory surface or a
 * borrowed one, and caches SDL textures for the engine's pictures. A draw finds or refreshes its
 * texture by uid and version, then queue gathers triangles until the texture or blend mode changes
 * and flush sends them. Switching target or clip, filling and reading pixels flush first, so that
 * waiting triangles land under the state they were queued for. Drawing into a render texture runs
 * from beginTexture to endTexture, which reads the result back. endFrame counts frames and drops
 * textures that have gone unused.
 */
#include "engine/render/RenderDevice.h"

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/LinearScaler.h"
#include "engine/render/RenderTexture.h"

namespace eng {
namespace {

constexpr Uint32 kFormat = SDL_PIXELFORMAT_ARGB8888;
// Filter value of an upload whose texture could not be made; -1 means not set yet, 0 nearest and 1
// linear.
constexpr int kFailed = -2;
constexpr int kMaxSide = 8192;

// Straight RGBA bytes to ARGB8888 words, premultiplied for render targets. Returns whether every
// pixel is opaque.
bool toArgb(const Image& image, bool premultiply, std::vector<std::uint8_t>& out) {
    const std::size_t n = static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height);
    out.resize(n * 4);
    const std::uint8_t* s = image.pixels.data();
    std::uint8_t* d = out.data();
    std::uint32_t allAlpha = 255;
    for (std::size_t i = 0; i < n; ++i, s += 4, d += 4) {
        std::uint32_t r = s[0], g = s[1], b = s[2];
        const std::uint32_t a = s[3];
        // The combined bits stay at 255 only when every alpha is 255.
        allAlpha &= a;
        if (premultiply && a != 255) {
            // Adding 127 rounds to the nearest value: 200 at alpha 128 becomes 25727 / 255 = 100.
            r = (r * a + 127) / 255;
            g = (g * a + 127) / 255;
            b = (b * a + 127) / 255;
        }
        const std::uint32_t word = (a << 24) | (r << 16) | (g << 8) | b;
        // The packed format is defined on the 32-bit word, so copying the word whole gives the
        // right byte order on each platform.
        std::memcpy(d, &word, 4);
    }
    return allAlpha == 255;
}

}  // namespace

std::unique_ptr<RenderDevice> RenderDevice::software(int width, int height) {
    // SDL's software blitters index pixels with int offsets; beyond this size they overrun.
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
        Log::error("render: no " + std::to_string(width) + "x" + std::to_string(height) +
                   " picture for the software renderer (each side must be 1.." + std::to_string(kMaxSide) +
                   "); nothing is drawn");
        return nullptr;
    }
    std::unique_ptr<RenderDevice> device(new RenderDevice());
    device->surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kFormat);
    if (!device->surface_) {
        Log::error("render: no " + std::to_string(width) + "x" + std::to_string(height) +
                   " picture for the software renderer (" + SDL_GetError() + "); nothing is drawn");
        return nullptr;
    }
    // The renderer draws straight into surface_, so the surface has to outlive it.
    device->renderer_ = SDL_CreateSoftwareRenderer(device->surface_);
    if (!device->renderer_) {
        Log::error(std::string("render: the software renderer cannot be made (") + SDL_GetError() +
                   "); nothing is drawn");
        return nullptr;
    }
    device->ownsRenderer_ = true;
    device->setUp();
    return device;
}

// The caller keeps ownership, and the renderer must outlive the device, whose destructor still
// uses it to free textures.
std::unique_ptr<RenderDevice> RenderDevice::borrow(SDL_Renderer* renderer) {
    if (!renderer) return nullptr;
    std::unique_ptr<RenderDevice> device(new RenderDevice());
    device->renderer_ = renderer;
    device->setUp();
    return device;
}

void RenderDevice::setUp() {
    SDL_RendererInfo info{};
    // drawRect makes its own scaled copies only when this is set.
    software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    // Triangles without a texture take their blending from the renderer's draw mode, so it has to
    // stay at blend between calls.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    beginScreen();
}

RenderDevice::~RenderDevice() {
    // Textures go before their renderer; a borrowed renderer stays with its owner.
    for (auto& [uid, slot] : uploads_)
        if (slot.texture) SDL_DestroyTexture(slot.texture);
    for (auto& [uid, slot] : targets_)
        if (slot.texture) SDL_DestroyTexture(slot.texture);
    for (auto& [key, slot] : scaled_)
        if (slot.texture) SDL_DestroyTexture(slot.texture);
    for (auto& [key, window] : windows_)
        if (window.upload.texture) SDL_DestroyTexture(window.upload.texture);
    // A borrowed renderer is handed back pointing at its screen and not at one of this device's
    // textures.
    if (renderer_ && !ownsRenderer_) SDL_SetRenderTarget(renderer_, nullptr);
    if (renderer_ && ownsRenderer_) SDL_DestroyRenderer(renderer_);
    // Freed last, since the software renderer drew into it.
    if (surface_) SDL_FreeSurface(surface_);
}

std::string RenderDevice::name() const {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_, &info) == 0 && info.name) return info.name;
    return "unknown";
}

// An owned surface has a fixed size; a borrowed renderer is asked each time, because its window
// can change size.
int RenderDevice::screenWidth() const {
    if (surface_) return surface_->w;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int RenderDevice::screenHeight() const {
    if (surface_) return surface_->h;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

// Also the way back after a render texture could not be begun. The sizes are read after the target
// is reset, so that they are the screen's.
void RenderDevice::beginScreen() {
    flush();
    target_ = nullptr;
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    targetWidth_ = screenWidth();
    targetHeight_ = screenHeight();
}

// Keeps the SDL texture while the size stays the same and replaces only its pixels. The caller
// records the version; this method leaves it alone.
bool RenderDevice::upload(Upload& slot, const Image& pixels, int access, bool premultiply) {
    if (!slot.texture || slot.width != pixels.width || slot.height != pixels.height) {
        if (slot.texture) SDL_DestroyTexture(slot.texture);
        slot.texture = SDL_CreateTexture(renderer_, kFormat, access, pixels.width, pixels.height);
        slot.width = pixels.width;
        slot.height = pixels.height;
        // A new texture has no scale mode chosen yet; -1 makes sourceOf set one.
        slot.filter = -1;
        if (!slot.texture) {
            Log::error("render: a " + std::to_string(pixels.width) + "x" + std::to_string(pixels.height) +
                       " texture cannot be made (" + SDL_GetError() + "); it is not drawn");
            return false;
        }
        SDL_SetTextureBlendMode(slot.texture, SDL_BLENDMODE_BLEND);
        // Mirrors the mode held by SDL, so that queue and copyTurned change it only when it
        // differs.
        slot.blend = SDL_BLENDMODE_BLEND;
    }
    // scratch_ is shared by the conversions and is valid only until the next one; SDL copies the
    // pixels out of it at once.
    slot.opaque = toArgb(pixels, premultiply, scratch_);
    SDL_UpdateTexture(slot.texture, nullptr, scratch_.data(), pixels.width * 4);
    ++uploadCount_;
    return true;
}

// Returns the straight-colour texture to draw from, or nullptr when there is nothing to draw.
// Marking the slot as used on each call is what keeps endFrame from dropping it.
RenderDevice::Upload* RenderDevice::sourceOf(const Texture& texture) {
    const Image& pixels = texture.image();
    if (!pixels.valid()) return nullptr;
    Upload& slot = uploads_[texture.uid()];
    slot.lastUsed = frame_;
    if (!slot.texture && slot.filter == kFailed && slot.version == texture.version()) return nullptr;
    if (slot.version != texture.version() || !slot.texture || slot.width != pixels.width ||
        slot.height != pixels.height) {
        // Stored before the upload, so that a failure is remembered together with the version it
        // belongs to.
        slot.version = texture.version();
        if (!upload(slot, pixels, SDL_TEXTUREACCESS_STATIC, false)) {
            slot.filter = kFailed;  // logged once, and not tried again until the texture changes
            return nullptr;
        }
    }
    const int filter = texture.filterMode() == FilterMode::Point ? 0 : 1;
    if (slot.filter != filter) {
        SDL_SetTextureScaleMode(slot.texture, filter == 0 ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
        slot.filter = filter;
    }
    return &slot;
}

// Targets are kept apart from uploads_ because they hold premultiplied colour. The texture's
// present pixels are sent first, so new drawing goes on top of them.
RenderDevice::Upload* RenderDevice::targetOf(RenderTexture& texture) {
    const Image& pixels = texture.image();
    if (!pixels.valid()) return nullptr;
    Upload& slot = targets_[texture.uid()];
    slot.lastUsed = frame_;
    if (slot.version != texture.version() || !slot.texture || slot.width != pixels.width ||
        slot.height != pixels.height) {
        slot.version = texture.version();
        if (!upload(slot, pixels, SDL_TEXTUREACCESS_TARGET, true)) return nullptr;
    }
    return &slot;
}

bool RenderDevice::beginTexture(RenderTexture& target) {
    flush();
    Upload* slot = targetOf(target);
    if (!slot || SDL_SetRenderTarget(renderer_, slot->texture) != 0) {
        // After a failure the screen is the target again, so anything drawn before the caller
        // looks at the result lands there.
        beginScreen();
        return false;
    }
    target_ = &target;
    SDL_RenderSetClipRect(renderer_, nullptr);
    targetWidth_ = slot->width;
    targetHeight_ = slot->height;
    return true;
}

void RenderDevice::endTexture(RenderTexture& target) {
    // An end that does not match the open target changes nothing.
    if (target_ != &target) return;
    flush();
    // Must come before beginScreen, as it reads whatever target is current.
    Image pixels = readPixels();
    // Back to straight colour: what the texture's pixels and every reader of them expect.
    for (std::size_t i = 0; i + 3 < pixels.pixels.size(); i += 4) {
        std::uint8_t* p = &pixels.pixels[i];
        const unsigned a = p[3];
        // Opaque pixels are the same in both forms, and clear ones would divide by zero. Otherwise
        // a stored 100 at alpha 128 becomes (25500 + 64) / 128 = 199; the cap at 255 catches a
        // channel that rounding left above its alpha.
        if (a == 255 || a == 0) continue;
        for (int c = 0; c < 3; ++c)
            p[c] = static_cast<std::uint8_t>(std::min(255u, (p[c] * 255u + a / 2) / a));
    }
    // When reading back fails, the image is empty and the texture keeps its earlier picture.
    if (pixels.valid() && pixels.width == target.width() && pixels.height == target.height()) {
        target.image() = std::move(pixels);
        target.apply();
        // The target already holds this picture; do not send it back at the next draw.
        targets_[target.uid()].version = target.version();
    }
    beginScreen();
}

void RenderDevice::setClip(const SDL_Rect* rect) {
    // Waiting triangles belong to the old clip and must be drawn under it.
    flush();
    SDL_RenderSetClipRect(renderer_, rect);
}

void RenderDevice::fill(Color32 colour) {
    flush();
    SDL_Rect clip;
    SDL_RenderGetClipRect(renderer_, &clip);
    const bool clipped = SDL_RenderIsClipEnabled(renderer_);
    // The fill replaces what is there, alpha included, where blending would mix the two.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    if (target_) {
        // Targets hold premultiplied colour.
        colour.r = static_cast<std::uint8_t>((colour.r * colour.a + 127) / 255);
        colour.g = static_cast<std::uint8_t>((colour.g * colour.a + 127) / 255);
        colour.b = static_cast<std::uint8_t>((colour.b * colour.a + 127) / 255);
    }
    SDL_SetRenderDrawColor(renderer_, colour.r, colour.g, colour.b, colour.a);
    // SDL_RenderClear ignores the clip rect, so a clipped fill has to draw a rectangle.
    if (clipped)
        SDL_RenderFillRect(renderer_, &clip);
    else
        SDL_RenderClear(renderer_);
    // Put back for the untextured triangles that follow.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void RenderDevice::draw(const Texture* texture, const SDL_Vertex* vertices, int vertexCount,
                        const int* indices, int indexCount) {
    if (vertexCount <= 0 || indexCount <= 0) return;
    if (!texture) {
        queue(nullptr, vertices, vertexCount, indices, indexCount);
        return;
    }
    // A texture without a usable picture draws nothing, not a solid shape.
    if (Upload* slot = sourceOf(*texture)) queue(slot, vertices, vertexCount, indices, indexCount);
}

void RenderDevice::drawRect(const Texture* texture, const SDL_Vertex* corners) {
    static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
    // Only the software renderer with a filtered texture takes this way: the picture is scaled
    // once and the copy is reused while its size and source stay the same.
    if (texture && software_ && texture->filterMode() != FilterMode::Point) {
        SDL_Rect place{};
        bool mirrored = false;
        if (Upload* scaled = scaledCopy(*texture, corners, place, mirrored)) {
            // The copy is what shows of the rect at its drawn size: texture coordinates run over
            // all of it, mirrored where the quad's run backwards and the copy is not yet.
            SDL_Vertex v[4];
            std::copy(corners, corners + 4, v);
            const bool mirrorX = !mirrored && corners[1].tex_coord.x < corners[0].tex_coord.x;
            const bool mirrorY = !mirrored && corners[3].tex_coord.y < corners[0].tex_coord.y;
            for (int i = 0; i < 4; ++i) {
                const bool right = i == 1 || i == 2, bottom = i >= 2;
                // The copy's own place replaces the corners, since a window copy may cover only
                // part of the rect or reach past the target's edge.
                v[i].position.x = static_cast<float>(right ? place.x + place.w : place.x);
                v[i].position.y = static_cast<float>(bottom ? place.y + place.h : place.y);
                // Right corners get 1 and left ones 0, swapped when mirrored.
                v[i].tex_coord.x = (right != mirrorX) ? 1.0f : 0.0f;
                v[i].tex_coord.y = (bottom != mirrorY) ? 1.0f : 0.0f;
            }
            queue(scaled, v, 4, kQuad, 6);
            return;
        }
        // A width of -1 marks a rect wholly off the target. Without a copy and with the width
        // still 0, the texture itself is drawn below.
        if (place.w < 0) return;  // none of it is on the target
    }
    draw(texture, corners, 4, kQuad, 6);
}

RenderDevice::Upload* RenderDevice::scaledCopy(const Texture& texture, const SDL_Vertex* c, SDL_Rect& place,
                                               bool& mirrored) {
    // The casts lose nothing as long as the corners lie on whole pixels, which is how
    // RenderContext::emit sends them.
    const int dw = static_cast<int>(c[1].position.x - c[0].position.x);
    const int dh = static_cast<int>(c[3].position.y - c[0].position.y);
    const float tw = static_cast<float>(texture.width()), th = static_cast<float>(texture.height());
    const float fx0 = std::min(c[0].tex_coord.x, c[1].tex_coord.x) * tw;
    const float fx1 = std::max(c[0].tex_coord.x, c[1].tex_coord.x) * tw;
    const float fy0 = std::min(c[0].tex_coord.y, c[3].tex_coord.y) * th;
    const float fy1 = std::max(c[0].tex_coord.y, c[3].tex_coord.y) * th;
    const int sx = static_cast<int>(std::lround(fx0)), sy = static_cast<int>(std::lround(fy0));
    const int sw = static_cast<int>(std::lround(fx1)) - sx, sh = static_cast<int>(std::lround(fy1)) - sy;
    // Only whole-texel regions at another size.
    if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0 || (dw == sw && dh == sh)) return nullptr;
    // A region that cuts through texels cannot be copied by whole texels: half of a texture 33
    // wide ends at 16.5, which rounds to 17 and is 0.5 off, so it is refused.
    if (std::fabs(fx0 - static_cast<float>(sx)) > 1e-2f || std::fabs(fy0 - static_cast<float>(sy)) > 1e-2f ||
        std::fabs(fx1 - static_cast<float>(sx + sw)) > 1e-2f ||
        std::fabs(fy1 - static_cast<float>(sy + sh)) > 1e-2f)
        return nullptr;
    const Image& pixels = texture.image();
    if (!pixels.valid() || sx + sw > pixels.width || sy + sh > pixels.height) return nullptr;
    // The version is part of the key, so a changed picture gets a new copy and the old one ages
    // out in endFrame.
    const ScaledKey key{texture.uid(), texture.version(), sx, sy, sw, sh, dw, dh};
    // Copies of at most twice the target's area; larger rects (a room's backdrop drawn across
    // and far beyond the screen) are scaled only where they show.
    const long long area = static_cast<long long>(dw) * dh;
    const long long targetArea =
        static_cast<long long>(std::max(targetWidth_, 1)) * std::max(targetHeight_, 1);
    // On an 800x600 target the limit is 960000 pixels; a rect of 1600x1200 has 1920000 and goes to
    // windowCopy.
    if (area > 2 * targetArea) {
        // Window copies are mirrored while they are scaled, so drawRect must not mirror them
        // again.
        mirrored = true;
        return windowCopy(texture, key, c, place);
    }
    place = {static_cast<int>(c[0].position.x), static_cast<int>(c[0].position.y), dw, dh};
    auto it = scaled_.find(key);
    if (it == scaled_.end()) {
        // The region is cut out first, so that filtering at its edges does not pull in
        // neighbouring texels of a shared texture.
        Image region = Image::filled(sw, sh);
        for (int row = 0; row < sh; ++row)
            std::memcpy(region.data(0, row), pixels.data(sx, sy + row), static_cast<std::size_t>(sw) * 4);
        const bool opaque = toArgb(region, false, scratch_);
        // This surface borrows scratch_, which must not be refilled before the stretch is done.
        SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(scratch_.data(), sw, sh, 32, sw * 4, kFormat);
        SDL_Surface* to = SDL_CreateRGBSurfaceWithFormat(0, dw, dh, 32, kFormat);
        Upload copy;
        if (from && to && SDL_SoftStretchLinear(from, nullptr, to, nullptr) == 0) {
            copy.texture = SDL_CreateTexture(renderer_, kFormat, SDL_TEXTUREACCESS_STATIC, dw, dh);
            if (copy.texture) SDL_UpdateTexture(copy.texture, nullptr, to->pixels, to->pitch);
        }
        if (from) SDL_FreeSurface(from);
        if (to) SDL_FreeSurface(to);
        // A failure is not stored, so the next draw of this rect tries again.
        if (!copy.texture) return nullptr;  // SDL's own scaling draws it instead
        SDL_SetTextureBlendMode(copy.texture, SDL_BLENDMODE_BLEND);
        copy.width = dw;
        copy.height = dh;
        copy.opaque = opaque;
        copy.version = texture.version();
        it = scaled_.emplace(key, copy).first;
        ++scaledMade_;
    }
    it->second.lastUsed = frame_;
    return &it->second;
}

RenderDevice::Upload* RenderDevice::windowCopy(const Texture& texture, const ScaledKey& key,
                                               const SDL_Vertex* c, SDL_Rect& place) {
    const auto [uid, version, sx, sy, sw, sh, dw, dh] = key;
    const int x0 = static_cast<int>(c[0].position.x), y0 = static_cast<int>(c[0].position.y);
    // What the target shows of the rect, in the rect's own pixels: from (left, top) to before
    // (right, bottom).
    const int left = std::max(0, -x0), top = std::max(0, -y0);
    // A rect 3000 wide at x -500 on a target 800 wide shows its own pixels 500 to 1300.
    const int right = std::min(dw, targetWidth_ - x0), bottom = std::min(dh, targetHeight_ - y0);
    if (right <= left || bottom <= top) {
        // Tells drawRect to draw nothing, unlike a plain nullptr.
        place = {0, 0, -1, -1};
        return nullptr;
    }
    const bool mirrorX = c[1].tex_coord.x < c[0].tex_coord.x, mirrorY = c[3].tex_coord.y < c[0].tex_coord.y;
    // The direction is part of the key because the stored pixels are already mirrored. The lookup
    // adds an empty entry when there is none, which the failure path below has to remove.
    Window& window = windows_[WindowKey{key, mirrorX, mirrorY}];
    const SDL_Rect& a = window.area;
    const bool covered =
        window.upload.texture && a.x <= left && a.y <= top && a.x + a.w >= right && a.y + a.h >= bottom;
    if (!covered) {
        // A margin of a quarter of the target on each side, so that a slow pan reuses it.
        const int mx = targetWidth_ / 4, my = targetHeight_ / 4;
        // Pixels 500 to 1300 with a margin of 200 become 300 to 1500, held within the rect's own
        // size. Such a copy serves until the visible part leaves that range.
        const int ax = std::max(0, left - mx), ay = std::max(0, top - my);
        const SDL_Rect area{ax, ay, std::min(dw, right + mx) - ax, std::min(dh, bottom + my) - ay};
        const Image& pixels = texture.image();
        Image region = Image::filled(sw, sh);
        for (int row = 0; row < sh; ++row)
            std::memcpy(region.data(0, row), pixels.data(sx, sy + row), static_cast<std::size_t>(sw) * 4);
        const Image scaled = LinearScaler::window(region, dw, dh, area, mirrorX, mirrorY);
        if (!scaled.valid() || !upload(window.upload, scaled, SDL_TEXTUREACCESS_STATIC, false)) {
            // The entry holds a raw SDL texture, so it is destroyed before the entry goes; window
            // is not valid after the erase.
            if (window.upload.texture) SDL_DestroyTexture(window.upload.texture);
            windows_.erase(WindowKey{key, mirrorX, mirrorY});
            return nullptr;  // SDL's own scaling draws it instead
        }
        window.area = area;
        window.upload.version = version;
        ++scaledMade_;
    }
    window.upload.lastUsed = frame_;
    // In the example, the copy starting at the rect's pixel 300 lands at -500 + 300 = -200 on the
    // target.
    place = {x0 + window.area.x, y0 + window.area.y, window.area.w, window.area.h};
    return &window.upload;
}

void RenderDevice::queue(Upload* slot, const SDL_Vertex* vertices, int vertexCount, const int* indices,
                         int indexCount) {
    SDL_Texture* sdl = nullptr;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    if (slot) {
        sdl = slot->texture;
        // An opaque texture at full alpha covers what is below whatever the blending; copied
        // without it, SDL's software renderer scales it in one pass instead of three.
        bool solid = slot->opaque;
        // One corner that is not fully opaque is enough to need blending.
        for (int i = 0; i < vertexCount && solid; ++i) solid = vertices[i].color.a == 255;
        blend = solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
        // The blend mode belongs to the SDL texture, so triangles waiting on it must be sent
        // before the mode changes below.
        if (sdl != batchTexture_ || blend != batchBlend_) flush();
        if (slot->blend != blend) {
            SDL_SetTextureBlendMode(sdl, blend);
            slot->blend = blend;
        }
    } else if (batchTexture_) {
        // Solid shapes join other solid shapes, but cannot share a batch with textured ones.
        flush();
    }
    batchTexture_ = sdl;
    batchBlend_ = blend;
    const int base = static_cast<int>(batchVertices_.size());
    batchVertices_.insert(batchVertices_.end(), vertices, vertices + vertexCount);
    // Indices are moved past the vertices already waiting: with 4 in the batch, 0, 1, 2 become 4,
    // 5, 6.
    for (int i = 0; i < indexCount; ++i) batchIndices_.push_back(base + indices[i]);
}

void RenderDevice::flush() {
    if (batchIndices_.empty()) return;
    if (SDL_RenderGeometry(renderer_, batchTexture_, batchVertices_.data(),
                           static_cast<int>(batchVertices_.size()), batchIndices_.data(),
                           static_cast<int>(batchIndices_.size())) != 0 &&
        !failureLogged_) {
        // Said once: a failing call fails again in every frame.
        failureLogged_ = true;
        Log::error(std::string("render: SDL refused a draw (") + SDL_GetError() + ")");
    }
    ++drawCalls_;
    // Cleared after a refused draw too, so that it is not sent again with the next batch.
    batchVertices_.clear();
    batchIndices_.clear();
}

void RenderDevice::copyTurned(const Texture& texture, const SDL_Rect& source, const SDL_FRect& dest,
                              double degrees, SDL_RendererFlip flip, SDL_Color colour) {
    Upload* slot = sourceOf(texture);
    if (!slot) return;
    SDL_Texture* sdl = slot->texture;
    // Keeps the drawing order, as the copy below bypasses the batch, and lets waiting triangles on
    // this texture use their own blend mode.
    flush();
    // Turned, the copy's corners show what is below.
    if (slot->blend != SDL_BLENDMODE_BLEND) {
        SDL_SetTextureBlendMode(sdl, SDL_BLENDMODE_BLEND);
        slot->blend = SDL_BLENDMODE_BLEND;
    }
    // Tint and alpha are state of the texture, so they are set for this copy and put back to
    // neutral after it.
    SDL_SetTextureColorMod(sdl, colour.r, colour.g, colour.b);
    SDL_SetTextureAlphaMod(sdl, colour.a);
    // The null centre turns the copy about the middle of dest; positive degrees turn it clockwise.
    SDL_RenderCopyExF(renderer_, sdl, &source, &dest, degrees, nullptr, flip);
    SDL_SetTextureColorMod(sdl, 255, 255, 255);
    SDL_SetTextureAlphaMod(sdl, 255);
    ++drawCalls_;
}

// Rows come top first. From a render texture's target the colours are still premultiplied, and
// endTexture converts them. An empty image means that there was no target area or that reading
// failed.
Image RenderDevice::readPixels() {
    flush();
    if (targetWidth_ <= 0 || targetHeight_ <= 0) return {};
    Image image = Image::filled(targetWidth_, targetHeight_);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(),
                             targetWidth_ * 4) != 0) {
        Log::error(std::string("render: the picture cannot be read back (") + SDL_GetError() + ")");
        return {};
    }
    return image;
}

Color32 RenderDevice::readPixel(int x, int row) {
    flush();
    // Rows count from the top; a point outside the target gives a default colour and does not
    // reach SDL.
    if (x < 0 || row < 0 || x >= targetWidth_ || row >= targetHeight_) return {};
    std::uint8_t p[4] = {0, 0, 0, 0};
    const SDL_Rect one{x, row, 1, 1};
    SDL_RenderReadPixels(renderer_, &one, SDL_PIXELFORMAT_RGBA32, p, 4);
    return {p[0], p[1], p[2], p[3]};
}

void RenderDevice::present() {
    flush();
    SDL_RenderPresent(renderer_);
}

void RenderDevice::endFrame(std::uint64_t keepFrames) {
    flush();
    ++frame_;
    // Caches are swept on every 60th frame only, so an unused texture can outlive its limit by up
    // to 59 frames.
    if (frame_ % 60 != 0) return;
    for (auto* map : {&uploads_, &targets_})
        for (auto it = map->begin(); it != map->end();) {
            // lastUsed is never ahead of frame_, so the unsigned difference does not wrap. A slot
            // whose upload failed has no texture to destroy, and once erased it is tried afresh at
            // its next use.
            if (frame_ - it->second.lastUsed > keepFrames) {
                if (it->second.texture) SDL_DestroyTexture(it->second.texture);
                it = map->erase(it);
            } else {
                ++it;
            }
        }
    // Scaled copies go sooner: a sprite whose scale is tweened leaves one behind in every frame.
    for (auto it = scaled_.begin(); it != scaled_.end();) {
        // A copy last used in frame 10 is 50 frames old at frame 60 and goes; one used in frame 40
        // is 20 old and stays until the sweep at 120 at least. Entries here always hold a texture,
        // because failed copies are not stored.
        if (frame_ - it->second.lastUsed > 30) {
            SDL_DestroyTexture(it->second.texture);
            it = scaled_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = windows_.begin(); it != windows_.end();) {
        // Failed windows were erased when they failed, so a texture is present here too.
        if (frame_ - it->second.upload.lastUsed > 30) {
            SDL_DestroyTexture(it->second.upload.texture);
            it = windows_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace eng
