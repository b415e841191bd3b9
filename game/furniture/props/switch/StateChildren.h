#pragma once
// The two state children of a switch prop, "Opened" and "Closed", found by name when the prop
// starts; either may be missing, and a missing one is skipped.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace tt {

class StateChildren {
public:
    eng::Handle<eng::GameObject> opened;
    eng::Handle<eng::GameObject> closed;

    // Finds both under `owner`; logs a line naming `who` for each missing one.
    void Find(eng::Transform* owner, const std::string& who);
    bool complete() const { return opened && closed; }
    // "Opened" active exactly when open, "Closed" exactly when closed.
    void Show(bool open) const;
};

}  // namespace tt
