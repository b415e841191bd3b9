// The tween kinds that write to rendering objects: sprite renderer tints and material properties.
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/ValueTween.h"

namespace eng {
namespace {

// Material tweens hold the material weakly: a material nobody uses any more ends its tween.
template <class T, class Get, class Set>
Tween materialTween(const std::shared_ptr<Material>& material, Get get, Set set, T to, float duration) {
    if (!material) return {};
    // The lambdas below are stored in the core, so a shared pointer captured there would keep the
    // material alive for as long as the tween.
    std::weak_ptr<Material> weak = material;
    // The getter has to return some T even after the material is gone, so the value at creation is
    // kept for that case.
    auto fallback = get(*material);
    auto core = std::make_shared<ValueTween<T>>(
        [weak, get, fallback] {
            auto m = weak.lock();
            return m ? get(*m) : fallback;
        },
        [weak, set](const T& v) {
            // The lock holds the material for the length of the write; once it has expired the
            // write is skipped.
            if (auto m = weak.lock()) set(*m, v);
        },
        to, duration);
    // Ties the tween's life to the material. This stands in for the owner look-up, which works
    // only for game objects and their components.
    core->bindLiveness([weak] { return !weak.expired(); });
    // No target or owner is bound, so these tweens are addressed by id or handle.
    return Tweens::get().add(core, nullptr, nullptr);
}

}  // namespace

Tween Tweens::color(SpriteRenderer* r, Color to, float duration) {
    if (!r) return {};
    // Passing the renderer as target lets add() find its game object, so the tween dies with it.
    return Tweens::to([r] { return r->color(); }, [r](Color c) { r->setColor(c); }, to, duration, r);
}

Tween Tweens::fade(SpriteRenderer* r, float toAlpha, float duration) {
    if (!r) return {};
    return Tweens::fade([r] { return r->color(); }, [r](Color c) { r->setColor(c); }, toAlpha, duration, r);
}

Tween Tweens::color(const std::shared_ptr<Material>& material, const std::string& property, Color to,
                    float duration) {
    // The property name is copied into both lambdas, because the caller's string may be gone when
    // they run.
    return materialTween<Color>(
        material, [property](const Material& m) { return m.getColor(property); },
        [property](Material& m, const Color& c) { m.setColor(property, c); }, to, duration);
}

Tween Tweens::fade(const std::shared_ptr<Material>& material, const std::string& property, float toAlpha,
                   float duration) {
    return materialTween<float>(
        material, [property](const Material& m) { return m.getColor(property).a; },
        [property](Material& m, const float& a) {
            // The colour is read again before each write, so a change to red, green or blue made
            // during the fade is kept.
            Color c = m.getColor(property);
            c.a = a;
            m.setColor(property, c);
        },
        toAlpha, duration);
}

Tween Tweens::floatProperty(const std::shared_ptr<Material>& material, const std::string& property, float to,
                            float duration) {
    // A float property needs no read before the write, since the tweened value is the whole
    // property.
    return materialTween<float>(
        material, [property](const Material& m) { return m.getFloat(property); },
        [property](Material& m, const float& v) { m.setFloat(property, v); }, to, duration);
}

}  // namespace eng
