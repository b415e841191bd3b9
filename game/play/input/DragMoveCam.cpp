/*
 * Scrolls the main camera while a carried item's finger is near a side of the screen. The item's
 * owner sets canMove, and each MouseDrag call then compares the finger with the side areas of
 * TouchFrame and moves the camera at most one step per side.
 */
#include "game/play/input/DragMoveCam.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/framework/shell/MyGlobal.h"
#include "game/framework/shell/SceneProperty.h"
#include "game/play/input/MoveCam.h"
#include "game/play/input/TouchFrame.h"
#include "game/play/input/TouchItem.h"

namespace tt {

namespace {
eng::ComponentRegistration<DragMoveCam> registration("DragMoveCam");

// Added to every step, so the scroll does not start from zero at the area's border.
constexpr float kMinStep = 0.1f;
}  // namespace

void DragMoveCam::awake() {
    touchItem = gameObject()->getComponent<TouchItem>();
    if (eng::Camera* cam = SceneProperty::Instance()->MainCam()) moveCam = cam->transform();
}

void DragMoveCam::MouseDrag() {
    if (!canMove || !touchItem) return;
    eng::Camera* cam = SceneProperty::Instance()->MainCam();
    if (!cam) return;
    if (!moveCam) moveCam = cam->transform();  // no camera yet when this was made
    const TouchFrame* frame = TouchFrame::Instance();
    if (frame->centerX_S <= 0) return;  // the router has not measured the screen yet
    const MyGlobal* global = MyGlobal::Instance();
    const float fingerX = touchItem->touchPos.x;

    // x is written before y because GetYPosInLine reads the main camera's current x.
    auto moveBy = [&](float dx) {
        eng::Vector3 p = moveCam->position();
        p.x += dx;
        moveCam->setPosition(p);
        p.y = MoveCam::Instance()->GetYPosInLine();
        moveCam->setPosition(p);
    };
    const float width = static_cast<float>(eng::Screen::width());
    // With centerX_S 800 and right_Area_S 1400, a finger at 1500 moves the camera 100 / 800 + 0.1
    // = 0.225 units. The marker is checked before the step, not after it.
    if (fingerX > frame->right_Area_S && global->rightDownRange &&
        cam->screenToWorldPoint({width, 0, 0}).x < global->rightDownRange->position().x)
        moveBy((fingerX - frame->right_Area_S) / frame->centerX_S + kMinStep);
    if (fingerX < frame->left_Area_S && global->leftRange &&
        cam->screenToWorldPoint({0, 0, 0}).x > global->leftRange->position().x)
        moveBy(-((frame->left_Area_S - fingerX) / frame->centerX_S + kMinStep));
}

}  // namespace tt
