#pragma once
// The engine's live renderers, cameras and sorting groups: each registers itself when it becomes
// enabled on an active object and leaves when it is disabled or destroyed, so that drawing and
// camera look-ups never walk the scenes. From these sets it keeps a snapshot in hierarchy order
// (scenes in load order, parent before children, siblings and components in their order), with
// each renderer's innermost enabled sorting group; the snapshot is rebuilt only after the live
// sets changed or objects moved in the hierarchy.
#include <cstdint>
#include <vector>

#include "engine/core/Engine.h"

namespace eng {

class Camera;
class Component;
class ParticleSystem;
class Renderer;
class SortingGroup;

// Where a live component sits in its list; the list clears it when it goes first.
struct LiveSlot {
    class RenderLists* lists = nullptr;
    std::size_t index = 0;
};

class RenderLists final : public EngineService {
public:
    static constexpr std::uint32_t kNoGroup = 0xffffffffu;

    struct RendererEntry {
        Renderer* renderer;
        std::uint32_t group;  // index into groups(), innermost enabled group, or kNoGroup
    };
    struct GroupEntry {
        SortingGroup* group;
        std::uint32_t parent;  // the enclosing enabled group, or kNoGroup
    };

    explicit RenderLists(Engine& engine);
    ~RenderLists() override;

    // The lists of the current engine, made on first use; nullptr when no engine runs.
    static RenderLists* current();

    void add(Renderer& renderer);
    void remove(Renderer& renderer);
    void add(Camera& camera);
    void remove(Camera& camera);
    void add(SortingGroup& group);
    void remove(SortingGroup& group);

    std::size_t liveRenderers() const { return renderers_.size(); }
    // Live renderers of shown objects in hierarchy order, and the groups they sort in.
    const std::vector<RendererEntry>& renderers();
    const std::vector<GroupEntry>& groups();
    // The particle systems among them, in the same order.
    const std::vector<ParticleSystem*>& particleSystems();
    // Live cameras of shown objects in hierarchy order (not sorted by depth).
    const std::vector<Camera*>& cameras();

private:
    template <class T>
    void put(std::vector<T*>& list, T& item);
    template <class T>
    bool take(std::vector<T*>& list, T& item);
    void refreshRenderers();
    void refreshCameras();

    Engine& engine_;
    std::vector<Renderer*> renderers_;  // unordered; each renderer knows its slot
    std::vector<Camera*> cameras_;
    std::vector<SortingGroup*> groups_;
    std::uint64_t changes_ = 1;  // bumped when the live renderers or groups change
    std::uint64_t cameraChanges_ = 1;

    std::vector<RendererEntry> orderedRenderers_;
    std::vector<GroupEntry> orderedGroups_;
    std::vector<ParticleSystem*> orderedParticles_;
    std::uint64_t builtChanges_ = 0;
    std::uint64_t builtHierarchy_ = 0;
    std::vector<Camera*> orderedCameras_;
    std::uint64_t builtCameraChanges_ = 0;
    std::uint64_t builtCameraHierarchy_ = 0;
};

}  // namespace eng
