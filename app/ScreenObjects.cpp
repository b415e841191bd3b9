/*
 * Lists colliders, UI graphics, text meshes and laid-out buttons with their boxes in picture
 * pixels, measured from the top left, and turns the list into JSON. collect finds a camera for
 * each world or canvas box, projects the box through it and skips objects that have no usable
 * camera; buttons already come as screen rectangles and need just the flip. toJson adds the text
 * or the angle for the kinds that carry one.
 */
#include "app/ScreenObjects.h"

#include <utility>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/InputScript.h"
#include "engine/math/Bounds.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GuiButtons.h"

namespace app {

namespace {

// The screen box of a world box seen through the camera (null: the box is in screen pixels
// already, as under an overlay canvas), flipped to the picture's top-left origin.
eng::Rect toPicture(const eng::Bounds& b, const eng::Camera* camera, int height) {
    // The limits start inside out, so the first corner replaces all of them. lowest() is needed
    // for the maxima, as min() of a float is a tiny positive number.
    float x0 = std::numeric_limits<float>::max(), y0 = x0;
    float x1 = std::numeric_limits<float>::lowest(), y1 = x1;
    const eng::Vector3 lo = b.min(), hi = b.max();
    for (int i = 0; i < 8; ++i) {
        // The three bits of i pick the low or high side of each axis: i = 5 takes hi.x, lo.y and
        // hi.z. Through a turned or perspective camera any of the eight corners may be the
        // outermost.
        const eng::Vector3 corner((i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z);
        const eng::Vector3 s = camera ? camera->worldToScreenPoint(corner) : corner;
        x0 = std::min(x0, s.x);
        x1 = std::max(x1, s.x);
        y0 = std::min(y0, s.y);
        y1 = std::max(y1, s.y);
    }
    // With height 720, a box from y 100 to 150 above the bottom gets its top at 720 - 150 = 570
    // and keeps its height of 50.
    return eng::Rect(x0, static_cast<float>(height) - y1, x1 - x0, y1 - y0);
}

float rounded(float v) {
    // Keeps one decimal: 12.34 becomes 12.3.
    return std::round(v * 10.0f) / 10.0f;
}

}  // namespace

std::vector<ScreenObjects::Entry> ScreenObjects::collect(eng::Engine& engine, int height) {
    std::vector<Entry> out;
    auto add = [&](const eng::GameObject& o, const char* kind, const eng::Bounds& b, const eng::Camera* cam,
                   std::string text = {}) {
        out.push_back({o.path(), kind, toPicture(b, cam, height), std::move(text)});
    };
    // World objects as the camera that shows them draws them (a full-screen map's own camera above
    // the room's), as scripts aim at them.
    auto addWorld = [&](const eng::GameObject& o, const char* kind, const eng::Bounds& b,
                        std::string text = {}) {
        if (const eng::Camera* cam = eng::InputScript::cameraSeeing(o, b.center))
            add(o, kind, b, cam, std::move(text));
    };
    // A turned object (a tilted beam, a pouring pot) shows its angle, which its box does not.
    auto addCollider = [&](const eng::GameObject& o, const eng::Bounds& b) {
        const std::size_t before = out.size();
        addWorld(o, "collider", b);
        // No entry was added because no camera sees the object; back() would then be another
        // object's entry, or invalid on an empty list.
        if (out.size() == before) return;
        float z = o.transform()->eulerAngles().z;
        // Gives small tilts a sign: 350 degrees becomes -10.
        if (z > 180) z -= 360;
        out.back().angle = z;
    };
    for (eng::Collider* c : engine.findObjectsOfType<eng::Collider>())
        addCollider(*c->gameObject(), c->bounds());
    for (eng::Collider2D* c : engine.findObjectsOfType<eng::Collider2D>())
        addCollider(*c->gameObject(), c->bounds());
    for (eng::Graphic* g : engine.findObjectsOfType<eng::Graphic>()) {
        const eng::Canvas* canvas = g->canvas();
        if (!canvas) continue;
        const eng::Camera* cam = canvas->eventCamera();
        // toPicture reads a null camera as "already in pixels", which holds for an overlay canvas;
        // another canvas without a camera has no screen place to report.
        if (!cam && !canvas->isOverlay()) continue;
        add(*g->gameObject(), "ui", g->bounds(), cam);
    }
    for (eng::TextMesh* t : engine.findObjectsOfType<eng::TextMesh>())
        addWorld(*t->gameObject(), "text", t->bounds(), t->text());
    if (const auto* gui = engine.findService<eng::GuiButtons>())
        for (const auto& b : gui->shown())
            if (b.laidOut)
                out.push_back({b.caption, "button",
                               eng::Rect(b.rect.x, static_cast<float>(height) - b.rect.y - b.rect.height,
                                         b.rect.width, b.rect.height),
                               b.label});
    return out;
}

nlohmann::json ScreenObjects::toJson(const std::vector<Entry>& entries, int width, int height) {
    nlohmann::json objects = nlohmann::json::array();
    for (const Entry& e : entries) {
        nlohmann::json o = {
            {"path", e.path},
            {"kind", e.kind},
            {"rect", {rounded(e.rect.x), rounded(e.rect.y), rounded(e.rect.width), rounded(e.rect.height)}}};
        if (e.kind == "text" || e.kind == "button") o["text"] = e.text;
        if (e.kind == "collider") o["angle"] = rounded(e.angle);
        objects.push_back(std::move(o));
    }
    return {{"width", width}, {"height", height}, {"objects", objects}};
}

}  // namespace app
