/*
 * Registers the brush component and its data fields; the click behaviour comes from the
 * PaintButton template.
 */
#include "game/furniture/props/painting/Brush.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/furniture/props/painting/MyPainter.h"

namespace tt {

// Pairs with the extern template in the header, so the code is generated here once.
template class PaintButton<Brush, MyPainter>;

namespace {
eng::ComponentRegistration<Brush> registration("Brush");
}

void Brush::reflect(eng::FieldTable<Brush>& t) {
    t.field("myPainter", &Brush::myPainter)
        .field("brushSize", &Brush::brushSize)
        .field("color", &Brush::color)
        .field("isChoosed", &Brush::isChoosed);
}

}  // namespace tt
