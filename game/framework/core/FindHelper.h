#pragma once
// Descendant look-up by name for start-up wiring: first the parent's own look-up (a direct child,
// or a slash path from the parent), then each child's subtree in child order, depth first; the
// first match wins. Inactive objects are found too. Not meant for per-frame use.
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace tt {

class FindHelper {
public:
    static eng::Transform* FindChild(eng::Transform* parent, std::string_view name);

    // The found object's T component, added when it has none; nullptr when nothing matches.
    template <class T>
    static T* FindChild(eng::Transform* parent, std::string_view name) {
        eng::Transform* found = FindChild(parent, name);
        if (!found) return nullptr;
        if (T* existing = found->gameObject()->getComponent<T>()) return existing;
        return found->gameObject()->addComponent<T>();
    }
};

}  // namespace tt
