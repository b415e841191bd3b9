/*
 * Cycles through a list of tunes on one audio source, adding the source on the first tap and
 * swapping its clip on later ones.
 */
#include "game/tools/kitdemo/KitMusicBox.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/tools/kit/AudionManager.h"

namespace tt::kitdemo {

namespace {
eng::ComponentRegistration<KitMusicBox> registration =
    eng::ComponentRegistration<KitMusicBox>("KitMusicBox").method("Tap", &KitMusicBox::Tap);
}

void KitMusicBox::Tap() {
    if (tunes.empty()) {
        eng::Log::warning("KitMusicBox on '" + gameObject()->name() + "': no tunes");
        return;
    }
    // next_ keeps counting up and the remainder wraps it: with 3 tunes, next_ 4 picks index 1. The
    // empty check above keeps the divisor from being zero.
    const std::size_t i = static_cast<std::size_t>(next_) % tunes.size();
    kit::AudionManager* holder = kit::AudionManager::GetInstance();
    if (!source_) {
        source_ = holder->AddSound(tunes[i]);
    } else {
        kit::AudionManager::ChangeClip(source_.get(), tunes[i]);
    }
    source_->play();
    ++next_;
    eng::Log::info("kit music box: tune " + std::to_string(i) + " (" + tunes[i]->name() + "), " +
                   std::to_string(holder->GetSoundPoolList().size()) + " source(s)");
}

}  // namespace tt::kitdemo
