/*
 * Implements what all renderers share: joining and leaving the live lists, the sorting layer, the
 * material with its overrides, and visibility callbacks. A derived render() can ask
 * materialPasses() for what to draw, while the render system reports each frame's result through
 * setVisibleFromRender().
 */
#include "engine/render/Renderer.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/RenderContext.h"
#include "engine/render/SortingLayers.h"

namespace eng {

// Leaves through the list it is registered in, not through the current engine. The derived part is
// already destroyed here, so remove() must not call bounds() or render().
Renderer::~Renderer() {
    if (liveSlot_.lists) liveSlot_.lists->remove(*this);
}

void Renderer::liveChanged(bool live) {
    if (RenderLists* lists = RenderLists::current()) {
        if (live)
            lists->add(*this);
        else
            lists->remove(*this);
    }
}

void Renderer::setSortingLayerID(int id) {
    // An id outside the known layers falls back to 0: with three layers, 3 and -1 both become 0.
    sortingLayer_ = (id >= 0 && id < SortingLayers::count()) ? id : 0;
}

std::string Renderer::sortingLayerName() const {
    return SortingLayers::nameOf(sortingLayer_);
}

void Renderer::setSortingLayerName(const std::string& name) {
    int id = SortingLayers::find(name);
    if (id < 0) {
        // add() would also return an existing id; looking first is what limits the log line to new
        // names.
        id = SortingLayers::add(name);
        Log::info("render: sorting layer '" + name + "' added at the end of the layer order");
    }
    sortingLayer_ = id;
}

std::shared_ptr<Material> Renderer::material() const {
    return material_ ? material_ : Material::defaultMaterial();
}

void Renderer::getPropertyBlock(MaterialPropertyBlock& out) const {
    if (block_)
        out = *block_;
    else
        out.clear();
}

void Renderer::setPropertyBlock(const MaterialPropertyBlock& block) {
    if (block.empty())
        block_.reset();
    else
        block_ = block;
}

std::vector<DrawPass>& Renderer::materialPasses(RenderContext& context, const Texture& texture,
                                                const Color& tint) const {
    std::vector<DrawPass>& out = context.passes();
    const Material& m = material_ ? *material_ : *Material::defaultMaterial();
    const Effect& effect = m.effect();
    // The default effect needs no inputs, so the property block is not consulted: one plain pass,
    // or none when the tint's alpha is zero.
    if (&effect == &Effect::defaultEffect()) {
        if (tint.a > 0.0f) out.push_back({&texture, tint, {}});
        return out;
    }
    effect.drawPasses(EffectInputs(m.properties(), propertyBlock(), context.time()), texture, tint,
                      context.effects(), out);
    return out;
}

void Renderer::onDisable() {
    // A disabled renderer leaves the live lists that finishVisibility() walks, so it reports
    // itself invisible here.
    setVisibleFromRender(false);
}

void Renderer::setVisibleFromRender(bool visible) {
    if (visible == visible_) return;
    // Stored before the callbacks, so they read the new state and a nested call with the same
    // value returns at once.
    visible_ = visible;
    GameObject* object = gameObject();
    if (!object) return;
    // The callbacks may destroy or add components; walk a handle snapshot.
    std::vector<Handle<Behaviour>> behaviours;
    for (Behaviour* b : object->getComponents<Behaviour>()) behaviours.emplace_back(b);
    for (auto& h : behaviours)
        if (Behaviour* b = h.get()) {
            if (visible)
                b->onBecameVisible();
            else
                b->onBecameInvisible();
        }
}

}  // namespace eng
