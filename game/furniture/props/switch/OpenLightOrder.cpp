/*
 * Switches a list of lights one after another with a pause between them. start() runs the sequence
 * with no spacing to apply the saved state, and Click() runs it with the set spacing after
 * flipping isLighting. SwitchLights holds canClick down while it runs, so taps are ignored until
 * the sequence is over.
 */
#include "game/furniture/props/switch/OpenLightOrder.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Task.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/core/CoroutineUtils.h"
#include "game/framework/shell/MyGlobalLight.h"

namespace tt {

namespace {
eng::ComponentRegistration<OpenLightOrder> registration("OpenLightOrder");
}

void OpenLightOrder::reflect(eng::FieldTable<OpenLightOrder>& t) {
    reflectCollButton(t);
    t.field("isLighting", &OpenLightOrder::isLighting)
        .field("spacing", &OpenLightOrder::spacing)
        .field("lightObjs", &OpenLightOrder::lightObjs);
}

void OpenLightOrder::start() {
    run_ = CoroutineUtils::StartCoroutine_z(SwitchLights(eng::Handle<OpenLightOrder>(this), isLighting, 0));
    click_ = OnMouseClick.subscribe([this] { Click(); });
}

void OpenLightOrder::Click() {
    if (!canClick) return;  // a run still switching: the button is busy
    AudioManager::Instance()->PlaySound(SoundType::clickLight);
    isLighting = !isLighting;
    run_ = CoroutineUtils::StartCoroutine_z(
        SwitchLights(eng::Handle<OpenLightOrder>(this), isLighting, spacing));
    // The room darkness steps at the tap itself, without waiting for the lights to finish.
    MyGlobalLight::Instance()->ChangeLight(!isLighting, 1);
}

eng::Task OpenLightOrder::SwitchLights(eng::Handle<OpenLightOrder> self, bool on, float spacing) {
    if (!self) co_return;
    self->canClick = false;
    // A copy, because the loop is suspended between lights: the member list could change, or go
    // away with the component, while it is being walked.
    const std::vector<eng::Handle<eng::GameObject>> lights = self->lightObjs;
    for (const auto& light : lights) {
        if (eng::GameObject* o = light.get()) o->setActive(on);
        // The pause follows the last light too: three lights with a spacing of 0.5 switch at about
        // 0, 0.5 and 1 s, and the button frees at about 1.5 s. A light that is gone still takes
        // its pause.
        co_await eng::waitForSeconds(spacing);
        // The component may have been destroyed during the wait, so the handle is tested again
        // before it is next used.
        if (!self) co_return;
    }
    self->canClick = true;
}

}  // namespace tt
