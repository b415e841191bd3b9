#pragma once
// The lifecycle rules in one place: which callbacks run, in which order, when an object subtree
// becomes active or inactive, when a component is enabled or disabled, and when things are
// destroyed. Every path that changes activity goes through here.
namespace eng {

class Component;
class GameObject;

class Lifecycle {
public:
    // Subtree rooted at `root` may have changed activity: recompute and run callbacks.
    static void refreshActivity(GameObject& root);
    static void enableComponent(Component& component);
    static void disableComponent(Component& component);
    // Runs creation (once) and enable for a component added to an object already active.
    static void componentAdded(Component& component);
    static void destroyObjectNow(GameObject& object);
    static void destroyComponentNow(Component& component);
    // App quit: disable and destroy callbacks on every live component under `root`.
    static void quitSubtree(GameObject& root);

private:
    static void awakeAndEnable(Component& component);
    static void disableCallbacks(Component& component);
    static void destroyCallbacks(GameObject& object);
};

}  // namespace eng
