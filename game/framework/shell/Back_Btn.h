#pragma once
// The UI back button: a click plays a click sound and the back sound and goes back a scene. Scene
// code may lock it (SetBtnCanUse); it becomes interactable again each time the loading overlay
// shows. Going back is refused while a switch runs, so a tap then, a quick second tap included,
// does nothing at all, not even its sounds.
#include "engine/assets/FieldTable.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "game/framework/shell/BackScene.h"

namespace tt {

class Back_Btn final : public BackScene {
public:
    // The UI button on this object; one is added when the object has none.
    eng::Handle<eng::Button> backBtn;

    void GoBack() override;
    void SetBtnCanUse(bool canUse);

    void start() override;

    static void reflect(eng::FieldTable<Back_Btn>& t) { reflectBackScene(t); }

private:
    void onClick();

    eng::SubscriptionBag subscriptions_;
};

}  // namespace tt
