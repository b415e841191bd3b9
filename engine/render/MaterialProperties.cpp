#include "engine/render/MaterialProperties.h"

namespace eng {

float MaterialProperties::getFloat(const std::string& name, float fallback) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? fallback : it->second;
}

Color MaterialProperties::getColor(const std::string& name, const Color& fallback) const {
    auto it = colors_.find(name);
    return it == colors_.end() ? fallback : it->second;
}

std::shared_ptr<Texture> MaterialProperties::getTexture(const std::string& name) const {
    auto it = textures_.find(name);
    return it == textures_.end() ? nullptr : it->second;
}

void MaterialProperties::clear() {
    floats_.clear();
    colors_.clear();
    textures_.clear();
}

}  // namespace eng
