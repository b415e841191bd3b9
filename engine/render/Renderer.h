#pragma once
// Base of everything a camera draws (sprites, text meshes, lines, particles): the sorting layer
// and order, the material with per-renderer overrides, world bounds and whether any camera saw it
// in the last frame. Renderers whose visibility changes tell the behaviours on their object
// (onBecameVisible / onBecameInvisible).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/FieldTable.h"
#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/render/Effect.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialProperties.h"
#include "engine/render/RenderLists.h"

namespace eng {

class RenderContext;

class Renderer : public Component {
public:
    ~Renderer() override;

    int sortingLayerID() const { return sortingLayer_; }
    void setSortingLayerID(int id);
    std::string sortingLayerName() const;
    // An unknown name is added as a new layer at the end, with a log line.
    void setSortingLayerName(const std::string& name);
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order) { sortingOrder_ = order; }

    // The material drawn with; the shared default sprite material when none was set.
    std::shared_ptr<Material> material() const;
    void setMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }
    std::shared_ptr<Material> sharedMaterial() const { return material(); }
    void setSharedMaterial(std::shared_ptr<Material> material) { setMaterial(std::move(material)); }
    bool hasPropertyBlock() const { return block_.has_value(); }
    void getPropertyBlock(MaterialPropertyBlock& out) const;
    // An empty block removes the overrides.
    void setPropertyBlock(const MaterialPropertyBlock& block);

    // World-space box of what is drawn; an empty box at the position when nothing is.
    virtual Bounds bounds() const = 0;
    // True when some camera drew it in the last rendered frame.
    bool isVisible() const { return visible_; }

    // Draws into the context's target. Called by the render system, after sorting.
    virtual void render(RenderContext& context) = 0;

    void onDisable() override;

    // Render system: the visibility result of a frame; sends the callbacks when it changed.
    void setVisibleFromRender(bool visible);

protected:
    const MaterialPropertyBlock* propertyBlock() const { return block_ ? &*block_ : nullptr; }
    // The passes that draw `texture` tinted `tint` through this renderer's material and property
    // block, in the context's scratch list; empty when nothing would show.
    std::vector<DrawPass>& materialPasses(RenderContext& context, const Texture& texture,
                                          const Color& tint) const;

    // Serialised fields shared by every renderer type, for the derived types' reflect().
    template <class T>
    static void reflectRenderer(FieldTable<T>& t) {
        t.template property<std::string>(
             "sortingLayerName", [](const T& r) { return r.sortingLayerName(); },
             [](T& r, std::string name) { r.setSortingLayerName(name); })
            .field("sortingOrder", &Renderer::sortingOrder_)
            .field("material", &Renderer::material_);
    }

    std::shared_ptr<Material> material_;
    int sortingLayer_ = 0;
    int sortingOrder_ = 0;

private:
    friend class RenderLists;
    friend class RenderSystem;
    void liveChanged(bool live) override;

    std::optional<MaterialPropertyBlock> block_;
    bool visible_ = false;
    LiveSlot liveSlot_;
    std::uint64_t seenFrame_ = 0;  // the last rendered frame in which a camera drew it
};

}  // namespace eng
