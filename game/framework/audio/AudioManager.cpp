/*
 * Keeps a table of clips by SoundType and plays from it in two ways. Music goes through a single
 * source: PlayMusic() starts one task that fades out, swaps the clip and fades in, while
 * `pending_` records the swap until it is made, so that cutting the fade short need not lose it.
 * Sounds go to the first free item of a pool, which grows when all are busy. awake() has to run
 * before any play, since it loads the table and makes the music source. Sources and items are held
 * by handles and looked up at each use, because other code may destroy them.
 */
#include "game/framework/audio/AudioManager.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Ease.h"
#include "game/framework/core/AppLanguage.h"

namespace tt {
namespace {
eng::ComponentRegistration<AudioManager> registration("AudioManager");

// The default ease of the app's tweens.
constexpr eng::Ease kFadeEase = eng::Ease::OutQuad;

void warnMissing(SoundType id) {
    // An id without a name is shown as its number.
    const auto name = eng::enumName(id);
    eng::Log::warning(std::string(name ? *name : std::to_string(static_cast<int>(id))) + "声音不存在");
}

}  // namespace

void AudioManager::awake() {
    loadClips();
    addMusicSource();
    gameObject()->addComponent<eng::AudioListener>();
}

eng::AudioSource* AudioManager::addMusicSource() {
    auto* music = gameObject()->addComponent<eng::AudioSource>();
    music->setPlayOnAwake(false);
    music->setMusic(true);
    music->setVolume(musicVolume);
    musicAudioSource = music;
    return music;
}

// Other code may destroy components it does not own; the manager then plays on a new source
// rather than on a dead one.
eng::AudioSource* AudioManager::musicSource() {
    if (eng::AudioSource* music = musicAudioSource.get()) return music;
    eng::Log::warning("AudioManager: the music source was destroyed; a new one is added");
    return addMusicSource();
}

void AudioManager::start() {
    eng::dontDestroyOnLoad(gameObject());
}

// Files each clip under the id that its own name spells. `seenIn` maps a clip name to the folder
// it came from and is shared between calls, so the folder loaded first wins.
void AudioManager::fileClips(const std::string& folder, std::map<std::string, std::string>& seenIn) {
    for (auto& clip : eng::Resources::loadAll<eng::AudioClip>(folder)) {
        if (!clip) continue;
        const std::string name = clip->name();
        const auto id = eng::enumFromName<SoundType>(name);
        if (!id) {
            eng::Log::warning("sound clip " + folder + "/" + name + " names no sound; it is skipped");
            continue;
        }
        if (auto seen = seenIn.find(name); seen != seenIn.end()) {
            eng::Log::warning("sound clip " + name + " is in both " + seen->second + " and " + folder +
                              "; the one in " + folder + " is skipped");
            continue;
        }
        seenIn[name] = folder;
        myAudioClip[*id] = std::move(clip);
    }
}

void AudioManager::loadClips() {
    std::map<std::string, std::string> seenIn;
    // Loaded first, so a clip here takes precedence over one of the same name in the language
    // folder.
    fileClips("Sounds", seenIn);
    fileClips(AppLanguage::IsChinese() ? "Sounds_zh" : "Sounds_en", seenIn);
    eng::Log::info("ClipsLength:" + std::to_string(myAudioClip.size()));
}

// Leaves `pending_` alone: ChangeMusicVolume() still carries out the swap, while PlayMusic()
// discards it.
void AudioManager::stopFade() {
    if (fade_) stopTask(fade_);
    fade_ = {};
}

void AudioManager::applyPendingMusic() {
    // Makes the swap at most once per request, whether the fade or a volume change gets here
    // first.
    if (!pending_.due) return;
    pending_.due = false;
    eng::AudioSource* music = musicSource();
    music->setClip(pending_.clip);
    music->setLoop(pending_.loop);
    // Without a clip the source is left empty and nothing is started.
    if (pending_.clip) music->play();
    pending_.clip.reset();
}

// Half way through, at 0.25 of 0.5 seconds, OutQuad gives 0.75, so a fade from 1 to 0 stands at
// 0.25. The cap keeps a long frame from overshooting.
float AudioManager::fadeStep(float from, float to, double elapsed) {
    const float t = static_cast<float>(std::min(elapsed / kFadeSeconds, 1.0));
    return from + (to - from) * eng::evaluateEase(kFadeEase, t);
}

// One task for the whole change, with no child tasks, so stopping it stops every volume change.
// The fade runs on the manager and ends with it, so `this` is valid for its whole run.
eng::Task AudioManager::fadeMusic(std::shared_ptr<eng::AudioClip> clip, bool loop) {
    // Recorded before the first wait, so a fade stopped at any later frame leaves the swap to be
    // found.
    pending_ = {true, clip, loop};
    // The source's present volume, not `musicVolume`: an earlier fade may have been stopped part
    // way, and starting from full would be heard as a jump.
    const float from = musicSource()->volume();
    for (double elapsed = 0; elapsed < kFadeSeconds; elapsed += eng::Engine::current().time().deltaTime()) {
        musicSource()->setVolume(fadeStep(from, 0.0f, elapsed));
        co_await eng::nextFrame();
    }
    // The loop ends without a step at the full fade time, so the end value is set here.
    musicSource()->setVolume(0.0f);
    applyPendingMusic();
    if (clip) {
        for (double elapsed = 0; elapsed < kFadeSeconds;
             elapsed += eng::Engine::current().time().deltaTime()) {
            musicSource()->setVolume(fadeStep(0.0f, musicVolume, elapsed));
            co_await eng::nextFrame();
        }
    }
    // Also restores the volume when there was no clip to fade in.
    musicSource()->setVolume(musicVolume);
    fade_ = {};
}

void AudioManager::PlayMusic(SoundType id, bool loop) {
    stopFade();
    // The new request replaces a swap that the stopped fade had not made yet.
    pending_ = {};
    auto it = myAudioClip.find(id);
    std::shared_ptr<eng::AudioClip> clip = it == myAudioClip.end() ? nullptr : it->second;
    // An unknown id still starts the fade, which silences the current music and leaves the source
    // empty.
    if (!clip) warnMissing(id);
    fade_ = startTask(fadeMusic(std::move(clip), loop));
}

// Names the old clip until the fade-out has ended, as the swap comes after it.
std::string AudioManager::GetNowMusicClipName() const {
    const eng::AudioSource* music = musicAudioSource.get();
    auto clip = music ? music->clip() : nullptr;
    return clip ? clip->name() : std::string();
}

PlayingSound AudioManager::PlaySound(SoundType id, bool loop) {
    auto it = myAudioClip.find(id);
    if (it == myAudioClip.end() || !it->second) {
        warnMissing(id);
        return {};
    }
    // A sound that plays once is passed as auto-kill, a looping one is not.
    return UnusedToUsed()->PlaySound(it->second, soundVolume, !loop, loop);
}

PlayingSound AudioManager::PlaySound(SoundType id, double delay, bool loop) {
    auto it = myAudioClip.find(id);
    if (it == myAudioClip.end() || !it->second) {
        warnMissing(id);
        return {};
    }
    return UnusedToUsed()->PlaySound(it->second, soundVolume, delay, !loop, loop);
}

PlayingSound AudioManager::PlaySound(std::shared_ptr<eng::AudioClip> clip, bool autoKill, bool loop) {
    if (!clip) {
        eng::Log::warning("a sound was asked for without a clip");
        return {};
    }
    return UnusedToUsed()->PlaySound(std::move(clip), soundVolume, autoKill, loop);
}

PlayingSound AudioManager::StopSound(const PlayingSound& sound) {
    // The handle yields no item once its own play is over, so a reused item playing something else
    // is not cut off.
    if (AudioSourceItem* item = sound.item()) item->StopImmediately();
    return {};
}

void AudioManager::StopAllSound() {
    for (auto it = SourceItems.rbegin(); it != SourceItems.rend(); ++it)
        if (AudioSourceItem* item = it->get(); item && !item->IsFree()) item->StopImmediately();
}

// Finds an item without marking it as taken. The caller has to start its play at once, or the next
// call may return the same item. Entries whose item was destroyed are skipped.
AudioSourceItem* AudioManager::UnusedToUsed() {
    for (const auto& handle : SourceItems)
        if (AudioSourceItem* item = handle.get(); item && item->IsFree()) return item;
    return AddAudioSource();
}

AudioSourceItem* AudioManager::AddAudioSource() {
    // A child of the manager's object, so it is kept across scene loads with it.
    eng::GameObject* object = eng::createObject("MyAudioSource", transform());
    auto* item = object->addComponent<AudioSourceItem>();
    SourceItems.emplace_back(item);
    return item;
}

void AudioManager::UsedToUnused(AudioSourceItem* item) {
    if (item) item->MarkUnused();
}

void AudioManager::ChangeMusicVolume(float volume) {
    // A fade cut short still makes its clip change, at the new volume.
    stopFade();
    musicVolume = volume;
    applyPendingMusic();
    // Set after the swap, because the stopped fade may have left the source at some volume in
    // between.
    musicSource()->setVolume(volume);
}

void AudioManager::ChangeSoundVolume(float volume) {
    // Stored for later plays; the loop brings the existing items, busy or free, to the same
    // volume.
    soundVolume = volume;
    for (const auto& handle : SourceItems)
        if (AudioSourceItem* item = handle.get())
            if (eng::AudioSource* source = item->audioSource.get()) source->setVolume(volume);
}

}  // namespace tt
