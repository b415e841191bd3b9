/*
 * Loads sound files into AudioClip assets, keeping the encoded bytes and working out the length up
 * front, because sources time their playback by it. WAV data is parsed from memory, while other
 * formats are probed through the file path. A clip whose length cannot be found is not created,
 * and the failure is logged.
 */
#include "engine/audio/AudioClip.h"

#include "engine/assets/Resources.h"
#include "engine/audio/MediaProbe.h"
#include "engine/audio/WavInfo.h"
#include "engine/core/Log.h"
#include "engine/services/Files.h"

namespace eng {
namespace {

std::shared_ptr<Asset> loadClip(const std::filesystem::path& file, const std::string& resourcePath) {
    const std::optional<std::string> read = Files::read(file);
    if (!read) return nullptr;
    std::vector<std::uint8_t> bytes(read->begin(), read->end());
    const std::string ext = file.extension().string();
    if (ext == ".wav") {
        std::string error;
        auto info = WavInfo::parse(bytes, error);
        if (!info) {
            Log::error("audio: '" + resourcePath + ext + "' is not a usable WAV file: " + error);
            return nullptr;
        }
        return std::make_shared<AudioClip>(std::move(bytes), ext, info->seconds(), info->sampleRate,
                                           info->channels);
    }
    auto length = MediaProbe::duration(file);
    if (!length) {
        Log::error("audio: could not read the length of '" + resourcePath + ext + "'");
        return nullptr;
    }
    // Compressed clips keep the default frequency and channel count of 0, so 0 here means not
    // known.
    return std::make_shared<AudioClip>(std::move(bytes), ext, *length);
}

const bool registered = [] {
    Resources::registerLoader(typeid(AudioClip), {".wav", ".ogg", ".mp3"}, loadClip);
    return true;
}();

}  // namespace

// A negative or NaN length fails the comparison and is stored as 0; a source playing such a clip
// ends at its first advance.
AudioClip::AudioClip(std::vector<std::uint8_t> bytes, std::string extension, double length, int frequency,
                     int channels)
    : bytes_(std::move(bytes)),
      extension_(std::move(extension)),
      length_(length > 0 ? length : 0),
      frequency_(frequency),
      channels_(channels) {}

// With no bytes and no extension, only the length matters: a source playing it is timed like any
// other. The name is stored as the resource path.
std::shared_ptr<AudioClip> AudioClip::silent(double seconds, std::string name) {
    auto clip = std::make_shared<AudioClip>(std::vector<std::uint8_t>{}, std::string{}, seconds);
    clip->setResourcePath(std::move(name));
    return clip;
}

}  // namespace eng
