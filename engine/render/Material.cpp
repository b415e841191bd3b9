/*
 * Joins a drawing effect, looked up by name, to a set of property values, and loads such materials
 * from JSON files. The constructor settles the effect once and substitutes the default for an
 * unknown name, so effect_ is not null afterwards and the accessors can dereference it unchecked.
 * A static initialiser at the end registers the loader with Resources.
 */
#include "engine/render/Material.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/render/Effect.h"
#include "engine/services/JsonReader.h"

namespace eng {

Material::Material(const std::string& effectName) : requested_(effectName) {
    effect_ = Effect::find(effectName);
    if (!effect_) {
        Log::warning("material: unknown effect '" + effectName + "', drawing with the default sprite effect");
        effect_ = &Effect::defaultEffect();
    }
}

// The Asset base is built fresh instead of being copied. The property maps are copied, but their
// texture entries still point to the same Texture objects as the original's.
Material::Material(const Material& other)
    : Asset(), requested_(other.requested_), effect_(other.effect_), properties_(other.properties_) {}

std::shared_ptr<Material> Material::create(const std::string& effectName) {
    return std::make_shared<Material>(effectName);
}

std::shared_ptr<Material> Material::defaultMaterial() {
    static const std::shared_ptr<Material> material = std::make_shared<Material>("Sprites/Default");
    return material;
}

const std::string& Material::effectName() const {
    return effect_->name();
}

namespace {

// ".mat.json": { "effect": "LM/TweenBorder", "floats": {"_Thershold": 0.3},
//                "colors": {"_OutlineColor": "#FFFFFF"}, "textures": {"_MainTex": "Sprites/x"} }
std::shared_ptr<Asset> loadMaterial(const std::filesystem::path& file, const std::string&) {
    nlohmann::json j;
    // A file that can't be parsed or whose root is not an object fails the whole load with null.
    // Unusable entries inside the sections below are passed over, and the rest of the material
    // still loads.
    if (!JsonReader::parseFile(file, j, "material '" + file.string() + "'") || !j.is_object()) {
        Log::error("material: '" + file.string() + "' is not a JSON object");
        return nullptr;
    }
    auto material = std::make_shared<Material>(j.value("effect", std::string("Sprites/Default")));
    // Integers are accepted too: 1 and 1.0 store the same float.
    if (auto f = j.find("floats"); f != j.end() && f->is_object())
        for (auto it = f->begin(); it != f->end(); ++it)
            if (it->is_number()) material->setFloat(it.key(), it->get<float>());
    if (auto c = j.find("colors"); c != j.end() && c->is_object())
        for (auto it = c->begin(); it != c->end(); ++it) {
            Color colour = Color::white;
            if (it->is_string() && Color::tryParseHex(it->get<std::string>(), colour))
                material->setColor(it.key(), colour);
            else
                Log::warning("material: '" + file.string() + "': colour '" + it.key() +
                             "' is not #RRGGBB[AA]");
        }
    if (auto t = j.find("textures"); t != j.end() && t->is_object())
        for (auto it = t->begin(); it != t->end(); ++it)
            if (it->is_string()) {
                auto texture = Resources::load<Texture>(it->get<std::string>());
                if (!texture)
                    Log::warning("material: '" + file.string() + "': missing texture " + it->dump());
                // The name is stored even when loading failed, so hasProperty() then reports true
                // while getTexture() returns null.
                material->setTexture(it.key(), texture);
            }
    return material;
}

// The constant exists for the sake of its initialiser, which does the registering during static
// initialisation.
const bool materialLoader = [] {
    Resources::registerLoader(typeid(Material), {".mat.json"}, loadMaterial);
    return true;
}();

}  // namespace

}  // namespace eng
