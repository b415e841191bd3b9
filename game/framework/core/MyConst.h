#pragma once
// The app's configuration constants. The identifiers (MyGameId) are settings from the content
// folder, read once per engine on first use.
#include "engine/core/Engine.h"
#include "game/framework/core/MyID.h"

namespace tt {

class MyConst {
public:
    // Sorting order of a carried item.
    static constexpr int DragAddSorting = 500;
    // Scale of a carried item.
    static constexpr float dragScale = 1.2f;
    static constexpr float inGroundMoveUp = 0.1f;

    // The resource path of the identifier settings.
    static constexpr const char* kIdSettingsPath = "Config/MyID";

    static const MyID& MyGameId();
};

}  // namespace tt
