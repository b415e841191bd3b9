#pragma once
// How the event system delivers a pointer event: to every active and enabled component of one
// object that implements the handler interface, or to the first such object found walking up from
// a start object. Receivers are held by handle, so a handler may destroy objects mid-delivery.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace eng::executeEvents {

template <class H>
bool canHandle(const GameObject* object) {
    if (!object || !object->activeInHierarchy()) return false;
    for (const auto& c : object->components())
        if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled()) return true;
    return false;
}

// Calls fn(handler) on each live handler of the object; true when there was one.
template <class H, class Fn>
bool execute(GameObject* object, Fn&& fn) {
    if (!object || !object->activeInHierarchy()) return false;
    std::vector<Handle<Component>> receivers;
    for (const auto& c : object->components())
        if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled()) receivers.emplace_back(c.get());
    bool any = false;
    for (const auto& h : receivers) {
        Component* c = h.get();
        if (!c || !c->isActiveAndEnabled()) continue;
        fn(*dynamic_cast<H*>(c));
        any = true;
    }
    return any;
}

// The object at or above `start` that handles H.
template <class H>
GameObject* getEventHandler(GameObject* start) {
    for (GameObject* o = start; o; o = o->parent())
        if (canHandle<H>(o)) return o;
    return nullptr;
}

template <class H, class Fn>
GameObject* executeHierarchy(GameObject* start, Fn&& fn) {
    GameObject* target = getEventHandler<H>(start);
    if (target) execute<H>(target, fn);
    return target;
}

}  // namespace eng::executeEvents
