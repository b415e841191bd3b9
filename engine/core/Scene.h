#pragma once
// An engine scene: a named set of root objects loaded from a scene file (or made in code). Several
// can be loaded at once; new objects are created in the active one.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"

namespace eng {

class Behaviour;
class GameObject;

class Scene {
public:
    Scene(std::string name, int handle, bool kept = false);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    int handle() const { return handle_; }
    bool isKept() const { return kept_; }
    // Live scenes run the lifecycle; a scene being built is not live yet.
    bool isLive() const { return live_; }

    std::vector<GameObject*> roots() const;
    // Creates an active root object and runs its lifecycle.
    GameObject* createObject(std::string name);
    // Finds a root by name, or a slash path starting at a root. Includes inactive objects.
    GameObject* find(std::string_view path) const;

    // The shared host for frame tasks that must outlive their starter (made on first use).
    Behaviour& sharedTaskHost();

    // Ownership plumbing for the engine (no lifecycle calls).
    void addRoot(std::unique_ptr<GameObject> root);
    std::unique_ptr<GameObject> takeRoot(GameObject& root);
    int rootIndex(const GameObject& root) const;
    void setRootIndex(GameObject& root, int index);

private:
    friend class SceneManager;

    void goLive();
    void destroyAll();

    std::string name_;
    int handle_;
    bool kept_;
    bool live_ = false;
    std::vector<std::unique_ptr<GameObject>> roots_;
    Handle<Behaviour> taskHost_;
};

}  // namespace eng
