/*
 * Looks a picture up by its key and draws it when no live texture is left; the map holds weak
 * pointers, so an entry does not keep its texture alive.
 */
#include "engine/render/SpriteDescriptorCache.h"

namespace eng {

std::shared_ptr<Texture> SpriteDescriptorCache::texture(const std::string& key,
                                                        const std::function<Image()>& draw) {
    auto it = textures_.find(key);
    if (it != textures_.end())
        if (auto alive = it->second.lock()) {
            ++reused_;
            return alive;
        }
    auto made = Texture::fromImage(draw());
    ++drawn_;
    textures_[key] = made;
    return made;
}

}  // namespace eng
