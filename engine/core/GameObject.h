#pragma once
// A scene object: a name, an own active flag, a layer and tag, a transform, ordered children and
// any number of components. Objects are owned by their parent (or by their engine scene when they
// are roots); code refers to them through handles.
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Transform.h"

namespace eng {

class Scene;
GameObject* createObject(std::string name, Transform* parent);

class GameObject final : public Object {
public:
    explicit GameObject(std::string name = "GameObject");
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }
    // Engine-internal helpers (the shared task host) are hidden from searches by name and type.
    bool hidden() const { return hidden_; }
    void setHidden(bool hidden) { hidden_ = hidden; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Runs creation/enable or disable on the affected subtree synchronously, inside this call.
    void setActive(bool active);

    Transform* transform() { return &transform_; }
    const Transform* transform() const { return &transform_; }
    Scene* scene() const { return scene_; }
    GameObject* parent() const { return parent_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    template <class T, class... Args>
    T* addComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        attachComponent(std::move(component));
        return raw;
    }
    // Takes a component made elsewhere (the component registry builds them by type name).
    Component* attachComponent(std::unique_ptr<Component> component);

    template <class T>
    T* getComponent() const {
        const std::type_info* key = &typeid(T);
        for (const auto& [k, found] : found_)
            if (k == key) return static_cast<T*>(found);
        T* hit = nullptr;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying_) {
                hit = t;
                break;
            }
        if (cacheLookups_) found_.emplace_back(key, const_cast<void*>(static_cast<const void*>(hit)));
        return hit;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying_) out.push_back(t);
        return out;
    }
    // Self first, then the nearest ancestor that has one.
    template <class T>
    T* getComponentInParent(bool includeInactive = false) const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (includeInactive || o->activeInHierarchy_)
                if (T* t = o->getComponent<T>()) return t;
        return nullptr;
    }
    // Self and descendants in hierarchy order (depth first, parent before children).
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        visit(includeInactive, [&](const GameObject& o) {
            if (!found) found = o.getComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        visit(includeInactive, [&](const GameObject& o) {
            for (T* t : o.getComponents<T>()) out.push_back(t);
            return true;
        });
        return out;
    }

    // Depth-first walk, parent before children; `fn` returns false to stop.
    template <class Fn>
    bool visit(bool includeInactive, Fn&& fn) const {
        if (!includeInactive && !activeInHierarchy_) return true;
        if (!fn(*this)) return false;
        for (const auto& child : children_)
            if (!child->visit(includeInactive, fn)) return false;
        return true;
    }

    // Slash path from the scene root ("Floor1/Room/Bed"), for logs and tests.
    std::string path() const;

private:
    friend class Transform;
    friend class Lifecycle;
    friend class Scene;
    friend class SceneManager;
    friend class Engine;
    friend class ObjectBuilder;
    friend GameObject* createObject(std::string name, Transform* parent);

    void setSceneRecursive(Scene* scene);
    bool parentChainActive() const;

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool hidden_ = false;
    bool destroying_ = false;
    Scene* scene_ = nullptr;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    // What getComponent<T> found (or that it found nothing), by type: a frame asks the same
    // objects for the same types many times, and an uncached lookup is a dynamic_cast on every
    // component. Forgotten whenever the component list or a component's destroying flag changes.
    mutable std::vector<std::pair<const std::type_info*, void*>> found_;
    bool cacheLookups_ = true;
    void forgetFoundComponents() { found_.clear(); }
};

}  // namespace eng
