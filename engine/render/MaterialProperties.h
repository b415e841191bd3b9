#pragma once
// Named float, colour and texture values, the inputs of a drawing effect. Materials hold one set;
// a renderer's property block holds overrides for that renderer only.
#include <map>
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/render/Texture.h"

namespace eng {

class MaterialProperties {
public:
    void setFloat(const std::string& name, float value) { floats_[name] = value; }
    void setInt(const std::string& name, int value) { floats_[name] = static_cast<float>(value); }
    void setColor(const std::string& name, const Color& value) { colors_[name] = value; }
    void setTexture(const std::string& name, std::shared_ptr<Texture> value) {
        textures_[name] = std::move(value);
    }

    bool hasFloat(const std::string& name) const { return floats_.count(name) != 0; }
    bool hasColor(const std::string& name) const { return colors_.count(name) != 0; }
    bool hasTexture(const std::string& name) const { return textures_.count(name) != 0; }
    float getFloat(const std::string& name, float fallback = 0.0f) const;
    Color getColor(const std::string& name, const Color& fallback = Color::white) const;
    std::shared_ptr<Texture> getTexture(const std::string& name) const;

    bool empty() const { return floats_.empty() && colors_.empty() && textures_.empty(); }
    // Appends every value (textures by identity and version), so equal keys mean equal inputs.
    void appendKey(std::string& out) const;
    void clear();

private:
    std::map<std::string, float> floats_;
    std::map<std::string, Color> colors_;
    std::map<std::string, std::shared_ptr<Texture>> textures_;
};

// Per-renderer overrides over the renderer's material.
class MaterialPropertyBlock : public MaterialProperties {};

}  // namespace eng
