#pragma once
// Base of everything the child can touch in the rooms (goods, characters, furniture, doors...).
// The touch router gives the item a finger when a touch begins on its box collider; while the
// finger holds it the item records where the finger is each frame, follows it when `canMove` is
// set and lets subclasses react to every drag frame. Down, click and up are scene-wired events.
#include "engine/assets/FieldTable.h"
#include "engine/assets/SerialEvent.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"
#include "engine/physics/BoxCollider.h"

namespace tt {

class DragMoveCam;

class TouchItem : public eng::Behaviour {
public:
    int FingerID = -1;  // -1: free
    bool canMove = false;
    bool touchOn = false;
    bool ignoreUI = false;
    bool hitUI = false;
    eng::SerialEvent<> MyOnTouchDown;
    eng::SerialEvent<> MyOnTouchClick;
    eng::SerialEvent<> MyOnTouchUp;
    eng::Vector3 offset{0.0f};
    eng::Vector3 startTouchPos_W{0.0f};
    eng::Vector3 touchPos_W{0.0f};
    eng::Vector2 touchPos{0.0f};
    eng::Handle<DragMoveCam> dragMoveCam;

    // The item's box collider, looked up on first use and kept.
    eng::BoxCollider* this_Coll();

    void start() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void update() override;

    virtual void DragMove();
    virtual void SetPosition(eng::Vector3 posW);
    // Each drag frame; subclasses react to it.
    virtual void OnTouchDrag() {}
    // Switches the collider, so ray casts find the item or not.
    virtual void SetCanDrag(bool canDrag);

    // Lets the finger go: what the router does for a finger that has gone, and what a subclass
    // does for a forced drop. Nothing when no finger holds the item.
    void ReleaseFinger();

    static void reflect(eng::FieldTable<TouchItem>& t);

protected:
    // The touchable's serialised fields, for the tables of derived components, under the names
    // its own table gives them.
    template <class T>
    static void reflectTouchItem(eng::FieldTable<T>& t) {
        t.field("canMove", &TouchItem::canMove)
            .field("ignoreUI", &TouchItem::ignoreUI)
            .field("offset", &TouchItem::offset)
            .field("MyOnTouchDown", &TouchItem::MyOnTouchDown)
            .field("MyOnTouchClick", &TouchItem::MyOnTouchClick)
            .field("MyOnTouchUp", &TouchItem::MyOnTouchUp);
    }

private:
    friend class TouchFrame;

    eng::Handle<eng::BoxCollider> _this_Coll;
    bool routed_ = false;  // in the router's list
};

}  // namespace tt
