/*
 * Lays out a canvas tree and answers which canvas, camera and sorting apply to a given canvas.
 * refresh() does the work from the root canvas only: it places the root rect, then walks the
 * active children to fit sizes, position groups and hand sorting to the graphics. Nested canvases
 * take render mode and camera from the root, found by climbing the parents. Enabling and disabling
 * add and remove the canvas in the event system.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingLayers.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace eng {

namespace {

ComponentRegistration<Canvas> registration("Canvas");

// Sizes first, children before parents, so a parent's fitter sees its children's final sizes.
void fitPass(GameObject& o) {
    // An inactive child is skipped with its whole subtree.
    for (const auto& child : o.children())
        if (child->activeSelf()) fitPass(*child);
    if (auto* f = o.getComponent<ContentSizeFitter>(); f && f->enabled()) f->fit();
}

// Then positions, parents before children.
void groupPass(GameObject& o) {
    // The group places its children before the walk descends, so nested groups work inside rects
    // that are already placed.
    if (auto* g = o.getComponent<LayoutGroup>(); g && g->enabled()) g->layoutNow();
    for (const auto& child : o.children())
        if (child->activeSelf()) groupPass(*child);
}

void sortingPass(GameObject& o, const Canvas* sorting) {
    // A nested canvas takes over for its subtree only if it sorts by itself, that is, when it
    // overrides sorting. Otherwise its graphics keep the canvas handed down.
    if (const Canvas* c = o.getComponent<Canvas>(); c && c->enabled() && c->sortingCanvas() == c) sorting = c;
    for (Graphic* g : o.getComponents<Graphic>())
        g->takeSorting(sorting->sortingLayerValue(), sorting->sortingOrder());
    for (const auto& child : o.children())
        if (child->activeSelf()) sortingPass(*child, sorting);
}

}  // namespace

void Canvas::reflect(FieldTable<Canvas>& t) {
    t.field("renderMode", &Canvas::renderMode_)
        .field("worldCamera", &Canvas::worldCamera_)
        .field("planeDistance", &Canvas::planeDistance_)
        .field("sortingLayerName", &Canvas::sortingLayerName_)
        .field("sortingOrder", &Canvas::sortingOrder_)
        .field("overrideSorting", &Canvas::overrideSorting_);
}

// Disabled canvases above do not count, so disabling an outer canvas can turn an inner one into a
// root.
bool Canvas::isRootCanvas() const {
    for (const GameObject* o = gameObject()->parent(); o; o = o->parent())
        if (const Canvas* c = o->getComponent<Canvas>(); c && c->enabled()) return false;
    return true;
}

Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    // The climb does not stop at the first hit: each enabled canvas replaces the last, leaving the
    // outermost.
    for (GameObject* o = gameObject()->parent(); o; o = o->parent())
        if (Canvas* c = o->getComponent<Canvas>(); c && c->enabled()) root = c;
    return root;
}

const Canvas* Canvas::sortingCanvas() const {
    if (isRootCanvas() || overrideSorting_) return this;
    // The nearest enabled canvas above answers in turn, so the search ends at the first one that
    // overrides sorting, or at the root.
    for (const GameObject* o = gameObject()->parent(); o; o = o->parent())
        if (const Canvas* c = o->getComponent<Canvas>(); c && c->enabled()) return c->sortingCanvas();
    return this;
}

bool Canvas::isOverlay() const {
    const Canvas* root = const_cast<Canvas*>(this)->rootCanvas();
    // Camera mode without a camera counts as overlay, matching placeRoot(), which then uses screen
    // pixels.
    return root->renderMode_ == RenderMode::ScreenSpaceOverlay ||
           (root->renderMode_ == RenderMode::ScreenSpaceCamera && !root->worldCamera_.get());
}

Camera* Canvas::eventCamera() const {
    const Canvas* root = const_cast<Canvas*>(this)->rootCanvas();
    // Null means that no camera is involved and screen positions apply directly.
    if (root->isOverlay()) return nullptr;
    if (Camera* c = root->worldCamera_.get()) return c;
    return Camera::main();  // a world canvas without its own camera is seen through the main one
}

float Canvas::referencePixelsPerUnit() const {
    const Canvas* root = const_cast<Canvas*>(this)->rootCanvas();
    const CanvasScaler* scaler = root->gameObject()->getComponent<CanvasScaler>();
    return scaler ? scaler->referencePixelsPerUnit : 100.0f;
}

int Canvas::sortingLayerValue() const {
    const int id = SortingLayers::find(sortingLayerName_);
    // An unknown layer name falls back to 0.
    return id < 0 ? 0 : id;
}

void Canvas::onEnable() {
    if (Engine::exists()) EventSystem::current().addCanvas(this);
}

void Canvas::onDisable() {
    // The service may be absent, for instance during shutdown, and then there is no list to leave.
    if (Engine::exists())
        if (auto* es = Engine::current().findService<EventSystem>()) es->removeCanvas(this);
}

void Canvas::placeRoot(RectTransform& rect) {
    const CanvasScaler* scaler = gameObject()->getComponent<CanvasScaler>();
    Transform* t = transform();
    Camera* camera = renderMode_ == RenderMode::ScreenSpaceCamera ? worldCamera_.get() : nullptr;
    // A world canvas keeps the transform it was given; only the scale factor is reset.
    if (renderMode_ == RenderMode::WorldSpace) {
        scaleFactor_ = 1.0f;
        return;
    }
    const Rect pixels =
        camera ? camera->pixelRect()
               : Rect(0.0f, 0.0f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    scaleFactor_ = scaler ? scaler->computeScaleFactor(pixels.size()) : 1.0f;
    // The rect is in canvas units, and the local scale set below multiplies it back. At 1920x1080
    // with a factor of 2 it is 960x540, and the scale of 2 covers the full screen again.
    rect.setFrame(Vector2(0.0f), Vector2(0.0f), Vector2(0.5f), pixels.size() / scaleFactor_);
    if (!camera) {
        // Overlay: world units are screen pixels, the rect covers the screen.
        t->setPosition(Vector3(pixels.center(), 0.0f));
        t->setRotation(Quaternion(1, 0, 0, 0));
        t->setLocalScale(Vector3(scaleFactor_));
        return;
    }
    // In front of the camera, one canvas unit per scaled screen pixel of its view.
    const float unitsPerPixel = 2.0f * camera->orthographicSize() / std::max(1.0f, pixels.height);
    const Transform* ct = camera->transform();
    t->setPosition(ct->position() + ct->forward() * planeDistance_);
    t->setRotation(ct->rotation());
    // The parent's scale is divided out so that the canvas ends up at world scale s. A zero axis
    // is treated as 1 to avoid dividing by zero.
    Vector3 parentScale = t->parent() ? t->parent()->lossyScale() : Vector3(1.0f);
    for (int i = 0; i < 3; ++i)
        if (parentScale[i] == 0.0f) parentScale[i] = 1.0f;
    // With an orthographic size of 5 and a view 1000 pixels high, a pixel is 0.01 world units; a
    // factor of 2 makes one canvas unit 0.02.
    const float s = unitsPerPixel * scaleFactor_;
    t->setLocalScale(Vector3(s / parentScale.x, s / parentScale.y, s / parentScale.z));
}

// The order matters: the root frame must be applied before sizes are fitted, and sizes must be
// final before groups position their children. Nested canvases return early, as the root's passes
// already cover them.
void Canvas::refresh() {
    if (!gameObject() || !isRootCanvas()) return;
    RectTransform* rect = gameObject()->getComponent<RectTransform>();
    if (!rect) rect = gameObject()->addComponent<RectTransform>();
    placeRoot(*rect);
    rect->apply();
    fitPass(*gameObject());
    groupPass(*gameObject());
    sortingPass(*gameObject(), this);
}

}  // namespace eng
