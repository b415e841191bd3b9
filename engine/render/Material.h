#pragma once
// A drawing effect chosen by name ("Sprites/Default", the water mask, the pulsing border, ...)
// with its named float, colour and texture properties. Unknown effect names log a line and fall
// back to the default sprite effect. Materials are shared: changing one changes every renderer
// that uses it (property blocks change one renderer).
#include <memory>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/render/MaterialProperties.h"

namespace eng {

class Effect;

class Material : public Asset {
public:
    explicit Material(const std::string& effectName = "Sprites/Default");
    Material(const Material& other);  // a copy with its own properties
    Material& operator=(const Material&) = delete;

    static std::shared_ptr<Material> create(const std::string& effectName);
    // The shared plain sprite material.
    static std::shared_ptr<Material> defaultMaterial();

    // The effect actually used (the default one when the name was unknown).
    const Effect& effect() const { return *effect_; }
    const std::string& effectName() const;
    // The name asked for, even when it was unknown.
    const std::string& requestedName() const { return requested_; }

    MaterialProperties& properties() { return properties_; }
    const MaterialProperties& properties() const { return properties_; }
    void setFloat(const std::string& name, float value) { properties_.setFloat(name, value); }
    void setInt(const std::string& name, int value) { properties_.setInt(name, value); }
    void setColor(const std::string& name, const Color& value) { properties_.setColor(name, value); }
    void setTexture(const std::string& name, std::shared_ptr<Texture> value) {
        properties_.setTexture(name, std::move(value));
    }
    float getFloat(const std::string& name) const { return properties_.getFloat(name); }
    Color getColor(const std::string& name) const { return properties_.getColor(name); }
    std::shared_ptr<Texture> getTexture(const std::string& name) const {
        return properties_.getTexture(name);
    }
    bool hasProperty(const std::string& name) const {
        return properties_.hasFloat(name) || properties_.hasColor(name) || properties_.hasTexture(name);
    }
    // The main tint ("_Color"), white by default.
    Color color() const { return properties_.getColor("_Color", Color::white); }
    void setColor(const Color& c) { properties_.setColor("_Color", c); }
    std::shared_ptr<Texture> mainTexture() const { return properties_.getTexture("_MainTex"); }
    void setMainTexture(std::shared_ptr<Texture> t) { properties_.setTexture("_MainTex", std::move(t)); }

private:
    std::string requested_;
    const Effect* effect_ = nullptr;
    MaterialProperties properties_;
};

}  // namespace eng
