#pragma once
// The chalk row of a line board: the chalks enrol themselves as they start, and a click on one of
// them goes through ChooseBrush, which lowers the whole row, switches drawing on or off and, when
// on, raises the clicked chalk and hands its width and colour to the board. The board is the
// Paint_LineRenderer found among the group's descendants on first use.
#include <vector>

#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace tt {

class Brush_Line;
class Paint_LineRenderer;

class MyPaint_Line : public eng::Behaviour {
public:
    std::vector<eng::Handle<Brush_Line>> brushes;

    // The board among the descendants, or nullptr (logged once) when there is none.
    Paint_LineRenderer* GetPaint();
    void ChooseBrush(Brush_Line* choosedBrush, bool canPaint);

    static void reflect(eng::FieldTable<MyPaint_Line>& t);

private:
    eng::Handle<Paint_LineRenderer> _paint;
    bool warnedNoBoard_ = false;
};

}  // namespace tt
