#pragma once
// A glass cabinet: "Closed" (the doors) shown only when closed; "Opened" holds the contents and
// stays active, its own sprite drawn only when open, and while closed every touchable item among
// its active descendants cannot be dragged and every vessel there takes nothing (its 2D collider
// is off). The contents stay in place. Toggled like OpenCloseShelf; needs both children.
#include "engine/assets/FieldTable.h"
#include "engine/assets/SerialEvent.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "game/framework/core/SoundType.h"
#include "game/furniture/props/switch/StateChildren.h"

namespace tt {

class OpenCloseShelf_Coll : public eng::Behaviour {
public:
    StateChildren looks;
    SoundType openShifSound = SoundType::none;
    SoundType closeShifSound = SoundType::none;
    bool isOpened = false;
    eng::SerialEvent<bool> onOpenCloseShelf;

    void start() override;
    void ChangeOpenClose(bool open, bool isInit);

    static void reflect(eng::FieldTable<OpenCloseShelf_Coll>& t);

private:
    eng::SubscriptionBag clicks_;
    bool usable_ = false;
};

}  // namespace tt
