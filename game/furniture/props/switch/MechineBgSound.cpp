/*
 * Keeps one looping sound per sound type in the hums map of SwitchLoops. onEnable() starts or
 * joins the loop of its type, and onDisable() ends it when no other machine is found with that
 * type. There is no counter to keep in step: the search at disable time decides.
 */
#include "game/furniture/props/switch/MechineBgSound.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/services/EnumNames.h"
#include "game/framework/audio/AudioManager.h"
#include "game/furniture/props/switch/SwitchLoops.h"

namespace tt {

namespace {
eng::ComponentRegistration<MechineBgSound> registration("MechineBgSound");
}

void MechineBgSound::reflect(eng::FieldTable<MechineBgSound>& t) {
    t.field("soundType", &MechineBgSound::soundType);
}

void MechineBgSound::onEnable() {
    if (soundType == SoundType::none) return;
    // Indexing adds an empty entry for a type not heard yet, and the reference lets the new sound
    // be stored in place.
    PlayingSound& hum = SwitchLoops::get().hums[soundType];
    const auto name = eng::enumName(soundType);
    if (name && hum.isPlaying() && hum.audioname() == *name) return;
    hum = AudioManager::Instance()->PlaySound(soundType, true);
}

void MechineBgSound::onDisable() {
    if (soundType == SoundType::none || !eng::Engine::exists()) return;
    eng::Engine& engine = eng::Engine::current();
    // This machine is skipped because it may still be listed while it goes off. With two machines
    // of one type, the first to go finds the other and returns; the second stops the loop and
    // erases the entry, leaving other types alone.
    for (MechineBgSound* m : engine.findObjectsOfType<MechineBgSound>())
        if (m != this && m->soundType == soundType) return;
    auto& hums = engine.service<SwitchLoops>().hums;
    auto it = hums.find(soundType);
    if (it == hums.end()) return;
    if (AudioSourceItem* item = it->second.item()) item->StopImmediately();
    hums.erase(it);
}

}  // namespace tt
