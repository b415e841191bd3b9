/*
 * Registers the chalk component and its data fields, with the click behaviour taken from the
 * PaintButton template.
 */
#include "game/furniture/props/painting/Brush_Line.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/furniture/props/painting/MyPaint_Line.h"

namespace tt {

// The header's extern template stops other files from instantiating this, so they link against
// this one.
template class PaintButton<Brush_Line, MyPaint_Line>;

namespace {
eng::ComponentRegistration<Brush_Line> registration("Brush_Line");
}

void Brush_Line::reflect(eng::FieldTable<Brush_Line>& t) {
    t.field("myPainter", &Brush_Line::myPainter)
        .field("brushSize", &Brush_Line::brushSize)
        .field("color", &Brush_Line::color)
        .field("isChoosed", &Brush_Line::isChoosed);
}

}  // namespace tt
