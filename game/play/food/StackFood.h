#pragma once
// Marks the finished burger, the result of the burger recipe; it holds no data and does nothing.
#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"

namespace tt {

class StackFood final : public eng::Behaviour {
public:
    static void reflect(eng::FieldTable<StackFood>& /*t*/) {}
};

}  // namespace tt
