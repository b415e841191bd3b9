/*
 * Raises a click event by resolving each persistent listener's type and method names at call time,
 * then running the handlers added in code.
 */
#include "engine/ui/ClickEvent.h"

namespace eng {

void ClickEvent::invoke() const {
    const auto listeners = persistent_;  // a listener may rewire the event
    for (const auto& l : listeners) {
        GameObject* target = l.target.get();
        if (!target) continue;  // destroyed target: skipped, as a missing listener
        const ComponentType* type = ComponentRegistry::instance().find(l.component);
        const ComponentType::Method* method = type ? type->findMethod(l.method) : nullptr;
        if (!method) {
            Log::error("click listener names unknown method '" + l.component + "." + l.method + "'");
            continue;
        }
        // Only the first component of exactly this registered type is called; if the target has
        // none, the listener does nothing.
        for (const auto& c : target->components())
            if (ComponentRegistry::instance().typeOf(*c) == type) {
                (*method)(*c, l.argument);
                break;
            }
    }
    code_.raise();
}

}  // namespace eng
