#pragma once
// The one place the advert layer changes the game's volumes: sound and music go to 0 while a
// full-screen advert shows and back to 1 afterwards.
namespace tt {

class AdvertAudio {
public:
    static void ChangeAudioVolume(float volume);
};

}  // namespace tt
