/*
 * Registers the brush row, which adds no fields to its template base.
 */
#include "game/furniture/props/painting/MyPainter.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/furniture/props/painting/Brush.h"
#include "game/furniture/props/painting/Paint.h"

namespace tt {

// The header only forward-declares Brush and Paint; this file includes both.
template class PaintButtonRow<Brush, Paint>;

namespace {
eng::ComponentRegistration<MyPainter> registration("MyPainter");
}

void MyPainter::reflect(eng::FieldTable<MyPainter>&) {}

}  // namespace tt
