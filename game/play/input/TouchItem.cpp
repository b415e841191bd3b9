#include "game/play/input/TouchItem.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/framework/shell/SceneProperty.h"
#include "game/play/input/DragMoveCam.h"
#include "game/play/input/TouchFrame.h"

namespace tt {

namespace {
eng::ComponentRegistration<TouchItem> registration("TouchItem");
}  // namespace

void TouchItem::reflect(eng::FieldTable<TouchItem>& t) {
    reflectTouchItem(t);
}

eng::BoxCollider* TouchItem::this_Coll() {
    if (!_this_Coll) _this_Coll = gameObject()->getComponent<eng::BoxCollider>();
    return _this_Coll.get();
}

void TouchItem::start() {
    dragMoveCam = gameObject()->getComponent<DragMoveCam>();
}

void TouchItem::onEnable() {
    TouchFrame::Instance()->Register(this);
}

void TouchItem::onDisable() {
    // A held item keeps its finger while disabled; it is released once it is routable again.
    if (TouchFrame* frame = TouchFrame::Existing()) frame->Unregister(this);
}

void TouchItem::onDestroy() {
    // A destroyed item can never give its finger back; without this the router would count it
    // as held for the rest of the run and the pan would refuse to change fingers.
    if (FingerID < 0) return;
    FingerID = -1;
    touchOn = false;
    if (TouchFrame* frame = TouchFrame::Existing()) --frame->fingerCount;
}

void TouchItem::update() {
    if (!touchOn) return;
    eng::Camera* cam = SceneProperty::Instance()->MainCam();
    if (!cam) return;
    eng::Handle<TouchItem> self(this);
    for (const eng::Touch& touch : eng::Input::current().touches()) {
        if (touch.fingerId != FingerID) continue;
        touchPos = touch.position;
        const eng::Vector3 world = cam->screenToWorldPoint({touch.position.x, touch.position.y, 0});
        touchPos_W = {world.x, world.y, transform()->position().z};
        if (hitUI) break;
        if (canMove) DragMove();
        if (self) OnTouchDrag();
        break;
    }
}

void TouchItem::DragMove() {
    SetPosition(touchPos_W + offset);
    if (DragMoveCam* edge = dragMoveCam.get()) edge->MouseDrag();
}

void TouchItem::SetPosition(eng::Vector3 posW) {
    transform()->setPosition(posW);
}

void TouchItem::SetCanDrag(bool canDrag) {
    if (eng::BoxCollider* coll = this_Coll()) coll->setEnabled(canDrag);
}

void TouchItem::ReleaseFinger() {
    if (FingerID < 0) return;
    if (TouchFrame* frame = TouchFrame::Existing()) --frame->fingerCount;
    touchOn = false;
    FingerID = -1;
    MyOnTouchUp.invoke();
}

}  // namespace tt
