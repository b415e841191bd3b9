/*
 * Registers the chalk row, whose behaviour is all in the PaintButtonRow template.
 */
#include "game/furniture/props/painting/MyPaint_Line.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/furniture/props/painting/Brush_Line.h"
#include "game/furniture/props/painting/Paint_LineRenderer.h"

namespace tt {

// Instantiated here, where the headers of both template arguments are included.
template class PaintButtonRow<Brush_Line, Paint_LineRenderer>;

namespace {
eng::ComponentRegistration<MyPaint_Line> registration("MyPaint_Line");
}

void MyPaint_Line::reflect(eng::FieldTable<MyPaint_Line>&) {}

}  // namespace tt
