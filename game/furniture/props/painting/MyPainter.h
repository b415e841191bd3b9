#pragma once
// The brush row of a texture board: the brushes enrol themselves as they start, and a click on one
// of them goes through ChooseBrush, which lowers the whole row, switches painting on or off and,
// when on, raises the clicked brush and hands its radius and colour to the board. The board is the
// Paint found among the group's descendants on first use.
#include "engine/assets/FieldTable.h"
#include "game/furniture/props/painting/PaintButtonRow.h"

namespace tt {

class Brush;
class Paint;
extern template class PaintButtonRow<Brush, Paint>;

class MyPainter : public PaintButtonRow<Brush, Paint> {
public:
    MyPainter() : PaintButtonRow("MyPainter") {}

    static void reflect(eng::FieldTable<MyPainter>& t);
};

}  // namespace tt
