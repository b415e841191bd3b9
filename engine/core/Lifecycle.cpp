#include "engine/core/Lifecycle.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace eng {
void Lifecycle::refreshActivity(GameObject& root) {
    const bool parentActive = root.parentChainActive();
    const bool nowActive = parentActive && root.activeSelf_;
    if (nowActive == root.activeInHierarchy_) return;

    // Flip the flags for the whole affected subtree first, so callbacks see a consistent world.
    std::vector<Handle<GameObject>> changed;
    root.visit(true, [&](const GameObject& o) {
        auto& obj = const_cast<GameObject&>(o);
        const bool active = obj.parentChainActive() && obj.activeSelf_;
        if (active == obj.activeInHierarchy_) return true;
        obj.activeInHierarchy_ = active;
        changed.emplace_back(&obj);
        return true;
    });

    Engine& engine = Engine::current();
    if (nowActive) {
        for (auto& handle : changed) {
            GameObject* obj = handle.get();
            if (!obj || !obj->activeInHierarchy_) continue;
            std::vector<Handle<Component>> components;
            components.reserve(obj->components_.size());
            for (auto& c : obj->components_) components.emplace_back(c.get());
            for (auto& ch : components) {
                Component* c = ch.get();
                if (!c || c->destroying_ || !obj->activeInHierarchy_) continue;
                awakeAndEnable(*c);
            }
        }
    } else {
        for (auto& handle : changed) {
            GameObject* obj = handle.get();
            if (!obj || obj->activeInHierarchy_) continue;
            std::vector<Handle<Component>> components;
            for (auto& c : obj->components_) components.emplace_back(c.get());
            for (auto& ch : components) {
                Component* c = ch.get();
                if (!c) continue;
                if (auto* b = dynamic_cast<Behaviour*>(c)) engine.tasks().killHostedBy(*b);
                disableCallbacks(*c);
            }
        }
    }
}

void Lifecycle::awakeAndEnable(Component& c) {
    Handle<Component> self(&c);
    if (!c.awoken_) {
        c.awoken_ = true;
        if (auto* b = dynamic_cast<Behaviour*>(&c)) Engine::current().registerBehaviour(*b);
        c.awake();
        if (!self) return;
    }
    if (c.enabled_ && !c.enableCalled_ && c.gameObject_ && c.gameObject_->activeInHierarchy_) {
        c.enableCalled_ = true;
        if (auto* b = dynamic_cast<Behaviour*>(&c)) Engine::current().queueStart(*b);
        c.liveChanged(true);
        c.onEnable();
    }
}

void Lifecycle::disableCallbacks(Component& c) {
    if (!c.enableCalled_) return;
    c.enableCalled_ = false;
    c.liveChanged(false);
    c.onDisable();
}

void Lifecycle::enableComponent(Component& c) {
    if (!c.awoken_) return;  // creation happens with the object's activation
    awakeAndEnable(c);
}

void Lifecycle::disableComponent(Component& c) {
    disableCallbacks(c);
}

void Lifecycle::componentAdded(Component& c) {
    if (c.gameObject_ && c.gameObject_->activeInHierarchy_) awakeAndEnable(c);
}

void Lifecycle::destroyCallbacks(GameObject& object) {
    Engine& engine = Engine::current();
    std::vector<Handle<Component>> components;
    for (auto& c : object.components_) components.emplace_back(c.get());
    for (auto& ch : components) {
        Component* c = ch.get();
        if (!c || c->destroying_) continue;  // already destroyed (quit, or destroyed alone)
        c->destroying_ = true;
        if (auto* b = dynamic_cast<Behaviour*>(c)) engine.tasks().killHostedBy(*b);
        disableCallbacks(*c);
        if (ch && c->awoken_) c->onDestroy();
    }
    std::vector<Handle<GameObject>> children;
    for (auto& child : object.children_) children.emplace_back(child.get());
    for (auto& h : children)
        if (GameObject* child = h.get()) {
            child->destroying_ = true;
            destroyCallbacks(*child);
        }
}

void Lifecycle::destroyObjectNow(GameObject& object) {
    if (object.destroying_) return;
    object.destroying_ = true;
    Handle<GameObject> self(&object);
    Engine& engine = Engine::current();
    destroyCallbacks(object);
    if (!self) return;
    engine.notifyDestroyed(object);

    // Release ownership: the unique_ptr's destructor frees the subtree and its handles.
    std::unique_ptr<GameObject> owned;
    if (GameObject* parent = object.parent_) {
        auto& siblings = parent->children_;
        auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& p) { return p.get() == &object; });
        if (it != siblings.end()) {
            owned = std::move(*it);
            siblings.erase(it);
        }
    } else if (Scene* scene = object.scene_) {
        owned = scene->takeRoot(object);
    }
    if (!owned) Log::error("destroy: object '" + object.name_ + "' has no owner");
}

void Lifecycle::destroyComponentNow(Component& c) {
    if (c.destroying_) return;
    GameObject* object = c.gameObject_;
    if (!object) return;
    c.destroying_ = true;
    Handle<Component> self(&c);
    if (auto* b = dynamic_cast<Behaviour*>(&c)) Engine::current().tasks().killHostedBy(*b);
    disableCallbacks(c);
    if (self && c.awoken_) c.onDestroy();
    if (!self) return;
    auto& list = object->components_;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &c; });
    if (it != list.end()) {
        std::unique_ptr<Component> owned = std::move(*it);
        list.erase(it);
    }
}

void Lifecycle::quitSubtree(GameObject& root) {
    std::vector<Handle<GameObject>> all;
    root.visit(true, [&](const GameObject& o) {
        all.emplace_back(&o);
        return true;
    });
    for (auto& h : all) {
        GameObject* o = h.get();
        if (!o) continue;
        std::vector<Handle<Component>> components;
        for (auto& c : o->components_) components.emplace_back(c.get());
        for (auto& ch : components)
            if (Component* c = ch.get()) disableCallbacks(*c);
    }
    for (auto& h : all) {
        GameObject* o = h.get();
        if (!o) continue;
        std::vector<Handle<Component>> components;
        for (auto& c : o->components_) components.emplace_back(c.get());
        for (auto& ch : components) {
            Component* c = ch.get();
            if (!c || c->destroying_) continue;
            c->destroying_ = true;
            if (c->awoken_) c->onDestroy();
        }
    }
}

}  // namespace eng
