#include "game/framework/shell/Back_Btn.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/core/MyEvent.h"
#include "game/framework/shell/DontDestory.h"

namespace tt {

namespace {
eng::ComponentRegistration<Back_Btn> registration("Back_Btn");
}

void Back_Btn::reflect(eng::FieldTable<Back_Btn>& t) {
    t.field("backSceneName", &Back_Btn::backSceneName);
}

void Back_Btn::start() {
    subscriptions_ += MyEvent::Instance()->startLoadingScene.subscribe(this, [this] { canUse = true; });
}

void Back_Btn::onMouseUpAsButton() {
    if (!canUse) return;
    DontDestory* manager = DontDestory::Instance();
    manager->PlayClickSound();
    const bool wasSwitching = manager->IsSwitching();
    canUse = false;
    GoBack();
    // Refused (a switch already runs, or there is nowhere to go back to): nothing will show an
    // overlay for this tap, so the button stays usable. Accepted with no advert, the overlay has
    // already shown and switched it on again.
    if (wasSwitching || !manager->IsSwitching()) canUse = true;
}

void Back_Btn::GoBack() {
    AudioManager::Instance()->PlaySound(SoundType::BackBtn, false);
    DontDestory::Instance()->LoadSceneFakeAsync(backSceneName, false);
}

}  // namespace tt
