/*
 * Turns a touch on a source into an item held by the same finger. start() ties touch-down to
 * CreateUnderFinger(), which gets a copy from the pool, raises its sorting order, plays the
 * touch-down on it and then moves the finger over. FingerID and touchOn pass from source to copy,
 * so one of the two follows the finger. A failure before that point leaves the finger with the
 * source.
 */
#include "game/play/goods/DragToCreateSth.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "game/framework/core/GameObjectPool.h"
#include "game/framework/core/MyConst.h"
#include "game/framework/shell/MyGlobal.h"
#include "game/play/goods/ISortingOrder.h"
#include "game/play/input/DragMoveCam.h"

namespace tt {
namespace {
eng::ComponentRegistration<DragToCreateSth> registration("DragToCreateSth");

// Changes one thing only: the item's own ordering if it has one, else a sorting group, else a
// sprite renderer. An object with none of them keeps its order.
void setOrder(eng::GameObject* object, TouchItem* item, int order) {
    if (auto* sorted = dynamic_cast<ISortingOrder*>(item))
        sorted->SetThisSortingOrder(order);
    else if (auto* group = object->getComponent<eng::SortingGroup>())
        group->setSortingOrder(order);
    else if (auto* renderer = object->getComponent<eng::SpriteRenderer>())
        renderer->setSortingOrder(order);
}
}  // namespace

void DragToCreateSth::start() {
    TouchItem::start();
    subscriptions_ += MyOnTouchDown.subscribe([this] { CreateUnderFinger(); });
}

void DragToCreateSth::CreateUnderFinger() {
    if (!toCreate_Obj) {
        eng::Log::error("DragToCreateSth '" + gameObject()->name() + "': no template to make");
        return;
    }
    eng::GameObject* made = GameObjectPool::Instance()->CreateObject(
        toCreate_Obj->name(), PoolTemplate(toCreate_Obj), startTouchPos_W, eng::Quaternion(1, 0, 0, 0),
        MyGlobal::Instance()->ActiveScene_Tf());
    if (!made) return;
    TouchItem* item = made->getComponent<TouchItem>();
    if (!item) {
        eng::Log::error("DragToCreateSth '" + gameObject()->name() + "': template '" + toCreate_Obj->name() +
                        "' has no touchable; the finger stays with the source");
        return;
    }
    // The touch-down listeners invoked below may destroy the copy, so a handle is kept and tested
    // before the item is used again.
    eng::Handle<TouchItem> handle(item);
    setOrder(made, item, MyConst::DragAddSorting);
    go_TouchItem = handle;
    if (auto* edge = made->getComponent<DragMoveCam>()) edge->canMove = true;
    // A pooled copy hears this touch (it leaves its vessel and is picked up); a new one wires its
    // listeners only at its start, next frame, and just follows the finger.
    item->MyOnTouchDown.invoke();
    if (!handle) return;
    // The copy takes the finger's id before the source gives it up, because the id is read from
    // the source.
    item->FingerID = FingerID;
    item->canMove = true;
    item->touchOn = true;
    // The source is free again and no longer follows any finger.
    FingerID = -1;
    touchOn = false;
}

void DragToCreateSth::Reset() {
    eng::BoxCollider* coll = this_Coll();
    if (!coll) coll = gameObject()->addComponent<eng::BoxCollider>();
    // Only sizes that are too small grow: 0.3 x 0.8 becomes 0.5 x 0.8, and the depth is set to 20
    // in either case.
    const eng::Vector3 size = coll->size();
    coll->setSize({std::max(size.x, 0.5f), std::max(size.y, 0.5f), 20.0f});
}

}  // namespace tt
