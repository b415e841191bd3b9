#pragma once
// A finger record for scene data: its id, a begin and an end event and a leave flag. Kept for
// scenes that carry it; it does nothing by itself.
#include "engine/assets/FieldTable.h"
#include "engine/assets/SerialEvent.h"
#include "engine/core/Behaviour.h"

namespace tt {

class FingerItem final : public eng::Behaviour {
public:
    int FingerID = 0;
    eng::SerialEvent<> BeginEvent;
    eng::SerialEvent<> EndedEvent;
    bool FingerLeave = false;

    static void reflect(eng::FieldTable<FingerItem>& t) {
        t.field("FingerID", &FingerItem::FingerID)
            .field("BeginEvent", &FingerItem::BeginEvent)
            .field("EndedEvent", &FingerItem::EndedEvent)
            .field("FingerLeave", &FingerItem::FingerLeave);
    }
};

}  // namespace tt
