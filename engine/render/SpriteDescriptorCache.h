#pragma once
// Draws each sprite descriptor once per size and reuses the picture. A sprite made from a
// descriptor is drawn the first time something shows it (a floor nobody has entered costs nothing
// at start-up), and descriptions that draw the same picture (the same layers at the same size,
// whatever their file, pivot or slicing) share one texture while any sprite holds it.
// Switched off, every descriptor is drawn as it loads and nothing is shared (the start-up
// benchmark measures both).
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"

namespace eng {

class SpriteDescriptorCache final : public EngineService {
public:
    explicit SpriteDescriptorCache(Engine&) {}

    static SpriteDescriptorCache& get() { return Engine::current().service<SpriteDescriptorCache>(); }

    void setEnabled(bool on) { enabled_ = on; }
    bool enabled() const { return enabled_; }

    // The texture of the picture that `key` names: the one already drawn while it is alive,
    // else drawn now by `draw`.
    std::shared_ptr<Texture> texture(const std::string& key, const std::function<Image()>& draw);

    // Pictures drawn, and requests answered with a picture drawn before.
    int drawn() const { return drawn_; }
    int reused() const { return reused_; }

private:
    bool enabled_ = true;
    std::map<std::string, std::weak_ptr<Texture>> textures_;
    int drawn_ = 0;
    int reused_ = 0;
};

}  // namespace eng
