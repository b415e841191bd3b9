#pragma once
// A component with per-frame callbacks, per-collider messages and frame tasks: the base of the
// app's scripts. The engine starts it once (the start pass of the frame after its creation) and
// then updates it every frame while it is active and enabled, in creation order.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Task.h"

namespace eng {

class Behaviour : public Component {
public:
    ~Behaviour() override;

    virtual void start() {}
    virtual void update() {}
    virtual void lateUpdate() {}

    // Per-collider messages, sent by the input module for the first touch as for a mouse.
    virtual void onMouseDown() {}
    virtual void onMouseDrag() {}
    virtual void onMouseUp() {}
    virtual void onMouseUpAsButton() {}
    virtual void onMouseEnter() {}
    virtual void onMouseExit() {}

    virtual void onApplicationFocus(bool /*focused*/) {}
    virtual void onApplicationPause(bool /*paused*/) {}
    virtual void onApplicationQuit() {}

    // Rendering callbacks for the renderers on this object.
    virtual void onBecameVisible() {}
    virtual void onBecameInvisible() {}

    // Frame tasks hosted on this behaviour. The task runs at once until its first wait, inside
    // this call. It dies when this object is deactivated or destroyed (not when only this
    // component is disabled).
    TaskHandle startTask(Task task);
    TaskHandle startTask(std::string name, Task task);
    void stopTask(TaskHandle task);
    void stopTask(std::string_view name);
    void stopAllTasks();

    bool started() const { return started_; }

private:
    friend class Engine;
    friend class Lifecycle;

    bool started_ = false;
    bool startQueued_ = false;
    std::size_t updateSlot_ = static_cast<std::size_t>(-1);
};

}  // namespace eng
