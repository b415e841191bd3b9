#include "game/furniture/props/painting/MyPaint_Line.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/furniture/props/painting/Brush_Line.h"
#include "game/furniture/props/painting/Paint_LineRenderer.h"

namespace tt {

namespace {
eng::ComponentRegistration<MyPaint_Line> registration("MyPaint_Line");
}

void MyPaint_Line::reflect(eng::FieldTable<MyPaint_Line>&) {}

Paint_LineRenderer* MyPaint_Line::GetPaint() {
    if (!_paint) _paint = gameObject()->getComponentInChildren<Paint_LineRenderer>(true);
    if (!_paint && !warnedNoBoard_) {
        warnedNoBoard_ = true;
        eng::Log::warning("MyPaint_Line '" + gameObject()->name() +
                          "': no painting board among its children");
    }
    return _paint.get();
}

void MyPaint_Line::ChooseBrush(Brush_Line* choosedBrush, bool canPaint) {
    Paint_LineRenderer* board = GetPaint();
    // Without a board the row stays as it is: a raised brush that paints nothing would mislead.
    if (!board) return;
    for (const auto& brush : brushes)
        if (Brush_Line* b = brush.get()) b->SetChoose(false);
    board->canDraw = canPaint;
    if (canPaint && choosedBrush) {
        choosedBrush->SetChoose(true);
        board->brushSize = choosedBrush->brushSize;
        board->choosedColor = choosedBrush->color;
    }
}

}  // namespace tt
