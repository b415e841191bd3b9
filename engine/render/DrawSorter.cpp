/*
 * Culls the live renderers for one camera and flattens them into draw order. sort() files each
 * visible renderer in its group's list, or the top list, and files the group as an item in its
 * parent's list; flatten() then sorts each list and expands group items where they stand. A group
 * of order 5 thus draws wholly before an outside renderer of order 6 on the same layer, even if a
 * member has order 100.
 */
#include "engine/render/DrawSorter.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingGroup.h"

namespace eng {
namespace {

template <class ItemT>
bool drawsBefore(const ItemT& a, const ItemT& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    if (a.depth != b.depth) return a.depth > b.depth;  // further first
    return a.sequence < b.sequence;
}

}  // namespace

// The result is the sorter's own buffer, valid until the next call.
const std::vector<Renderer*>& DrawSorter::sort(RenderLists& lists, const Camera& camera) {
    const Matrix4 view = camera.worldToCameraMatrix();
    auto depthOf = [&](const Vector3& world) { return (view * Vector4(world, 1.0f)).z; };
    const auto& entries = lists.renderers();
    const auto& groups = lists.groups();
    if (inGroup_.size() < groups.size()) inGroup_.resize(groups.size());
    if (placed_.size() < groups.size()) placed_.resize(groups.size(), 0);
    for (std::size_t i = 0; i < groups.size(); ++i) inGroup_[i].clear();
    top_.clear();
    // A new stamp voids the marks of earlier calls without clearing placed_; fresh entries hold 0,
    // which no stamp equals.
    ++stamp_;

    std::uint32_t sequence = 0;
    for (const RenderLists::RendererEntry& e : entries) {
        ++sequence;
        Renderer* r = e.renderer;
        if (!camera.seesLayer(r->gameObject()->layer())) continue;
        const Bounds b = r->bounds();
        if (!camera.canSee(b, view)) continue;
        const Item item{r->sortingLayerID(),  r->sortingOrder(), depthOf(b.center), sequence, r,
                        RenderLists::kNoGroup};
        (e.group == RenderLists::kNoGroup ? top_ : inGroup_[e.group]).push_back(item);
        // The renderer's groups take their place, each in its enclosing group, at the first
        // renderer of theirs that the camera sees.
        for (std::uint32_t g = e.group; g != RenderLists::kNoGroup; g = groups[g].parent) {
            // A group already placed had its enclosing groups placed in the same walk, so the rest
            // of the chain can be skipped.
            if (placed_[g] == stamp_) break;
            placed_[g] = stamp_;
            const SortingGroup* group = groups[g].group;
            const Item gi{group->sortingLayerID(),
                          group->sortingOrder(),
                          depthOf(group->transform()->position()),
                          sequence,
                          nullptr,
                          g};
            const std::uint32_t parent = groups[g].parent;
            (parent == RenderLists::kNoGroup ? top_ : inGroup_[parent]).push_back(gi);
        }
    }
    out_.clear();
    flatten(top_);
    return out_;
}

void DrawSorter::flatten(std::vector<Item>& items) {
    std::stable_sort(items.begin(), items.end(), drawsBefore<Item>);
    for (const Item& it : items) {
        if (it.renderer)
            out_.push_back(it.renderer);
        else
            flatten(inGroup_[it.group]);
    }
}

}  // namespace eng
