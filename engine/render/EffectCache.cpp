/*
 * Bakes effect results into textures and keeps them per effect and source texture. bake() returns
 * a variant that matches the values and source version, or runs the pass into a stale or new one.
 * endFrame() advances the frame count by which both staleness and expiry are judged, so it has to
 * be called once per frame.
 */
#include "engine/render/EffectCache.h"

#include <algorithm>
#include <cmath>

namespace eng {

const Texture* EffectCache::bake(const std::string& effect, const std::string& values, const Texture& source,
                                 const std::function<Color(int, int)>& texel) {
    std::vector<Variant>& slot = slots_[effect + '#' + std::to_string(source.uid())];
    for (Variant& v : slot)
        if (v.sourceVersion == source.version() && v.values == values) {
            v.lastUsed = frame_;
            return v.visible ? v.texture.get() : nullptr;
        }
    // Reuse a variant that was not drawn in this frame or the last one; else make one.
    auto stale =
        std::find_if(slot.begin(), slot.end(), [&](const Variant& v) { return v.lastUsed + 1 < frame_; });
    // At frame 10 a variant last used in frame 8 is free (8 + 1 < 10) and one of frame 9 is not.
    // Growing the slot may move the variants but not their textures, so pointers returned earlier
    // hold.
    Variant& v = stale != slot.end() ? *stale : slot.emplace_back();
    v.values = values;
    v.sourceVersion = source.version();
    v.lastUsed = frame_;
    const int w = source.width(), h = source.height();
    if (!v.texture || v.texture->width() != w || v.texture->height() != h) v.texture = Texture::create(w, h);
    v.texture->setFilterMode(source.filterMode());
    v.texture->setWrapMode(source.wrapMode());
    bool visible = false;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Visibility is judged after conversion to 8 bits, so alpha that becomes 0 there
            // counts as transparent.
            const Color32 c = texel(x, y).toColor32();
            visible = visible || c.a > 0;
            v.texture->setPixel32(x, y, c);
        }
    v.texture->apply();
    v.visible = visible;
    ++passes_;
    return visible ? v.texture.get() : nullptr;
}

const Texture& EffectCache::dot() {
    if (!dot_) {
        // The disc's edge spreads over one texel, as a disc drawn at its own size would.
        constexpr int kSize = 64;
        constexpr float kRadius = kSize * 0.5f;
        dot_ = Texture::create(kSize, kSize);
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                const float dx = static_cast<float>(x) + 0.5f - kRadius;
                const float dy = static_cast<float>(y) + 0.5f - kRadius;
                // Alpha is 1 up to a distance of 31.5, 0.5 at 32 and 0 from 32.5.
                const float a = std::clamp(kRadius - std::sqrt(dx * dx + dy * dy) + 0.5f, 0.0f, 1.0f);
                dot_->setPixel(x, y, Color(1, 1, 1, a));
            }
        dot_->apply();
    }
    return *dot_;
}

void EffectCache::endFrame(std::uint64_t keepFrames) {
    ++frame_;
    // Sweeping every 60th frame lets variants outlive the limit a little: with 120 frames kept,
    // one last used in frame 10 survives the sweep at 120 and goes at 180.
    if (frame_ % 60 != 0) return;
    for (auto it = slots_.begin(); it != slots_.end();) {
        std::erase_if(it->second, [&](const Variant& v) { return v.lastUsed + keepFrames < frame_; });
        if (it->second.empty())
            it = slots_.erase(it);
        else
            ++it;
    }
}

std::size_t EffectCache::variants() const {
    std::size_t n = 0;
    for (const auto& [key, slot] : slots_) n += slot.size();
    return n;
}

}  // namespace eng
