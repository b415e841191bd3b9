/*
 * Forwards a behaviour's task calls to the current engine's scheduler, with itself as host, and
 * takes it off the update list when it dies.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/Engine.h"

namespace eng {

Behaviour::~Behaviour() {
    // A behaviour that was never registered has no slot, and without an engine there is no list to
    // leave.
    if (updateSlot_ != static_cast<std::size_t>(-1) && Engine::exists())
        Engine::current().unregisterBehaviour(*this);
}

TaskHandle Behaviour::startTask(Task task) {
    return Engine::current().tasks().start(*this, {}, std::move(task));
}

TaskHandle Behaviour::startTask(std::string name, Task task) {
    return Engine::current().tasks().start(*this, std::move(name), std::move(task));
}

void Behaviour::stopTask(TaskHandle task) {
    Engine::current().tasks().stop(task);
}

void Behaviour::stopTask(std::string_view name) {
    Engine::current().tasks().stopNamed(*this, name);
}

void Behaviour::stopAllTasks() {
    Engine::current().tasks().killHostedBy(*this);
}

}  // namespace eng
