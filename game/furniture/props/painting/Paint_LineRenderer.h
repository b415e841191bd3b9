#pragma once
// A line board: each stroke of the finger across the board's own collider becomes a line of its
// own, a child object with a world-space line renderer in the chosen colour and width, drawn
// above the board, newer lines over older ones. A stroke that leaves the collider's x-y bounds
// ends there; coming back starts a new line. The camera pan is off for the stroke. Lines last
// until CleanAllLine (a scene binding, such as a sponge button) removes them.
#include <memory>
#include <vector>

#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "game/furniture/props/painting/StrokePan.h"

namespace tt {

class Paint_LineRenderer : public eng::Behaviour {
public:
    // A point joins the line only when it lies farther than this from the last one, in x and y.
    static constexpr float kMinStep = 0.1f;

    bool canDraw = true;
    float brushSize = 0.1f;
    eng::Color choosedColor = eng::Color::white;
    std::vector<eng::Vector3> paintPos;
    eng::Handle<eng::LineRenderer> ren;
    eng::Vector3 lastPos{0.0f};
    std::shared_ptr<eng::Material> material;
    // The board's own collider (3D or 2D), taken at start.
    eng::Handle<eng::Component> thisColl;

    void CreateANewLine();
    // The pointer in world space at the board's depth.
    eng::Vector3 GetMousePos();
    void CleanAllLine();

    void start() override;
    void onMouseDown() override;
    void onMouseDrag() override;
    void onMouseUp() override;

    static void reflect(eng::FieldTable<Paint_LineRenderer>& t);

private:
    bool insideBoard(const eng::Vector3& p) const;
    void showPoints();
    // The board's own drawing order; lines go above it.
    int boardOrder() const;

    StrokePan pan_;
    bool stroke_ = false;
    int linesMade_ = 0;
};

}  // namespace tt
