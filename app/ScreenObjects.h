#pragma once
// Where the things a child can tap or read are on screen in the current frame: every live
// collider, UI graphic and text mesh of the loaded scenes, with its object's path and its screen
// rectangle in picture pixels (origin top-left, as in the screenshot). Written beside each
// screenshot as "<name>.objects.json", so a run can be checked by named objects as well as by
// its pictures (a button that left the screen, a label cut at an edge).
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/math/Rect.h"

namespace app {

class ScreenObjects {
public:
    struct Entry {
        std::string path;
        std::string kind;  // "collider", "ui", "text" or "button"
        eng::Rect rect;    // picture pixels, top-left origin
        // What a text mesh shows (its markup included) or a button's label; empty for the others.
        std::string text;
        float angle = 0;  // a collider's object's turn about the view axis, degrees in (-180, 180]
    };

    // height: the picture's height in pixels, for the flip to a top-left origin.
    static std::vector<Entry> collect(eng::Engine& engine, int height);
    // {"width": w, "height": h, "objects": [{"path", "kind", "rect": [x, y, w, h]}...]}; text
    // meshes and buttons also carry "text", colliders "angle". The immediate-mode buttons of the
    // frame are listed as "button", their path the caption that names their owner.
    static nlohmann::json toJson(const std::vector<Entry>& entries, int width, int height);
};

}  // namespace app
