/*
 * Keeps the live renderers, cameras and sorting groups in unordered lists and hands them out
 * sorted in hierarchy order. Adding or removing an item moves a change counter; each getter
 * compares that counter and the engine's hierarchy version with the values of its last build, and
 * sorts again only when one differs. Renderers, groups and particle systems share a counter and
 * are rebuilt in one pass, because renderer entries refer to groups by index. Cameras have their
 * own counter and rebuild. Getters return references to member vectors, which a later rebuild
 * refills.
 */
#include "engine/render/RenderLists.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingGroup.h"

namespace eng {
namespace {

// Keys that sort components in hierarchy order: the scene's place among the loaded scenes, then
// the place of each object from the root down (plus one), then 0 and the component's place on its
// object, so an object's own components come before its children's.
class HierarchyKeys {
public:
    explicit HierarchyKeys(const std::vector<Scene*>& scenes) : scenes_(scenes) {}

    // False for components of hidden objects, which are never drawn nor found.
    bool keyOf(const Component& component, std::vector<std::uint32_t>& key) {
        key.clear();
        chain_.clear();
        const GameObject* self = component.gameObject();
        if (!self) return false;
        for (const GameObject* o = self; o; o = o->parent()) chain_.push_back(o);
        // The chain holds at least the object itself, so there is a last element. Hiding is asked
        // of the root alone.
        const GameObject* root = chain_.back();
        if (root->hidden()) return false;
        key.push_back(sceneIndex(root->scene()));
        // The third component on the second child of a scene's first root, in scene 0, gets {0, 1,
        // 2, 0, 2}. A component on that child's own first child starts {0, 1, 2, 1, ...} and so
        // sorts after it: the plus one keeps 0 free to mark the object's own components.
        for (auto it = chain_.rbegin(); it != chain_.rend(); ++it) key.push_back(siblingIndex(**it) + 1);
        key.push_back(0);
        const auto& components = self->components();
        std::uint32_t place = 0;
        while (place < components.size() && components[place].get() != &component) ++place;
        key.push_back(place);
        return true;
    }

private:
    std::uint32_t sceneIndex(const Scene* scene) const {
        for (std::size_t i = 0; i < scenes_.size(); ++i)
            if (scenes_[i] == scene) return static_cast<std::uint32_t>(i);
        // A scene that is not in the list sorts after all the listed ones.
        return static_cast<std::uint32_t>(scenes_.size());
    }

    // Each parent's children are numbered once, at the first question about any of them.
    std::uint32_t siblingIndex(const GameObject& object) {
        // The numbers are kept for the life of this object, so it must not be used across a
        // hierarchy change; each refresh makes a new one.
        if (auto it = index_.find(&object); it != index_.end()) return it->second;
        if (const GameObject* parent = object.parent()) {
            const auto& children = parent->children();
            for (std::size_t i = 0; i < children.size(); ++i)
                index_[children[i].get()] = static_cast<std::uint32_t>(i);
        } else if (const Scene* scene = object.scene()) {
            const std::vector<GameObject*> roots = scene->roots();
            for (std::size_t i = 0; i < roots.size(); ++i) index_[roots[i]] = static_cast<std::uint32_t>(i);
        }
        auto it = index_.find(&object);
        // One below the largest value, because keyOf adds one: the result sorts last instead of
        // wrapping to 0, the mark of an object's own components.
        return it == index_.end() ? 0xfffffffeu : it->second;
    }

    // Held by reference, so the caller's vector must outlive this object.
    const std::vector<Scene*>& scenes_;
    std::unordered_map<const GameObject*, std::uint32_t> index_;
    std::vector<const GameObject*> chain_;
};

template <class T>
struct Keyed {
    std::vector<std::uint32_t> key;
    T* item;
};

template <class T>
void sortByKey(std::vector<Keyed<T>>& keyed) {
    // Vectors compare element by element, so the first differing level of the hierarchy decides.
    std::sort(keyed.begin(), keyed.end(), [](const Keyed<T>& a, const Keyed<T>& b) { return a.key < b.key; });
}

}  // namespace

// The item remembers its list and position, which lets take remove it without a search. An item
// whose slot is already in use is left alone, so adding twice makes no duplicate.
template <class T>
void RenderLists::put(std::vector<T*>& list, T& item) {
    LiveSlot& slot = item.liveSlot_;
    if (slot.lists) return;
    slot.lists = this;
    slot.index = list.size();
    list.push_back(&item);
}

// Removes in constant time by moving the last item into the gap: taking index 1 of four puts item
// 3 at 1 and updates its slot. This breaks the list's order, which is harmless because the
// refreshes sort by key. Returns false, changing nothing, when the item is not at its recorded
// place here.
template <class T>
bool RenderLists::take(std::vector<T*>& list, T& item) {
    LiveSlot& slot = item.liveSlot_;
    if (slot.lists != this || slot.index >= list.size() || list[slot.index] != &item) return false;
    T* last = list.back();
    list[slot.index] = last;
    last->liveSlot_.index = slot.index;
    list.pop_back();
    // Cleared so that put accepts the item again.
    slot.lists = nullptr;
    return true;
}

RenderLists::RenderLists(Engine& engine) : engine_(engine) {}

// Items still listed forget this object, so none keeps a pointer to it once it is gone.
RenderLists::~RenderLists() {
    for (Renderer* r : renderers_) r->liveSlot_.lists = nullptr;
    for (Camera* c : cameras_) c->liveSlot_.lists = nullptr;
    for (SortingGroup* g : groups_) g->liveSlot_.lists = nullptr;
}

// Null when there is no engine, so callers must check.
RenderLists* RenderLists::current() {
    return Engine::exists() ? &Engine::current().service<RenderLists>() : nullptr;
}

void RenderLists::add(Renderer& r) {
    put(renderers_, r);
    ++changes_;
}
// Only a real removal counts as a change; removing an unlisted item causes no rebuild.
void RenderLists::remove(Renderer& r) {
    if (take(renderers_, r)) ++changes_;
}
void RenderLists::add(Camera& c) {
    put(cameras_, c);
    ++cameraChanges_;
}
void RenderLists::remove(Camera& c) {
    if (take(cameras_, c)) ++cameraChanges_;
}
void RenderLists::add(SortingGroup& g) {
    put(groups_, g);
    ++changes_;
}
void RenderLists::remove(SortingGroup& g) {
    if (take(groups_, g)) ++changes_;
}

const std::vector<RenderLists::RendererEntry>& RenderLists::renderers() {
    if (builtChanges_ != changes_ || builtHierarchy_ != engine_.hierarchyVersion()) refreshRenderers();
    return orderedRenderers_;
}

const std::vector<RenderLists::GroupEntry>& RenderLists::groups() {
    if (builtChanges_ != changes_ || builtHierarchy_ != engine_.hierarchyVersion()) refreshRenderers();
    return orderedGroups_;
}

const std::vector<ParticleSystem*>& RenderLists::particleSystems() {
    if (builtChanges_ != changes_ || builtHierarchy_ != engine_.hierarchyVersion()) refreshRenderers();
    return orderedParticles_;
}

const std::vector<Camera*>& RenderLists::cameras() {
    if (builtCameraChanges_ != cameraChanges_ || builtCameraHierarchy_ != engine_.hierarchyVersion())
        refreshCameras();
    return orderedCameras_;
}

void RenderLists::refreshRenderers() {
    builtChanges_ = changes_;
    builtHierarchy_ = engine_.hierarchyVersion();
    const std::vector<Scene*> scenes = engine_.scenes().loadedScenes();
    HierarchyKeys keys(scenes);

    std::vector<Keyed<Renderer>> keyed;
    keyed.reserve(renderers_.size());
    for (Renderer* r : renderers_) {
        Keyed<Renderer> k{{}, r};
        if (keys.keyOf(*r, k.key)) keyed.push_back(std::move(k));
    }
    sortByKey(keyed);

    // The group on each object that has one (the first in component order), and each group's
    // enclosing group.
    std::unordered_map<const GameObject*, SortingGroup*> groupOn;
    {
        std::vector<Keyed<SortingGroup>> sortedGroups;
        for (SortingGroup* g : groups_) {
            Keyed<SortingGroup> k{{}, g};
            if (keys.keyOf(*g, k.key)) sortedGroups.push_back(std::move(k));
        }
        sortByKey(sortedGroups);
        // emplace keeps the first entry for an object and ignores later ones, so the sort above
        // decides which group wins.
        for (const auto& k : sortedGroups) groupOn.emplace(k.item->gameObject(), k.item);
    }
    std::unordered_map<const SortingGroup*, std::uint32_t> groupIndex;
    orderedGroups_.clear();
    // The search includes the starting object itself, then climbs to the root.
    auto innermostFrom = [&](const GameObject* start) -> SortingGroup* {
        for (const GameObject* o = start; o; o = o->parent())
            if (auto it = groupOn.find(o); it != groupOn.end()) return it->second;
        return nullptr;
    };
    // Groups are numbered as renderers reach them; a group's enclosing groups get theirs first.
    auto indexOf = [&](auto& self, SortingGroup* g) -> std::uint32_t {
        if (!g) return kNoGroup;
        if (auto it = groupIndex.find(g); it != groupIndex.end()) return it->second;
        // Starting at the parent object keeps a group from finding itself. The recursion runs
        // before the size is read, so an enclosing group's index is below its own: for B inside A,
        // reached first through B, A gets 0 and B gets 1 with parent 0.
        const std::uint32_t parent = self(self, innermostFrom(g->gameObject()->parent()));
        const auto index = static_cast<std::uint32_t>(orderedGroups_.size());
        orderedGroups_.push_back({g, parent});
        groupIndex.emplace(g, index);
        return index;
    };

    orderedRenderers_.clear();
    orderedRenderers_.reserve(keyed.size());
    orderedParticles_.clear();
    for (const auto& k : keyed) {
        // With no groups at all, the climb through the parents is skipped for every renderer.
        SortingGroup* g = groupOn.empty() ? nullptr : innermostFrom(k.item->gameObject());
        orderedRenderers_.push_back({k.item, indexOf(indexOf, g)});
        // Particle systems are picked out of the sorted renderers and so need no sort of their
        // own.
        if (auto* p = dynamic_cast<ParticleSystem*>(k.item)) orderedParticles_.push_back(p);
    }
}

// Same stamping, keying and sorting as for renderers, without the groups; cameras under a hidden
// root drop out here too.
void RenderLists::refreshCameras() {
    builtCameraChanges_ = cameraChanges_;
    builtCameraHierarchy_ = engine_.hierarchyVersion();
    const std::vector<Scene*> scenes = engine_.scenes().loadedScenes();
    HierarchyKeys keys(scenes);
    std::vector<Keyed<Camera>> keyed;
    for (Camera* c : cameras_) {
        Keyed<Camera> k{{}, c};
        if (keys.keyOf(*c, k.key)) keyed.push_back(std::move(k));
    }
    sortByKey(keyed);
    orderedCameras_.clear();
    for (const auto& k : keyed) orderedCameras_.push_back(k.item);
}

}  // namespace eng
