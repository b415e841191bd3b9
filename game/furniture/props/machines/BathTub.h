#pragma once
// A bathtub: each goods put into its vessel turns the bubbles on and opens the water ("Waterdrops"
// with the running-water loop); each removal turns both off, even with other goods still in. The
// shower button `pentou` toggles the water. The loop is this tub's own: it starts only while the
// water shows and no loop of its own plays, stops only when it is still its own, and pauses with
// the tub (left floor) to resume when the tub shows again with goods in it and the water open.
#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/framework/audio/PlayingSound.h"
#include "game/framework/core/MyCollButton.h"

namespace tt {

class Vessel;

class BathTub : public eng::Behaviour {
public:
    eng::Handle<eng::GameObject> bubble_Part;
    eng::Handle<eng::GameObject> water_Part;
    eng::Handle<Vessel> vessel;
    PlayingSound sourceItem;
    eng::Handle<MyCollButton> pentou;

    void awake() override;
    void start() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    void OpenWater();
    void CloseWater();
    // The shower button: opens the water when it is shut, shuts it when open.
    void ToggleWater();
    bool WaterOpen() const { return water_Part && water_Part->activeSelf(); }

    static void reflect(eng::FieldTable<BathTub>& t) {
        t.field("bubble_Part", &BathTub::bubble_Part)
            .field("water_Part", &BathTub::water_Part)
            .field("vessel", &BathTub::vessel)
            .field("pentou", &BathTub::pentou);
    }

private:
    bool OwnLoopPlaying() const;
    void StartLoop();
    void SetBubbles(bool on);

    eng::SubscriptionBag subscriptions_;
};

}  // namespace tt
