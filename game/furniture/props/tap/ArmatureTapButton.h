#pragma once
// Base of the room props that play an armature action when tapped: the button's `canClick` is the
// busy flag, off from the tap until the action's completion. The armature is the one set in the
// scene, else the first on the object or below it. A prop without its armature, or an action the
// armature lacks, logs and stays tappable instead of staying busy for ever. Props carry their own
// colliders, so no box is added at start.
#include <string>

#include "engine/anim/Armature.h"
#include "engine/assets/FieldTable.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/framework/core/MyCollButton.h"

namespace tt {

class ArmatureTapButton : public MyCollButton {
public:
    eng::Handle<eng::Armature> UAC;

    void start() override;

protected:
    template <class T>
    static void reflectArmatureTap(eng::FieldTable<T>& t) {
        reflectCollButton(t);
        t.field("UAC", &ArmatureTapButton::UAC);
    }

    // The click (the button was free).
    virtual void OnTap() = 0;
    // A "complete" event of the armature, with the action's name.
    virtual void OnAnimComplete(const std::string& name) = 0;
    // Plays an action; when it cannot be played the button is freed again (false).
    bool PlayBusy(const std::string& name, int playTimes, float fadeInSeconds = 0.0f);

private:
    eng::SubscriptionBag subscriptions_;
};

}  // namespace tt
