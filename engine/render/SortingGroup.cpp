/*
 * Stores a group's sorting layer and order, and enters or leaves the current engine's live lists
 * as the component's live state changes. The sorting itself happens elsewhere, from those lists.
 */
#include "engine/render/SortingGroup.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/render/SortingLayers.h"

namespace eng {

void SortingGroup::setSortingLayerID(int id) {
    // Unknown ids select layer 0, whereas an unknown name given to setSortingLayerName() creates a
    // layer.
    sortingLayer_ = (id >= 0 && id < SortingLayers::count()) ? id : 0;
}

std::string SortingGroup::sortingLayerName() const {
    return SortingLayers::nameOf(sortingLayer_);
}

void SortingGroup::setSortingLayerName(const std::string& name) {
    int id = SortingLayers::find(name);
    if (id < 0) {
        id = SortingLayers::add(name);
        Log::info("render: sorting layer '" + name + "' added at the end of the layer order");
    }
    sortingLayer_ = id;
}

SortingGroup::~SortingGroup() {
    // The slot remembers which lists hold the group, so this works even when another engine, or
    // none, is current.
    if (liveSlot_.lists) liveSlot_.lists->remove(*this);
}

void SortingGroup::liveChanged(bool live) {
    if (RenderLists* lists = RenderLists::current()) {
        if (live)
            lists->add(*this);
        else
            lists->remove(*this);
    }
}

void SortingGroup::reflect(FieldTable<SortingGroup>& t) {
    // Layers are saved by name because ids depend on the order in which layers were added.
    t.property<std::string>(
         "sortingLayerName", [](const SortingGroup& g) { return g.sortingLayerName(); },
         [](SortingGroup& g, std::string name) { g.setSortingLayerName(name); })
        .field("sortingOrder", &SortingGroup::sortingOrder_);
}

namespace {
ComponentRegistration<SortingGroup> registration("SortingGroup");
}

}  // namespace eng
