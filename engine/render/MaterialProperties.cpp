/*
 * Stores effect inputs by name, answers lookups with a fallback for absent names, and writes the
 * whole set as a text key. The maps are sorted by name, so the order in which values were set does
 * not affect the key.
 */
#include "engine/render/MaterialProperties.h"

#include <cstdio>

namespace eng {

float MaterialProperties::getFloat(const std::string& name, float fallback) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? fallback : it->second;
}

Color MaterialProperties::getColor(const std::string& name, const Color& fallback) const {
    auto it = colors_.find(name);
    return it == colors_.end() ? fallback : it->second;
}

// Null stands for an absent name as well as for a stored null texture; hasTexture() tells the two
// apart.
std::shared_ptr<Texture> MaterialProperties::getTexture(const std::string& name) const {
    auto it = textures_.find(name);
    return it == textures_.end() ? nullptr : it->second;
}

// Adds to the end of `out` without clearing it, so a caller can build one key from several parts.
void MaterialProperties::appendKey(std::string& out) const {
    char buffer[64];
    for (const auto& [name, value] : floats_) {
        // Hexadecimal floats keep the exact value, where a rounded decimal could give two close
        // values the same key.
        std::snprintf(buffer, sizeof buffer, "=%a;", static_cast<double>(value));
        out += name;
        out += buffer;
    }
    for (const auto& [name, c] : colors_) {
        std::snprintf(buffer, sizeof buffer, "=%a,%a,%a,%a;", static_cast<double>(c.r),
                      static_cast<double>(c.g), static_cast<double>(c.b), static_cast<double>(c.a));
        out += name;
        out += buffer;
    }
    for (const auto& [name, t] : textures_) {
        std::snprintf(buffer, sizeof buffer, "=%llu.%u;",
                      t ? static_cast<unsigned long long>(t->uid()) : 0ull, t ? t->version() : 0u);
        out += name;
        out += buffer;
    }
}

void MaterialProperties::clear() {
    floats_.clear();
    colors_.clear();
    textures_.clear();
}

}  // namespace eng
