#pragma once
// A cupboard with two looks: "Opened" shown when open, "Closed" when closed. A tap on the
// object's own collider button toggles it, or, without one, a tap on either look's button. Each
// tap plays the state's sound and raises onOpenCloseShelf with the new state.
#include "engine/assets/FieldTable.h"
#include "engine/assets/SerialEvent.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "game/framework/core/SoundType.h"
#include "game/furniture/props/switch/StateChildren.h"

namespace tt {

class OpenCloseShelf : public eng::Behaviour {
public:
    StateChildren looks;
    bool isOpened = false;
    eng::SerialEvent<bool> onOpenCloseShelf;
    SoundType openShlf_Sound = SoundType::none;
    SoundType closeShlf_Sound = SoundType::none;

    void start() override;
    // A tap: the new state with its sound, then onOpenCloseShelf.
    virtual void ChangeState(bool open);
    // The look of a state, without sound.
    virtual void Init(bool open);
    virtual void ChangeOpenClose(bool open);

    static void reflect(eng::FieldTable<OpenCloseShelf>& t);

private:
    eng::SubscriptionBag clicks_;
};

}  // namespace tt
