/*
 * Switches a lamp's light object and passes the opposite of its active state to the global light
 * as the darkness step. start() finds the light, takes the first step and subscribes Click(),
 * which repeats the step after every toggle. The light's activeSelf is the only record of on or
 * off.
 */
#include "game/furniture/props/switch/OpenLight.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/shell/MyGlobalLight.h"

namespace tt {

namespace {
eng::ComponentRegistration<OpenLight> registration("OpenLight");
}

void OpenLight::reflect(eng::FieldTable<OpenLight>& t) {
    reflectCollButton(t);
    t.field("playSound", &OpenLight::playSound);
}

void OpenLight::start() {
    // Without a child there is no state to read, so neither the darkness step nor the subscription
    // is made.
    if (transform()->childCount() == 0) {
        eng::Log::warning("OpenLight '" + gameObject()->path() + "': no light child, taps do nothing");
        return;
    }
    light_SR = transform()->child(0)->gameObject();
    MyGlobalLight::Instance()->ChangeLight(!light_SR->activeSelf(), 1);
    click_ = OnMouseClick.subscribe([this] { Click(); });
}

void OpenLight::Click() {
    eng::GameObject* light = light_SR.get();
    if (!light) return;
    AudioManager::Instance()->PlaySound(playSound == SoundType::none ? SoundType::clickLight : playSound);
    light->setActive(!light->activeSelf());
    // Must follow setActive, as it reads the new state: a lit lamp that is tapped is now inactive,
    // so this passes true, a step darker.
    MyGlobalLight::Instance()->ChangeLight(!light->activeSelf(), 1);
}

}  // namespace tt
