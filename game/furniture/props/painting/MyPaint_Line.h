#pragma once
// The chalk row of a line board: the chalks enrol themselves as they start, and a click on one of
// them goes through ChooseBrush, which lowers the whole row, switches drawing on or off and, when
// on, raises the clicked chalk and hands its width and colour to the board. The board is the
// Paint_LineRenderer found among the group's descendants on first use.
#include "engine/assets/FieldTable.h"
#include "game/furniture/props/painting/PaintButtonRow.h"

namespace tt {

class Brush_Line;
class Paint_LineRenderer;
extern template class PaintButtonRow<Brush_Line, Paint_LineRenderer>;

class MyPaint_Line : public PaintButtonRow<Brush_Line, Paint_LineRenderer> {
public:
    MyPaint_Line() : PaintButtonRow("MyPaint_Line") {}

    static void reflect(eng::FieldTable<MyPaint_Line>& t);
};

}  // namespace tt
