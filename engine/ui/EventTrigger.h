#pragma once
// Hands a UI element's pointer press and drag to events that scene data wires up, with the
// pointer's event data as the argument, so a script can take UI pointer input without being a
// handler itself. The data travels as {"pointerId", "position", "delta", "pressPosition"}.
#include "engine/assets/SerialEvent.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/PointerEventData.h"

namespace eng {

class EventTrigger : public Behaviour, public IPointerDownHandler, public IDragHandler {
public:
    SerialEvent<PointerEventData> pointerDown;
    SerialEvent<PointerEventData> drag;

    void onPointerDown(PointerEventData& data) override;
    void onDrag(PointerEventData& data) override;

    static void reflect(FieldTable<EventTrigger>& t) {
        t.field("pointerDown", &EventTrigger::pointerDown).field("drag", &EventTrigger::drag);
    }
};

template <>
struct FieldIO<PointerEventData> {
    static bool read(const Json& j, PointerEventData& out, BuildContext& ctx) {
        if (!j.is_object()) return ctx.fail("expected pointer event data, got " + detail::typeNameOf(j));
        if (auto it = j.find("pointerId"); it != j.end() && !FieldIO<int>::read(*it, out.pointerId, ctx))
            return false;
        if (auto it = j.find("position"); it != j.end() && !FieldIO<Vector2>::read(*it, out.position, ctx))
            return false;
        if (auto it = j.find("delta"); it != j.end() && !FieldIO<Vector2>::read(*it, out.delta, ctx))
            return false;
        if (auto it = j.find("pressPosition");
            it != j.end() && !FieldIO<Vector2>::read(*it, out.pressPosition, ctx))
            return false;
        return true;
    }
    static Json write(const PointerEventData& d, WriteContext& w) {
        return Json{{"pointerId", d.pointerId},
                    {"position", FieldIO<Vector2>::write(d.position, w)},
                    {"delta", FieldIO<Vector2>::write(d.delta, w)},
                    {"pressPosition", FieldIO<Vector2>::write(d.pressPosition, w)}};
    }
};

}  // namespace eng
