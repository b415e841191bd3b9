#pragma once
// Edge scroll for a carried item: while the item's finger is in the outer eighth of the screen on
// either side, each drag frame moves the main camera further that way (faster the nearer the
// edge), as long as the view has not yet reached the room's marker on that side.
#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace tt {

class TouchItem;

class DragMoveCam final : public eng::Behaviour {
public:
    bool canMove = false;
    eng::Handle<TouchItem> touchItem;
    eng::Handle<eng::Transform> moveCam;

    void awake() override;
    // One drag frame of the item.
    void MouseDrag();

    static void reflect(eng::FieldTable<DragMoveCam>& t) { t.field("canMove", &DragMoveCam::canMove); }
};

}  // namespace tt
