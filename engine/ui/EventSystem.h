#pragma once
// ui/: canvases, rect layout, images, texts, buttons, scroll views, sliders and layout groups,
// driven by this service's pointer events.
//
// The UI's per-frame driver. In the input stage it refreshes every canvas and then turns each
// polled touch (and, without a touch device, the hovering mouse) into pointer events for the UI
// elements under it: enter and exit, down, up, click, begin drag, drag and end drag. Touches are
// only read, never consumed, so the same finger can drive a scroll view and the app's own touch
// polling at once. Once a pointer moves past the drag threshold from where it pressed, its
// release is no click. Canvases refresh again before drawing (late update stage); at the end of
// each rendered frame the screen-overlay canvases are drawn over the screen picture.
#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/math/Vector.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"

namespace eng {

class Camera;
class Canvas;
class Input;
class RenderDevice;
struct Touch;

class EventSystem : public EngineService {
public:
    explicit EventSystem(Engine& engine);

    static EventSystem& current();

    // Every UI element under the screen point with its object, front-most first: overlay
    // canvases above the rest, then by camera depth, sorting layer, sorting order and drawing
    // order (later siblings on top).
    std::vector<RaycastResult> raycastAll(const Vector2& screen) const;
    // Whether the finger (its touch this frame), or the mouse for -1, is over any UI element.
    bool isPointerOverUI(int fingerId = -1) const;
    bool isScreenPointOverUI(const Vector2& screen) const;

    // Pixels a pointer must move from its press before it counts as a drag.
    float pixelDragThreshold = 10.0f;
    // Off: no pointer events are sent (canvases still refresh).
    bool sendEvents = true;

    // The tracked state of a pointer, or nullptr.
    const PointerEventData* pointer(int pointerId) const;

    void refreshCanvases();
    // The camera the overlay pass draws with (a hidden helper; world units are screen pixels).
    Camera* overlayCamera();
    // Draws the screen-overlay canvases over the rendered screen picture, by sorting order.
    void drawOverlays(RenderDevice& screen);
    void addCanvas(Canvas* canvas);
    void removeCanvas(Canvas* canvas);

private:
    void process();
    void processTouch(const Touch& touch);
    void processHover(int pointerId, const Vector2& position);
    void processPress(PointerEventData& data, GameObject* over);
    void processRelease(PointerEventData& data, GameObject* over, bool cancelled);
    void processDrag(PointerEventData& data);
    void enterAndExit(PointerEventData& data, GameObject* newEnter);
    void dropPointer(int pointerId);

    Engine& engine_;
    Input& input_;
    std::vector<Canvas*> canvases_;
    std::map<int, PointerEventData> pointers_;
    Handle<Camera> overlayCamera_;
};

}  // namespace eng
