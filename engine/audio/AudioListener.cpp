/*
 * Registers the listener component and forwards to the Audio service: volume is the service's
 * master volume, shared by all listeners, and enabling or disabling adds or removes this one.
 */
#include "engine/audio/AudioListener.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/Audio.h"

namespace eng {
namespace {
ComponentRegistration<AudioListener> registration("AudioListener");
}

float AudioListener::volume() {
    return Audio::get().masterVolume();
}
void AudioListener::setVolume(float volume) {
    Audio::get().setMasterVolume(volume);
}

void AudioListener::onEnable() {
    Audio::get().registerListener(*this);
}
void AudioListener::onDisable() {
    Audio::get().unregisterListener(*this);
}

}  // namespace eng
