#pragma once
// One sheet of toilet paper (beside its carried-item component). While it hangs at a roll, its
// first press pulls it off and brings the next sheet out; binned, it gives its sheet back to the
// roll it came from. Pooled sheets are reused by any roll, so the roll is taken again each time
// the sheet is enabled under one.
#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace tt {

class ToiletPaper;

class ToiletPaperItem : public eng::Behaviour {
public:
    eng::Handle<ToiletPaper> toiltePaper;
    bool canCreatePaper = true;

    void onEnable() override;
    void start() override;
    void Pressed();
    void Binned();

    static void reflect(eng::FieldTable<ToiletPaperItem>&) {}

private:
    eng::SubscriptionBag subscriptions_;
};

}  // namespace tt
