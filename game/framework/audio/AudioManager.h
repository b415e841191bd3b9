#pragma once
// Plays every sound and the music of the app by SoundType. The clips are loaded once, when the
// manager is made, from the resource folder "Sounds" and then "Sounds_zh" (when the app's texts
// are Chinese) or "Sounds_en". Music plays on one dedicated source with half-second fades; sounds
// play on a growing pool of AudioSourceItem children that are reused once free. A music fade is
// cancelled by the next PlayMusic and by ChangeMusicVolume, so a volume set while a fade runs
// (the mute during an advert) is never undone by it. Kept across engine scene loads.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Handle.h"
#include "game/framework/audio/AudioSourceItem.h"
#include "game/framework/audio/PlayingSound.h"
#include "game/framework/core/MonoSingleton.h"
#include "game/framework/core/SoundType.h"

namespace tt {

class AudioManager final : public MonoSingleton<AudioManager> {
public:
    static constexpr double kFadeSeconds = 0.5;

    eng::Handle<eng::AudioSource> musicAudioSource;
    std::vector<eng::Handle<AudioSourceItem>> SourceItems;
    float musicVolume = 1;
    float soundVolume = 1;
    std::map<SoundType, std::shared_ptr<eng::AudioClip>> myAudioClip;

    void PlayMusic(SoundType id, bool loop);
    std::string GetNowMusicClipName() const;

    PlayingSound PlaySound(SoundType id, bool loop = false);
    PlayingSound PlaySound(SoundType id, double delay, bool loop);
    PlayingSound PlaySound(std::shared_ptr<eng::AudioClip> clip, bool autoKill, bool loop);
    // Stops the sound when the handle still holds its own play; always returns an empty handle,
    // so `sound = StopSound(sound);` stops and forgets in one step.
    PlayingSound StopSound(const PlayingSound& sound);
    // Every busy sound item, newest first; the music plays on.
    void StopAllSound();

    AudioSourceItem* UnusedToUsed();
    AudioSourceItem* AddAudioSource();
    void UsedToUnused(AudioSourceItem* item);

    void ChangeMusicVolume(float volume);
    void ChangeSoundVolume(float volume);

    void awake() override;
    void start() override;

private:
    eng::AudioSource* addMusicSource();
    eng::AudioSource* musicSource();
    void loadClips();
    void fileClips(const std::string& folder, std::map<std::string, std::string>& seenIn);
    void stopFade();
    void applyPendingMusic();
    eng::Task fadeMusic(std::shared_ptr<eng::AudioClip> clip, bool loop);
    static float fadeStep(float from, float to, double elapsed);

    eng::TaskHandle fade_;
    // The clip change that a running fade still has to make (when it was cut short).
    struct PendingMusic {
        bool due = false;
        std::shared_ptr<eng::AudioClip> clip;
        bool loop = false;
    } pending_;
};

}  // namespace tt
