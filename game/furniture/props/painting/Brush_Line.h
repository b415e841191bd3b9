#pragma once
// One chalk button of a line board's row: like Brush, but its size is the line width in world
// units and its group is a MyPaint_Line.
#include "engine/assets/FieldTable.h"
#include "game/furniture/props/painting/PaintButton.h"

namespace tt {

class Brush_Line;
class MyPaint_Line;
extern template class PaintButton<Brush_Line, MyPaint_Line>;

class Brush_Line : public PaintButton<Brush_Line, MyPaint_Line> {
public:
    // Line width in world units.
    float brushSize = 0.1f;

    Brush_Line() : PaintButton("Brush_Line") {}

    static void reflect(eng::FieldTable<Brush_Line>& t);
};

}  // namespace tt
