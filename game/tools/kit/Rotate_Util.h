#pragma once
// Turns its object about z from UI pointer events (an event trigger hands them on): a press
// turns it by `Speed` degrees a second for that frame, a drag by the pointer's vertical motion.
#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/PointerEventData.h"

namespace tt::kit {

class Rotate_Util : public eng::Behaviour {
public:
    float Speed = 500.0f;
    float z = 0.0f;

    void OnMouseDown(eng::PointerEventData data);
    void OnMouseDrag(eng::PointerEventData data);

    static void reflect(eng::FieldTable<Rotate_Util>& t) { t.field("Speed", &Rotate_Util::Speed); }
};

}  // namespace tt::kit
