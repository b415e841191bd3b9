/*
 * Turns touches and mouse hover into pointer events for UI elements, and refreshes and draws the
 * canvases. Each input stage refreshes the root canvases, raycasts every tracked touch against
 * them, sorts the hits front to back and hands the front one to press, drag or release handling.
 * What a pointer has pressed, drags and hovers is kept in one PointerEventData per pointer id,
 * which for a touch lives from its press until its release drops it. Handlers may destroy objects
 * at any step, so that state is read back through handles.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"

namespace eng {

namespace {

// A raycast hit together with the keys that inFront compares. The keys are copied out while the
// canvases are walked, so sorting needs no further lookups.
struct Candidate {
    RaycastResult result;
    bool overlay = false;
    float cameraDepth = 0.0f;
    int layer = 0;
    int order = 0;
    std::size_t canvasIndex = 0;
    std::size_t drawIndex = 0;
    float distance = 0.0f;
};

// Tells whether a lies in front of b, with the first differing key deciding. Distance counts only
// between different root canvases: an element with order 5 at distance 8 beats one with order 2 at
// distance 3 if depth and layer are equal. Within one root canvas the element visited later wins.
bool inFront(const Candidate& a, const Candidate& b) {
    if (a.overlay != b.overlay) return a.overlay;
    if (a.cameraDepth != b.cameraDepth) return a.cameraDepth > b.cameraDepth;
    if (a.layer != b.layer) return a.layer > b.layer;
    if (a.order != b.order) return a.order > b.order;
    if (a.canvasIndex == b.canvasIndex) return a.drawIndex > b.drawIndex;
    return a.distance < b.distance;
}

// Lists the object and its ancestors, innermost first; null gives an empty list, which
// enterAndExit uses to exit everything.
std::vector<GameObject*> chainOf(GameObject* o) {
    std::vector<GameObject*> out;
    for (; o; o = o->parent()) out.push_back(o);
    return out;
}

}  // namespace

// Uses the canvas hit at the press, so the camera stays the same while the pointer moves over
// other canvases. Null means an overlay, or that no canvas was hit or it is gone.
Camera* PointerEventData::pressEventCamera() const {
    const Canvas* c = pointerPressRaycast.canvas.get();
    return c ? c->eventCamera() : nullptr;
}

Camera* PointerEventData::enterEventCamera() const {
    const Canvas* c = pointerCurrentRaycast.canvas.get();
    return c ? c->eventCamera() : nullptr;
}

EventSystem::EventSystem(Engine& engine) : engine_(engine), input_(engine.service<Input>()) {
    // Made after the input service, so this hook runs after this frame's touches are built.
    engine.addStageHook(FrameStage::Input, [this] {
        // Refreshing comes first so that raycasts test this frame's rects, and it happens even
        // when sendEvents is off.
        refreshCanvases();
        if (sendEvents) process();
    });
    // The second refresh picks up changes that handlers and scripts made after the input stage.
    engine.addStageHook(FrameStage::LateUpdate, [this] { refreshCanvases(); });
    // Screen-overlay canvases are drawn over the finished picture by the render system.
    engine.service<RenderSystem>().addOverlayPass([this](RenderDevice& screen) { drawOverlays(screen); });
}

// Creates the camera on first use, or again if it was destroyed, and refits it to the screen at
// each call.
Camera* EventSystem::overlayCamera() {
    Camera* cam = overlayCamera_.get();
    if (!cam) {
        GameObject* o = createObject("UI Overlay Camera");
        o->setHidden(true);  // not found by name or type, and not drawn as a scene camera
        cam = o->addComponent<Camera>();
        overlayCamera_ = cam;
    }
    // On a 1920x1080 screen the half-height is 540 and the centre (960, 540), so the view runs
    // from y 0 to 1080 and one world unit covers one pixel.
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    cam->setOrthographicSize(h * 0.5f);
    cam->transform()->setPosition(Vector3(w * 0.5f, h * 0.5f, -500.0f));
    // Clearing would wipe the finished picture that the overlays are drawn onto.
    cam->setClearFlags(CameraClearFlags::Nothing);
    return cam;
}

void EventSystem::drawOverlays(RenderDevice& screen) {
    std::vector<Canvas*> overlays;
    for (Canvas* c : canvases_)
        if (c->isRootCanvas() && c->isActiveAndEnabled() && c->isOverlay()) overlays.push_back(c);
    if (overlays.empty()) return;
    // Ascending order puts higher canvases on top by drawing them later; the stable sort keeps
    // canvases of equal order in the order they were added.
    std::stable_sort(overlays.begin(), overlays.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
    Camera* cam = overlayCamera();
    RenderContext context(screen, *cam, Matrix4(1.0f), 0, 0, screen.targetWidth(), screen.targetHeight(),
                          engine_.time().time());
    for (Canvas* canvas : overlays) {
        // Graphics are gathered as handles before any is rendered, so one that disappears during
        // rendering is skipped.
        std::vector<Handle<Graphic>> graphics;
        canvas->gameObject()->visit(false, [&](const GameObject& o) {
            for (Graphic* g : o.getComponents<Graphic>())
                if (g->isActiveAndEnabled()) graphics.emplace_back(g);
            return true;
        });
        for (const auto& g : graphics)
            if (Graphic* graphic = g.get()) graphic->render(context);
    }
}

EventSystem& EventSystem::current() {
    return Engine::current().service<EventSystem>();
}

void EventSystem::addCanvas(Canvas* canvas) {
    canvases_.push_back(canvas);
}

void EventSystem::removeCanvas(Canvas* canvas) {
    std::erase(canvases_, canvas);
}

void EventSystem::refreshCanvases() {
    // The loop runs over a copy so that a refresh that adds or removes canvases does not
    // invalidate the iteration.
    const std::vector<Canvas*> canvases = canvases_;
    for (Canvas* c : canvases)
        if (c->isRootCanvas()) c->refresh();
}

std::vector<RaycastResult> EventSystem::raycastAll(const Vector2& screen) const {
    std::vector<Candidate> found;
    std::size_t canvasIndex = 0;
    for (Canvas* canvas : canvases_) {
        if (!canvas->isRootCanvas() || !canvas->isActiveAndEnabled()) continue;
        // Serves only to tell root canvases apart; elements of nested canvases share their root's
        // index.
        ++canvasIndex;
        const Camera* camera = canvas->eventCamera();
        // A canvas seen through a camera can be hit only inside that camera's part of the screen.
        if (camera && !camera->pixelRect().contains(screen)) continue;
        std::size_t drawIndex = 0;
        canvas->gameObject()->visit(false, [&](const GameObject& o) {
            for (Graphic* g : o.getComponents<Graphic>()) {
                // Counted before the filters below; gaps do no harm because only the relative
                // order is compared.
                ++drawIndex;
                if (!g->isActiveAndEnabled() || !g->raycastTarget()) continue;
                Candidate c;
                if (!g->raycast(screen, camera, c.result.worldPosition)) continue;
                // A nested canvas that overrides sorting supplies its own layer and order, while
                // overlay state and camera come from the root.
                const Canvas* sorting = g->canvas() ? g->canvas()->sortingCanvas() : canvas;
                c.result.gameObject = g->gameObject();
                c.result.graphic = g;
                c.result.canvas = g->canvas();
                c.result.screenPosition = screen;
                c.overlay = canvas->isOverlay();
                c.cameraDepth = camera ? camera->depth() : 0.0f;
                c.layer = sorting->sortingLayerValue();
                c.order = sorting->sortingOrder();
                c.canvasIndex = canvasIndex;
                c.drawIndex = drawIndex;
                // Distance is measured along the camera's ray. Overlays have no camera and keep 0.
                if (camera) {
                    const Ray ray = camera->screenPointToRay(screen);
                    c.distance = glm::dot(c.result.worldPosition - ray.origin, ray.direction);
                    if (c.distance < 0.0f) continue;  // behind the camera
                }
                found.push_back(c);
            }
            return true;
        });
    }
    std::stable_sort(found.begin(), found.end(), inFront);
    std::vector<RaycastResult> out;
    out.reserve(found.size());
    for (const Candidate& c : found) out.push_back(c.result);
    return out;
}

bool EventSystem::isScreenPointOverUI(const Vector2& screen) const {
    return !raycastAll(screen).empty();
}

bool EventSystem::isPointerOverUI(int fingerId) const {
    // Any negative id asks for the mouse. A finger with no touch this frame gives false.
    if (fingerId < 0) return input_.mousePresent() && isScreenPointOverUI(input_.mousePosition());
    for (const Touch& t : input_.touches())
        if (t.fingerId == fingerId) return isScreenPointOverUI(t.position);
    return false;
}

// The result points into the map, so for a touch it is valid only until the release drops the
// entry.
const PointerEventData* EventSystem::pointer(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : &it->second;
}

void EventSystem::process() {
    const std::vector<Touch> touches = input_.touches();
    for (const Touch& t : touches) processTouch(t);
    // Pointers whose touch vanished without an end (cleared input) are dropped with their exits.
    std::vector<int> stale;
    // Ids are collected first because dropPointer erases from the map being walked. Negative ids
    // belong to the mouse, which has no touch to match.
    for (const auto& [id, data] : pointers_) {
        if (id < 0) continue;
        const bool present =
            std::any_of(touches.begin(), touches.end(), [id](const Touch& t) { return t.fingerId == id; });
        if (!present) stale.push_back(id);
    }
    for (int id : stale) dropPointer(id);

    // The mouse only hovers here, and only while no touch input is in play; otherwise its entry is
    // dropped so that hovered elements get their exit.
    if (!input_.touchSupported() && touches.empty() && input_.mousePresent())
        processHover(-1, input_.mousePosition());
    else if (pointers_.count(-1))
        dropPointer(-1);
}

void EventSystem::dropPointer(int pointerId) {
    auto it = pointers_.find(pointerId);
    if (it == pointers_.end()) return;
    // Exits go out before the erase because handlers receive a reference to this entry.
    enterAndExit(it->second, nullptr);
    pointers_.erase(pointerId);
}

void EventSystem::processHover(int pointerId, const Vector2& position) {
    PointerEventData& d = pointers_[pointerId];
    d.pointerId = pointerId;
    d.delta = position - d.position;
    d.position = position;
    const auto hits = raycastAll(position);
    d.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
    enterAndExit(d, d.pointerCurrentRaycast.gameObject.get());
}

void EventSystem::processTouch(const Touch& t) {
    const bool pressed = t.phase == TouchPhase::Began;
    const bool released = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    // The check must come before pointers_[...], which would create an entry for a touch whose
    // press was not seen.
    if (!pressed && !pointers_.count(t.fingerId)) return;  // began before the UI was listening
    PointerEventData& d = pointers_[t.fingerId];
    d.pointerId = t.fingerId;
    d.position = t.position;
    d.delta = t.deltaPosition;
    const auto hits = raycastAll(t.position);
    d.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
    GameObject* over = d.pointerCurrentRaycast.gameObject.get();

    if (pressed) processPress(d, over);
    if (released) {
        if (!pressed) processDrag(d);  // the last motion arrives with the release
        processRelease(d, over, t.phase == TouchPhase::Canceled);
        dropPointer(t.fingerId);
        return;
    }
    if (!pressed) {
        // Hover is updated before the drag, so drag handlers see the current pointerEnter.
        enterAndExit(d, over);
        processDrag(d);
    }
}

void EventSystem::processPress(PointerEventData& d, GameObject* over) {
    using namespace executeEvents;
    d.eligibleForClick = true;
    d.delta = Vector2(0.0f);
    d.dragging = false;
    d.useDragThreshold = true;
    d.pressPosition = d.position;
    // Kept for the whole press, while pointerCurrentRaycast is replaced at every step.
    d.pointerPressRaycast = d.pointerCurrentRaycast;
    enterAndExit(d, over);

    GameObject* press =
        executeHierarchy<IPointerDownHandler>(over, [&](IPointerDownHandler& h) { h.onPointerDown(d); });
    // If nothing takes the down event, the object that would take the click counts as pressed, so
    // an element with only a click handler still works.
    if (!press) press = getEventHandler<IPointerClickHandler>(over);
    const double now = engine_.time().unscaledTime();
    if (press && press == d.pointerPress.get() && now - d.clickTime < 0.3)
        ++d.clickCount;
    else
        d.clickCount = 1;
    d.clickTime = now;
    d.pointerPress = press;
    d.rawPointerPress = over;
    d.pointerDrag = getEventHandler<IDragHandler>(over);
    // Runs after useDragThreshold was set, so a handler can turn the threshold off for this press.
    if (GameObject* drag = d.pointerDrag.get())
        execute<IInitializePotentialDragHandler>(
            drag, [&](IInitializePotentialDragHandler& h) { h.onInitializePotentialDrag(d); });
}

void EventSystem::processRelease(PointerEventData& d, GameObject* over, bool cancelled) {
    using namespace executeEvents;
    GameObject* press = d.pointerPress.get();
    execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.onPointerUp(d); });
    // A click needs the pressed object to be the click handler found at the release point.
    // Pressing one child of a button and releasing on another still clicks, as both lead up to the
    // button.
    GameObject* clickHandler = getEventHandler<IPointerClickHandler>(over);
    if (!cancelled && press && press == clickHandler && d.eligibleForClick)
        execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.onPointerClick(d); });
    if (d.dragging)
        execute<IEndDragHandler>(d.pointerDrag.get(), [&](IEndDragHandler& h) { h.onEndDrag(d); });
    d.pointerPress = nullptr;
    d.rawPointerPress = nullptr;
    d.pointerDrag = nullptr;
    d.dragging = false;
}

void EventSystem::processDrag(PointerEventData& d) {
    using namespace executeEvents;
    if (!d.isPointerMoving()) return;
    const Vector2 moved = d.position - d.pressPosition;
    // Squared lengths avoid a root: with a threshold of 10, a move of (6, 8) gives 36 + 64 = 100
    // and just counts as a drag.
    const bool pastThreshold =
        !d.useDragThreshold || glm::dot(moved, moved) >= pixelDragThreshold * pixelDragThreshold;
    // Set before the check for a drag target, so a long move cancels the click even where nothing
    // can be dragged.
    if (pastThreshold) d.eligibleForClick = false;
    GameObject* drag = d.pointerDrag.get();
    if (!drag) return;
    if (!d.dragging && pastThreshold) {
        execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.onBeginDrag(d); });
        d.dragging = true;
    }
    if (!d.dragging) return;
    // The press belongs to the drag now: a pressed element that is not the dragged one lets go.
    if (GameObject* press = d.pointerPress.get(); press && press != drag) {
        execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.onPointerUp(d); });
        d.pointerPress = nullptr;
        d.rawPointerPress = nullptr;
    }
    // The handle is read again because the begin-drag or pointer-up handlers may have destroyed
    // the dragged object.
    execute<IDragHandler>(d.pointerDrag.get(), [&](IDragHandler& h) { h.onDrag(d); });
}

// Compares the old and new ancestor chains and notifies only the difference. Going from an icon to
// a label in the same button exits the icon and enters the label, while the button and its parents
// hear nothing.
void EventSystem::enterAndExit(PointerEventData& d, GameObject* newEnter) {
    using namespace executeEvents;
    const std::vector<GameObject*> next = chainOf(newEnter);
    // Copied because d.hovered is overwritten below, while the enter pass still has to know what
    // was hovered before.
    std::vector<Handle<GameObject>> previous = d.hovered;
    for (const auto& h : previous) {
        GameObject* o = h.get();
        if (!o || std::find(next.begin(), next.end(), o) != next.end()) continue;
        execute<IPointerExitHandler>(o, [&](IPointerExitHandler& x) { x.onPointerExit(d); });
    }
    std::vector<Handle<GameObject>> nextHandles(next.begin(), next.end());
    d.hovered = nextHandles;
    d.pointerEnter = newEnter;
    for (const auto& h : nextHandles) {
        GameObject* o = h.get();  // an earlier handler may have destroyed it
        if (!o) continue;
        const bool was = std::any_of(previous.begin(), previous.end(),
                                     [&h](const Handle<GameObject>& p) { return p == h; });
        if (!was) execute<IPointerEnterHandler>(o, [&](IPointerEnterHandler& x) { x.onPointerEnter(d); });
    }
}

}  // namespace eng
