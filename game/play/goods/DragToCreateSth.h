#pragma once
// A touchable source that makes a carried item under the finger: the finger that takes the source
// passes at once to a new (or pooled) copy of its template, which follows it.
#include <memory>

#include "engine/assets/Template.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/play/input/TouchItem.h"

namespace tt {

class DragToCreateSth : public TouchItem {
public:
    std::shared_ptr<eng::Template> toCreate_Obj;
    // The touchable of the last item made.
    eng::Handle<TouchItem> go_TouchItem;

    void start() override;
    // Editor default: a collider of at least 0.5 x 0.5 with depth 20.
    void Reset();

    static void reflect(eng::FieldTable<DragToCreateSth>& t) {
        t.field("canMove", &TouchItem::canMove)
            .field("ignoreUI", &TouchItem::ignoreUI)
            .field("offset", &TouchItem::offset)
            .field("MyOnTouchDown", &TouchItem::MyOnTouchDown)
            .field("MyOnTouchClick", &TouchItem::MyOnTouchClick)
            .field("MyOnTouchUp", &TouchItem::MyOnTouchUp)
            .field("toCreate_Obj", &DragToCreateSth::toCreate_Obj);
    }

private:
    void CreateUnderFinger();
    eng::SubscriptionBag subscriptions_;
};

}  // namespace tt
