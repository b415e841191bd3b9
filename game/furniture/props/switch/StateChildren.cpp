/*
 * Looks up a prop's two state objects once, then switches them as opposites.
 */
#include "game/furniture/props/switch/StateChildren.h"

#include "engine/core/Log.h"
#include "game/framework/core/FindHelper.h"

namespace tt {

void StateChildren::Find(eng::Transform* owner, const std::string& who) {
    eng::Transform* o = FindHelper::FindChild(owner, "Opened");
    eng::Transform* c = FindHelper::FindChild(owner, "Closed");
    opened = o ? o->gameObject() : nullptr;
    closed = c ? c->gameObject() : nullptr;
    if (!o) eng::Log::warning(who + ": no child 'Opened'");
    if (!c) eng::Log::warning(who + ": no child 'Closed'");
}

// The handles are resolved at each call, so with one child missing the other still switches, and
// with neither the call does nothing.
void StateChildren::Show(bool open) const {
    if (eng::GameObject* o = opened.get()) o->setActive(open);
    if (eng::GameObject* c = closed.get()) c->setActive(!open);
}

}  // namespace tt
