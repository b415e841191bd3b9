#pragma once
// A component: a piece of state or behaviour attached to one scene object. The engine calls the
// lifecycle hooks below at the moments the lifecycle table fixes (creation the first time the
// object is active in hierarchy, enable/disable with activation, destroy once).
#include <string>

#include "engine/core/Handle.h"

namespace eng {

class GameObject;
class Transform;

class Component : public Object {
public:
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Enabled, and its object active in hierarchy.
    bool isActiveAndEnabled() const;
    bool awoken() const { return awoken_; }

    // Lifecycle hooks. Public so that engine modules (input, rendering) can reach them; app code
    // overrides them and never calls them itself.
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

private:
    friend class GameObject;
    friend class Lifecycle;

    // Called by the lifecycle just before onEnable and just before onDisable. Engine modules
    // keep their live lists (renderers, cameras) with it, whatever the app's overrides of the
    // public hooks do.
    virtual void liveChanged(bool /*live*/) {}

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableCalled_ = false;  // between onEnable and the matching onDisable
    bool destroying_ = false;
};

}  // namespace eng
