/*
 * Carries activity changes and destruction through object subtrees and runs the component
 * callbacks they call for. Activation goes through awakeAndEnable and deactivation through
 * disableCallbacks, while the awoken_, enableCalled_ and destroying_ flags on a component keep its
 * callbacks paired and from running twice. Callbacks may change or destroy what is being walked,
 * so the walks keep handles and look at the state again before going on.
 */
#include "engine/core/Lifecycle.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace eng {
namespace {

// Calls `fn` on each item of the list as it stands now, skipping those that an earlier call has
// destroyed: lifecycle callbacks may add, remove or destroy components and children meanwhile.
template <class T, class Fn>
void forEachLive(const std::vector<std::unique_ptr<T>>& items, Fn&& fn) {
    // A callback that adds or erases an item would invalidate iterators into the list, while a
    // handle to a destroyed item just reads as null. Items added meanwhile are not visited.
    std::vector<Handle<T>> handles;
    handles.reserve(items.size());
    for (const auto& item : items) handles.emplace_back(item.get());
    for (const auto& handle : handles)
        if (T* item = handle.get()) fn(*item);
}

}  // namespace

void Lifecycle::refreshActivity(GameObject& root) {
    const bool parentActive = root.parentChainActive();
    const bool nowActive = parentActive && root.activeSelf_;
    // Switching on an object under an inactive parent ends here: nowActive is still false, so
    // nothing below it changes either.
    if (nowActive == root.activeInHierarchy_) return;

    // Flip the flags for the whole affected subtree first, so callbacks see a consistent world.
    std::vector<Handle<GameObject>> changed;
    // The walk reaches a parent before its children, so parentChainActive reads a flag that is
    // already updated. An object whose own flag is false stays inactive when the root turns on,
    // and so does everything below it.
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
            // An earlier callback may have destroyed this object or switched it off again, in
            // which case it must not be enabled.
            if (!obj || !obj->activeInHierarchy_) continue;
            forEachLive(obj->components_, [obj](Component& c) {
                if (!c.destroying_ && obj->activeInHierarchy_) awakeAndEnable(c);
            });
        }
    } else {
        for (auto& handle : changed) {
            GameObject* obj = handle.get();
            if (!obj || obj->activeInHierarchy_) continue;
            forEachLive(obj->components_, [&engine](Component& c) {
                // Runs even for a component that was never enabled, for which disableCallbacks
                // returns at once. disableComponent does not end tasks.
                if (auto* b = dynamic_cast<Behaviour*>(&c)) engine.tasks().killHostedBy(*b);
                disableCallbacks(c);
            });
        }
    }
}

void Lifecycle::awakeAndEnable(Component& c) {
    Handle<Component> self(&c);
    if (!c.awoken_) {
        // Set before awake() so that enabling the component from inside its own awake() does not
        // run awake() a second time.
        c.awoken_ = true;
        if (auto* b = dynamic_cast<Behaviour*>(&c)) Engine::current().registerBehaviour(*b);
        c.awake();
        if (!self) return;
    }
    // Read only now because awake() may have disabled the component, deactivated its object or
    // already led to a nested enable. The flag is set before onEnable() for the same reason.
    if (c.enabled_ && !c.enableCalled_ && c.gameObject_ && c.gameObject_->activeInHierarchy_) {
        c.enableCalled_ = true;
        if (auto* b = dynamic_cast<Behaviour*>(&c)) Engine::current().queueStart(*b);
        c.liveChanged(true);
        c.onEnable();
    }
}

void Lifecycle::disableCallbacks(Component& c) {
    // Keeps onDisable() paired with onEnable(): a component that was not enabled gets neither
    // call.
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
    forEachLive(object.components_, [&engine, &object](Component& c) {
        if (c.destroying_) return;  // already destroyed (quit, or destroyed alone)
        // Marked before the callbacks so that getComponent passes it over and a nested destroy
        // returns at once. The cache may still hold the pointer, so it is cleared too.
        c.destroying_ = true;
        object.forgetFoundComponents();
        Handle<Component> self(&c);
        if (auto* b = dynamic_cast<Behaviour*>(&c)) engine.tasks().killHostedBy(*b);
        disableCallbacks(c);
        if (self && c.awoken_) c.onDestroy();
    });
    // Children come after the object's own components, so onDestroy() runs from the top down.
    forEachLive(object.children_, [](GameObject& child) {
        child.destroying_ = true;
        destroyCallbacks(child);
    });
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
    // The owner gives up its pointer first; the subtree is freed when owned goes out of scope,
    // after the sibling list is whole again.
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
    object->forgetFoundComponents();
    Handle<Component> self(&c);
    if (auto* b = dynamic_cast<Behaviour*>(&c)) Engine::current().tasks().killHostedBy(*b);
    disableCallbacks(c);
    if (self && c.awoken_) c.onDestroy();
    if (!self) return;
    auto& list = object->components_;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &c; });
    if (it != list.end()) {
        // Held until the end of this block, so the component's destructor runs after the erase and
        // sees a list without it.
        std::unique_ptr<Component> owned = std::move(*it);
        list.erase(it);
        object->forgetFoundComponents();
    }
}

void Lifecycle::quitSubtree(GameObject& root) {
    std::vector<Handle<GameObject>> all;
    root.visit(true, [&](const GameObject& o) {
        all.emplace_back(&o);
        return true;
    });
    // Disabling is a pass of its own, so the onDestroy() pass starts once the collected objects
    // have been disabled. Nothing is freed here, and destroying_ makes a later destroyCallbacks
    // skip these components.
    for (auto& h : all)
        if (GameObject* o = h.get()) forEachLive(o->components_, [](Component& c) { disableCallbacks(c); });
    for (auto& h : all) {
        GameObject* o = h.get();
        if (!o) continue;
        forEachLive(o->components_, [o](Component& c) {
            if (c.destroying_) return;
            c.destroying_ = true;
            o->forgetFoundComponents();
            if (c.awoken_) c.onDestroy();
        });
    }
}

}  // namespace eng
