#pragma once
// One brush button of a texture board's row: a click on its UI button picks it (its group raises
// it and hands its stamp radius and colour to the board) or, when it is the picked one, lowers it
// again and stops painting. The colour (1, 1, 1, 0) makes it the eraser.
#include "engine/assets/FieldTable.h"
#include "game/furniture/props/painting/PaintButton.h"

namespace tt {

class Brush;
class MyPainter;
extern template class PaintButton<Brush, MyPainter>;

class Brush : public PaintButton<Brush, MyPainter> {
public:
    // Stamp radius in texture pixels.
    int brushSize = 0;

    Brush() : PaintButton("Brush") {}

    static void reflect(eng::FieldTable<Brush>& t);
};

}  // namespace tt
