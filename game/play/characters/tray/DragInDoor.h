#pragma once
// A door that takes characters: a character dropped into its doorway goes through to the scene
// behind the door (its DoorType), waits in the tray during the switch and comes out at that
// scene's arrival point for the room it left. Only characters belong here; the door ignores
// entries while a scene switch already runs, so one drop makes one switch.
#include "engine/assets/FieldTable.h"
#include "engine/core/Event.h"
#include "game/play/vessels/Vessel.h"

namespace tt {

class Character;

class DragInDoor final : public Vessel {
public:
    // Seconds from the switch call to the character's move into the tray.
    static constexpr double kToTraySeconds = 0.5;

    void start() override;
    // Editor defaults: no motion into the doorway, title `door`, only what lands inside it.
    void Reset();

    static void reflect(eng::FieldTable<DragInDoor>& t) { reflectVessel(t); }

private:
    void OnCharacterIn(Goods* item);
    // The door stops counting the character it passed, which now waits in the tray.
    void HandOver(Character* chara);

    eng::SubscriptionBag doorSubscriptions_;
};

}  // namespace tt
