/*
 * Collects pointer positions in paintPos and hands the whole list to the line renderer in ren. The
 * press opens a line, drags extend it, and leaving the board or releasing empties ren and paintPos
 * together, which leaves the drawn line in place as a child object. An empty ren during a stroke
 * is therefore the sign that the next drag inside the board must open a new line. The collider
 * found in start decides what counts as inside, and without one every drag counts as outside.
 */
#include "game/furniture/props/painting/Paint_LineRenderer.h"

#include <cmath>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "game/framework/core/MyUtil.h"
#include "game/framework/shell/SceneProperty.h"

namespace tt {

namespace {
// The method is registered under a string so that scene data can bind to it; the string has to
// stay in step with those bindings.
eng::ComponentRegistration<Paint_LineRenderer> registration = [] {
    eng::ComponentRegistration<Paint_LineRenderer> r("Paint_LineRenderer");
    r.method("CleanAllLine", &Paint_LineRenderer::CleanAllLine);
    return r;
}();
}  // namespace

void Paint_LineRenderer::reflect(eng::FieldTable<Paint_LineRenderer>& t) {
    t.field("canDraw", &Paint_LineRenderer::canDraw)
        .field("brushSize", &Paint_LineRenderer::brushSize)
        .field("choosedColor", &Paint_LineRenderer::choosedColor)
        .field("material", &Paint_LineRenderer::material);
}

// A 3D collider wins when the object carries both kinds; the 2D one is looked for only when there
// is none.
void Paint_LineRenderer::start() {
    eng::GameObject* o = gameObject();
    if (auto* c = o->getComponent<eng::Collider>())
        thisColl = eng::Handle<eng::Component>(c);
    else if (auto* c2 = o->getComponent<eng::Collider2D>())
        thisColl = eng::Handle<eng::Component>(c2);
    else
        eng::Log::warning("Paint_LineRenderer '" + o->name() +
                          "': no collider, strokes cannot reach the board");
}

int Paint_LineRenderer::boardOrder() const {
    const auto* own = gameObject()->getComponent<eng::Renderer>();
    return own ? own->sortingOrder() : 0;
}

// Tests the collider's bounds rather than its shape, so a point in the corner of the box around a
// round collider still counts as inside.
bool Paint_LineRenderer::insideBoard(const eng::Vector3& p) const {
    eng::Component* c = thisColl.get();
    if (!c) return false;
    eng::Bounds box;
    if (auto* c3 = dynamic_cast<eng::Collider*>(c))
        box = c3->bounds();
    else if (auto* c2 = dynamic_cast<eng::Collider2D*>(c))
        box = c2->bounds();
    return MyUtil::Contains_IgnoreZ(box, p);
}

// Only x and y come from the camera; z is replaced by the board's own, so the points of a line
// share the board's depth. Without a main camera the result is x 0, y 0 at that depth.
eng::Vector3 Paint_LineRenderer::GetMousePos() {
    const float z = transform()->position().z;
    eng::Camera* cam = SceneProperty::Instance()->MainCam();
    if (!cam) return {0, 0, z};
    const eng::Vector2 pointer = eng::Input::current().mousePosition();
    const eng::Vector3 p = cam->screenToWorldPoint(eng::Vector3(pointer, 0.0f));
    return {p.x, p.y, z};
}

void Paint_LineRenderer::CreateANewLine() {
    // The counter is raised before use, so the first line is "Line1", and CleanAllLine does not
    // reset it, so names are not reused after a clean.
    eng::GameObject* line = eng::createObject("Line" + std::to_string(++linesMade_), transform());
    auto* r = line->addComponent<eng::LineRenderer>();
    if (material) r->setMaterial(material);
    r->setStartColor(choosedColor);
    r->setEndColor(choosedColor);
    r->setStartWidth(brushSize);
    r->setEndWidth(brushSize);
    r->setNumCapVertices(2);
    r->setNumCornerVertices(2);
    // The points come from GetMousePos in world space, while the line object is a child of the
    // board; local space would apply the board's transform to them a second time.
    r->setUseWorldSpace(true);
    // Every line one order above the board; among themselves the later drawn on top, by creation.
    r->setSortingOrder(boardOrder() + 1);
    ren = r;
}

void Paint_LineRenderer::showPoints() {
    if (eng::LineRenderer* r = ren.get()) r->setPositions(paintPos);
}

void Paint_LineRenderer::onMouseDown() {
    if (!canDraw) return;
    pan_.TakeOver();
    stroke_ = true;
    CreateANewLine();
    // The press is on the collider itself, so its point is taken as it is.
    lastPos = GetMousePos();
    paintPos.assign(1, lastPos);
    showPoints();
}

void Paint_LineRenderer::onMouseDrag() {
    // stroke_ is set only by a press that found canDraw on, so enabling drawing in mid-gesture
    // paints nothing until the next press.
    if (!canDraw || !stroke_) return;
    const eng::Vector3 p = GetMousePos();
    if (insideBoard(p)) {
        // ren is empty here after the stroke left the board, so the line restarts at the point of
        // return instead of being joined across the gap.
        if (!ren) {
            CreateANewLine();
            lastPos = p;
            paintPos.assign(1, p);
        } else if (std::hypot(p.x - lastPos.x, p.y - lastPos.y) > kMinStep) {
            // With kMinStep 0.1, a move of (0.06, 0.06) is about 0.085 long and is dropped, while
            // (0.08, 0.08) is about 0.113 and is kept. lastPos moves only with a kept point, so
            // slow small moves add up until they pass the limit.
            paintPos.push_back(p);
            lastPos = p;
        }
        showPoints();
    } else {
        paintPos.clear();
        ren = {};
    }
}

// Does not look at canDraw, so a stroke whose drawing was switched off midway still gives the pan
// back and closes its line.
void Paint_LineRenderer::onMouseUp() {
    pan_.GiveBack();
    stroke_ = false;
    paintPos.clear();
    ren = {};
}

// stroke_ is left alone: after a clean in mid-stroke, the next drag inside the board finds ren
// empty and opens a new line.
void Paint_LineRenderer::CleanAllLine() {
    paintPos.clear();
    ren = {};
    for (const auto& child : gameObject()->children()) eng::destroy(child.get());
}

}  // namespace tt
