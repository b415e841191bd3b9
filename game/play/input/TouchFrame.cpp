/*
 * Routes touches once a frame. A beginning touch is ray cast from the main camera: a registered
 * item under it takes the finger, otherwise the camera pan gets the touch. An ending touch
 * releases the item holding that finger, may raise its click, and is then passed to the pan. Items
 * follow their finger in their own update, so only the beginning and end are handled here. The
 * item's FingerID and the router's fingerCount must change together, since the count decides
 * whether a frame without touches has anything to release.
 */
#include "game/play/input/TouchFrame.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/framework/shell/DontDestory.h"
#include "game/framework/shell/SceneProperty.h"
#include "game/play/input/MoveCam.h"
#include "game/play/input/TouchItem.h"

namespace tt {

namespace {
eng::ComponentRegistration<TouchFrame> registration("TouchFrame");

// Squared world distance: a finger whose last recorded point lies 0.00001 units or more from its
// start makes no click.
constexpr float kClickDistanceSq = 1e-10f;
}  // namespace

TouchFrame* TouchFrame::Existing() {
    if (!eng::Engine::exists()) return nullptr;
    auto* registry = eng::Engine::current().findService<SingletonRegistry>();
    if (!registry) return nullptr;
    return static_cast<TouchFrame*>(registry->get(typeid(TouchFrame)));
}

void TouchFrame::Register(TouchItem* item) {
    if (!item || item->routed_) return;
    item->routed_ = true;
    touchItems.emplace_back(item);
}

void TouchFrame::Unregister(TouchItem* item) {
    if (!item || !item->routed_) return;
    item->routed_ = false;
    // Handles whose item is gone are swept out in the same pass.
    std::erase_if(touchItems, [item](const eng::Handle<TouchItem>& h) { return !h || h.get() == item; });
}

bool TouchFrame::IsRegistered(const TouchItem* item) const {
    return item && item->routed_;
}

void TouchFrame::onDestroy() {
    // The items may outlive this router and register with the next one.
    for (const auto& handle : touchItems)
        if (TouchItem* item = handle.get()) item->routed_ = false;
    touchItems.clear();
}

void TouchFrame::start() {
    // Integer halving: an odd width gives (width - 1) / 2.
    centerX_S = static_cast<float>(eng::Screen::width() / 2);
    // A 1920 pixel screen gives centre 960 and zones bounded at 240 and 1680.
    left_Area_S = 0.25f * centerX_S;
    right_Area_S = 1.75f * centerX_S;
}

void TouchFrame::update() {
    eng::Input& input = eng::Input::current();
    // Switching touch items off counts as no touches, so items still held are released below in
    // the same frame.
    touchCount = touchItemCanUse ? input.touchCount() : 0;
    if (touchCount > 0) {
        // A copy, so that nothing a handler does can change what is being walked.
        const std::vector<eng::Touch> touches = input.touches();
        for (const eng::Touch& touch : touches) {
            if (touch.phase == eng::TouchPhase::Began)
                touchBegan(touch);
            else if (touch.phase == eng::TouchPhase::Ended)
                touchEnded(touch);
        }
        return;
    }
    // No end phase is seen on this path, so the items get their up event but no click.
    if (fingerCount > 0) releaseAll();
}

void TouchFrame::touchBegan(const eng::Touch& touch) {
    eng::Camera* cam = SceneProperty::Instance()->MainCam();
    TouchItem* item = nullptr;
    if (cam) {
        eng::RaycastHit hit;
        if (eng::Physics::raycast(cam->screenPointToRay(touch.position), hit)) {
            // A disabled item is not routable: it would take a finger that nothing ever releases.
            TouchItem* found = hit.gameObject() ? hit.gameObject()->getComponent<TouchItem>() : nullptr;
            if (found && IsRegistered(found)) item = found;
        }
    }
    // Also reached without a main camera, or when the ray hits something that is not a registered
    // item.
    if (!item) {
        MoveCam::Instance()->TouchDown(touch);
        return;
    }
    eng::Handle<TouchItem> kept(item);
    if (item->ignoreUI) {
        item->hitUI = false;
    } else {
        item->hitUI = DontDestory::IsPointerHitUI(touch.position);
        // A touch on the UI is dropped here: neither the item nor the pan receives it.
        if (item->hitUI) return;
    }
    if (item->FingerID >= 0) return;  // held by another finger

    DontDestory::Instance()->PlayClickSound();
    // The handle is tested again because the item may have gone during the calls above.
    if (!kept) return;
    const eng::Vector3 world = cam->screenToWorldPoint({touch.position.x, touch.position.y, 0});
    const float z = item->transform()->position().z;
    // From here the item counts as held; ReleaseFinger and the item's onDestroy undo both steps.
    item->FingerID = touch.fingerId;
    ++fingerCount;
    item->startTouchPos_W = {world.x, world.y, z};
    // The item's own frame refreshes these; starting from the touch point keeps a stale point of
    // an earlier hold from ever deciding the click.
    item->touchPos_W = item->startTouchPos_W;
    item->touchPos = touch.position;
    item->touchOn = true;
    // Raised last, so handlers find the finger, the start point and touchOn already set.
    item->MyOnTouchDown.invoke();
}

void TouchFrame::touchEnded(const eng::Touch& touch) {
    const std::vector<eng::Handle<TouchItem>> snapshot = touchItems;
    for (const auto& handle : snapshot) {
        TouchItem* item = handle.get();
        if (!item || !IsRegistered(item) || item->FingerID != touch.fingerId) continue;
        // Raises the up event, so up comes before click, and its handlers may destroy the item;
        // hence the handle test that follows.
        item->ReleaseFinger();
        if (!handle) continue;
        const bool uiClear = item->ignoreUI || !item->hitUI;
        // Compares only the start with the last recorded point: a finger that wandered off and
        // came back still clicks.
        const float dx = item->startTouchPos_W.x - item->touchPos_W.x;
        const float dy = item->startTouchPos_W.y - item->touchPos_W.y;
        if (uiClear && dx * dx + dy * dy < kClickDistanceSq) item->MyOnTouchClick.invoke();
    }
    MoveCam::Instance()->TouchUp(touch);
}

void TouchFrame::releaseAll() {
    const std::vector<eng::Handle<TouchItem>> snapshot = touchItems;
    for (const auto& handle : snapshot) {
        TouchItem* item = handle.get();
        if (!item || !IsRegistered(item) || item->FingerID < 0) continue;
        item->ReleaseFinger();
    }
}

}  // namespace tt
