#pragma once
// Immediate-mode on-screen buttons: code calls button(rect, label) every frame it wants the
// button shown; the call answers true in the frame a touch that began inside the rect ends inside
// it. Rects are screen pixels from the bottom-left. The buttons asked for in a frame are drawn
// over the screen picture at the end of that frame (a grey box with the label).
// layoutButton(label, caption) places its button itself: the layout buttons of a frame stack from
// the screen's top-left corner downward in the order they are asked for, each with its caption
// (the asking object's name, say) in small text under the label. A layout button is pressed by
// name: a touch that began on it, as the last frame showed it, and ended inside that same place,
// even when the buttons above it went away meanwhile and the layout moved it up. Scripts aim at a
// layout button by
// its label and caption through shownRect between frames, when it answers for the last frame.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/math/Rect.h"

namespace eng {

class Input;
class RenderDevice;

class GuiButtons : public EngineService {
public:
    explicit GuiButtons(Engine& engine);
    static GuiButtons& current();

    // Pixel sizes of the automatic layout.
    static constexpr float kLayoutMargin = 12.0f;
    static constexpr float kLayoutWidth = 260.0f;
    static constexpr float kLayoutHeight = 64.0f;
    static constexpr float kLayoutGap = 8.0f;

    // A button asked for in the latest frame.
    struct Shown {
        Rect rect;
        std::string label;
        std::string caption;
        bool laidOut = false;
    };

    bool button(const Rect& rect, const std::string& label);
    bool layoutButton(const std::string& label, const std::string& caption);
    // Where the first layout button of this label and caption was asked for in the latest frame
    // (between frames: the frame just run); nullopt when there was none.
    std::optional<Rect> shownRect(const std::string& label, const std::string& caption) const;
    const std::vector<Shown>& shown() const { return shown_; }

private:
    void beginFrame();
    bool pressed(const Rect& rect) const;
    void draw(RenderDevice& screen);

    Engine& engine_;
    Input& input_;
    std::map<int, Vector2> pressStart_;   // where each finger touched down
    std::map<int, Shown> pressedLayout_;  // the layout button each finger touched down on
    std::vector<Shown> shown_;
    int laidOut_ = 0;
};

}  // namespace eng
