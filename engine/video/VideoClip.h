#pragma once
// A video file from a resource folder (.mp4, .webm, .mkv, .ogv, .avi, .y4m): where it is and how
// long it plays. The player decodes it; loading only reads the container's header.
#include <filesystem>
#include <memory>

#include "engine/assets/Asset.h"

namespace eng {

class VideoClip final : public Asset {
public:
    VideoClip(std::filesystem::path file, double length) : file_(std::move(file)), length_(length) {}

    const std::filesystem::path& file() const { return file_; }
    double length() const { return length_; }

private:
    std::filesystem::path file_;
    double length_;
};

}  // namespace eng
