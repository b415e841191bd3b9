/*
 * Keeps a list of audio sources that all sit on the manager's own object. Callers get the manager
 * through GetInstance(), add a source per clip and keep the returned pointer to swap its clip or
 * take it off the list later.
 */
#include "game/tools/kit/AudionManager.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace tt::kit {

namespace {
eng::ComponentRegistration<AudionManager> registration("AudionManager");
}

AudionManager* AudionManager::GetInstance() {
    // The one of the current engine's scenes stands in for a process-wide instance.
    if (auto* found = eng::Engine::current().findObjectOfType<AudionManager>(true)) return found;
    return eng::createObject("AudionManager")->addComponent<AudionManager>();
}

eng::AudioSource* AudionManager::AddSound(std::shared_ptr<eng::AudioClip> clip) {
    auto* source = gameObject()->addComponent<eng::AudioSource>();
    source->setClip(std::move(clip));
    // Each call adds a new source, even for a clip that is already in the list.
    SoundPoolList.emplace_back(source);
    return source;
}

void AudionManager::RemoveScound(eng::AudioSource* source) {
    // Removes every entry that matches; a source not in the list changes nothing.
    std::erase_if(SoundPoolList,
                  [source](const eng::Handle<eng::AudioSource>& h) { return h.get() == source; });
}

void AudionManager::ChangeClip(eng::AudioSource* source, std::shared_ptr<eng::AudioClip> clip) {
    if (!source) {
        eng::Log::error("AudionManager.ChangeClip: no audio source");
        return;
    }
    source->setClip(std::move(clip));
}

}  // namespace tt::kit
