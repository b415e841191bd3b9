#pragma once
// A fireplace switched by a tap: "Opened" (the fire) or "Closed". Every open fireplace of the room
// shares one looping "fire" sound: the first to open starts it, and it stops only when no active
// fireplace is left open (closing, disabling or the room going off). Carries its own collider.
#include "engine/core/Event.h"
#include "game/framework/core/MyCollButton.h"
#include "game/furniture/props/switch/StateChildren.h"

namespace tt {

class Floor_Fire : public MyCollButton {
public:
    bool isOpened = false;
    StateChildren looks;

    void start() override;
    virtual void ChangeOpenClose(bool open);

    void onEnable() override;
    void onDisable() override;

    static void reflect(eng::FieldTable<Floor_Fire>& t);

private:
    static void StartLoop();
    // Stops the shared loop when no active fireplace is open.
    static void StopLoopIfNoneOpen();

    eng::Subscription click_;
};

}  // namespace tt
