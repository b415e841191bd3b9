/*
 * Plays clips through SDL2_mixer and hands the caller voice numbers instead of mixer channels.
 * Voice 0 is the single music stream; sounds count up from 1 and are tied to their channel in
 * channels_. The other calls look the channel up from the voice, so a number whose channel has
 * been taken over finds nothing and does nothing. Objects come from open(), which has the device
 * and mixer running before one exists, and the destructor shuts both down again.
 */
#include "engine/audio/SdlMixerOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace eng {
namespace {

// Clamps to 0..1, then rounds to the nearest mixer step. With MIX_MAX_VOLUME at 128, 0.7 gives
// 89.6 + 0.5, cut to 90.
int mixVolume(float v) {
    return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
}

}  // namespace

std::unique_ptr<SdlMixerOutput> SdlMixerOutput::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::warning(std::string("audio: no audio device (") + SDL_GetError() + "); sounds are silent");
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::warning(std::string("audio: could not open the mixer (") + Mix_GetError() +
                     "); sounds are silent");
        // Undoes the two earlier initialisations in reverse, since no object exists whose
        // destructor would do it.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(16);
    int rate = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    const char* driver = SDL_GetCurrentAudioDriver();
    Log::info(std::string("audio: the '") + (driver ? driver : "unknown") + "' driver, " +
              std::to_string(rate) + " Hz, " + std::to_string(channels) + " channels");
    return std::unique_ptr<SdlMixerOutput>(new SdlMixerOutput());
}

SdlMixerOutput::~SdlMixerOutput() {
    // Playback stops before any data is released, and the references held here go while the mixer
    // is still open, because freeing music and chunks is the mixer's work.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    music_.reset();
    musicClip_.reset();
    channels_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlMixerOutput::start(const std::shared_ptr<AudioClip>& clip, bool loop, float volume, double offset,
                          bool music) {
    if (!clip || clip->bytes().empty()) return -1;
    const auto& bytes = clip->bytes();
    if (music) {
        // The stream reads the clip's bytes while it plays; the clip is kept alive with it.
        Mix_Music* m = Mix_LoadMUS_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
        if (!m) {
            Log::error("audio: cannot play '" + clip->name() + "' as music: " + Mix_GetError());
            return -1;
        }
        // The old music stops only after the new one has loaded, so a clip that fails to load
        // leaves the current music playing.
        Mix_HaltMusic();
        // Replacing music_ frees the previous stream, which reads from the previous clip's bytes;
        // musicClip_ must therefore change after it, not before.
        music_ = std::shared_ptr<void>(m, [](void* p) { Mix_FreeMusic(static_cast<Mix_Music*>(p)); });
        musicClip_ = clip;
        Mix_VolumeMusic(mixVolume(volume));
        // Music counts plays, so 1 is once; Mix_PlayChannel below counts repeats, so there 0 is
        // once. In both, -1 loops without end.
        Mix_PlayMusic(m, loop ? -1 : 1);
        if (offset > 0) Mix_SetMusicPosition(offset);
        return kMusicVoice;
    }
    // A reference into the clip: filling it below stores the decoded chunk there, and later plays
    // of the clip skip the decoding.
    auto& data = clip->deviceData();
    if (!data) {
        Mix_Chunk* chunk =
            Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
        if (!chunk) {
            Log::error("audio: cannot decode '" + clip->name() + "': " + Mix_GetError());
            return -1;
        }
        data = std::shared_ptr<void>(chunk, [](void* p) { Mix_FreeChunk(static_cast<Mix_Chunk*>(p)); });
    }
    auto* chunk = static_cast<Mix_Chunk*>(data.get());
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) {
        // With no channel free, the pool doubles (16 becomes 32) and the play is tried once more.
        // Passing -1 only asks for the current count.
        Mix_AllocateChannels(Mix_AllocateChannels(-1) * 2);
        channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    }
    if (channel < 0) return -1;
    // A channel keeps the volume of its previous sound, so it is set on each start, once the mixer
    // has picked the channel.
    Mix_Volume(channel, mixVolume(volume));
    const int voice = nextVoice_++;
    // Overwrites the entry of a sound that ended on this channel, which is what makes its old
    // voice number stale.
    channels_[channel] = ChannelUse{voice, clip};
    return voice;
}

int SdlMixerOutput::channelOf(int voice) const {
    for (const auto& [channel, use] : channels_)
        if (use.voice == voice) return channel;
    return -1;
}

void SdlMixerOutput::stop(int voice) {
    if (voice == kMusicVoice) {
        Mix_HaltMusic();
        music_.reset();
        musicClip_.reset();
    } else if (const int channel = channelOf(voice); channel >= 0) {
        // Halt first: erasing the entry may drop the last reference to the clip and with it the
        // chunk being played.
        Mix_HaltChannel(channel);
        channels_.erase(channel);
    }
}

void SdlMixerOutput::setPaused(int voice, bool paused) {
    if (voice == kMusicVoice)
        paused ? Mix_PauseMusic() : Mix_ResumeMusic();
    else if (const int channel = channelOf(voice); channel >= 0)
        paused ? Mix_Pause(channel) : Mix_Resume(channel);
}

void SdlMixerOutput::setVolume(int voice, float volume) {
    if (voice == kMusicVoice)
        Mix_VolumeMusic(mixVolume(volume));
    else if (const int channel = channelOf(voice); channel >= 0)
        Mix_Volume(channel, mixVolume(volume));
}

}  // namespace eng
