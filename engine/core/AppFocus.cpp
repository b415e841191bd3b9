/*
 * Keeps a background flag and a window focus flag and tells active behaviours when either changes
 * what they should know. Repeated values are dropped.
 */
#include "engine/core/AppFocus.h"

namespace eng {

namespace {

// Handles, since a behaviour's answer may destroy others.
std::vector<Handle<Behaviour>> activeBehaviours(Engine& engine) {
    const auto all = engine.findObjectsOfType<Behaviour>();
    return {all.begin(), all.end()};
}

}  // namespace

void AppFocus::setBackground(bool background) {
    if (background == background_) return;
    // Taken before the flag changes, because focused() combines both flags. An app that had
    // already lost focus gets the pause message on minimising, but no second focus message.
    const bool wasFocused = focused();
    background_ = background;
    backgroundChanged.raise(background);
    for (auto& h : activeBehaviours(engine_))
        if (Behaviour* b = h.get()) b->onApplicationPause(background);
    if (focused() != wasFocused) tellFocus(focused());
}

void AppFocus::setFocused(bool focused) {
    if (focused == focused_) return;
    const bool wasFocused = this->focused();
    focused_ = focused;
    if (this->focused() != wasFocused) tellFocus(this->focused());
}

void AppFocus::tellFocus(bool focused) {
    for (auto& h : activeBehaviours(engine_))
        if (Behaviour* b = h.get()) b->onApplicationFocus(focused);
}

}  // namespace eng
