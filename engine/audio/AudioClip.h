#pragma once
// A sound from a resource folder (.wav, .ogg, .mp3), named by its file name. Keeps the encoded
// file in memory for the device backend and knows its length without a device: WAV lengths come
// from the header, compressed ones from the container.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"

namespace eng {

class AudioClip final : public Asset {
public:
    AudioClip(std::vector<std::uint8_t> bytes, std::string extension, double length, int frequency = 0,
              int channels = 0);
    // A clip without data, for tests and generated content: silent, with the given length.
    static std::shared_ptr<AudioClip> silent(double seconds, std::string name = {});

    float length() const { return static_cast<float>(length_); }
    double lengthSeconds() const { return length_; }
    int frequency() const { return frequency_; }
    int channels() const { return channels_; }
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }
    const std::string& extension() const { return extension_; }

    // Decoded form kept by the device backend, made on first play and freed with the clip.
    std::shared_ptr<void>& deviceData() const { return deviceData_; }

private:
    std::vector<std::uint8_t> bytes_;
    std::string extension_;
    double length_;
    int frequency_;
    int channels_;
    mutable std::shared_ptr<void> deviceData_;
};

}  // namespace eng
