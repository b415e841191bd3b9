/*
 * Registers the component under its scene name and forwards a received press or drag to its
 * matching event.
 */
#include "engine/ui/EventTrigger.h"

#include "engine/assets/ComponentRegistry.h"

namespace eng {

namespace {
ComponentRegistration<EventTrigger> registration("EventTrigger");
}

void EventTrigger::onPointerDown(PointerEventData& data) {
    pointerDown.invoke(data);
}

void EventTrigger::onDrag(PointerEventData& data) {
    drag.invoke(data);
}

}  // namespace eng
