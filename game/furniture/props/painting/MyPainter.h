#pragma once
// The brush row of a texture board: the brushes enrol themselves as they start, and a click on one
// of them goes through ChooseBrush, which lowers the whole row, switches painting on or off and,
// when on, raises the clicked brush and hands its radius and colour to the board. The board is the
// Paint found among the group's descendants on first use.
#include <vector>

#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace tt {

class Brush;
class Paint;

class MyPainter : public eng::Behaviour {
public:
    std::vector<eng::Handle<Brush>> brushes;

    // The board among the descendants, or nullptr (logged once) when there is none.
    Paint* GetPaint();
    void ChooseBrush(Brush* choosedBrush, bool canPaint);

    static void reflect(eng::FieldTable<MyPainter>& t);

private:
    eng::Handle<Paint> _paint;
    bool warnedNoBoard_ = false;
};

}  // namespace tt
