#pragma once
// Immediate-mode on-screen buttons: code calls button(rect, label) every frame it wants the
// button shown; the call answers true in the frame a touch that began inside the rect ends inside
// it. Rects are screen pixels from the bottom-left. The buttons asked for in a frame are drawn
// over the screen picture at the end of that frame (a grey box with the label).
#include <map>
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

    bool button(const Rect& rect, const std::string& label);

private:
    void beginFrame();
    void draw(RenderDevice& screen);

    Engine& engine_;
    Input& input_;
    std::map<int, Vector2> pressStart_;  // where each finger touched down
    std::vector<std::pair<Rect, std::string>> shown_;
};

}  // namespace eng
