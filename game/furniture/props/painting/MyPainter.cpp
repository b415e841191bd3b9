#include "game/furniture/props/painting/MyPainter.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/furniture/props/painting/Brush.h"
#include "game/furniture/props/painting/Paint.h"

namespace tt {

namespace {
eng::ComponentRegistration<MyPainter> registration("MyPainter");
}

void MyPainter::reflect(eng::FieldTable<MyPainter>&) {}

Paint* MyPainter::GetPaint() {
    if (!_paint) _paint = gameObject()->getComponentInChildren<Paint>(true);
    if (!_paint && !warnedNoBoard_) {
        warnedNoBoard_ = true;
        eng::Log::warning("MyPainter '" + gameObject()->name() + "': no painting board among its children");
    }
    return _paint.get();
}

void MyPainter::ChooseBrush(Brush* choosedBrush, bool canPaint) {
    Paint* board = GetPaint();
    // Without a board the row stays as it is: a raised brush that paints nothing would mislead.
    if (!board) return;
    for (const auto& brush : brushes)
        if (Brush* b = brush.get()) b->SetChoose(false);
    board->canDraw = canPaint;
    if (canPaint && choosedBrush) {
        choosedBrush->SetChoose(true);
        board->brushSize = choosedBrush->brushSize;
        board->choosedColor = choosedBrush->color;
    }
}

}  // namespace tt
