#pragma once
// Video frames decoded from a file with libavformat and libavcodec, converted to RGBA with
// libswscale. Decodes forwards as time advances and seeks when asked for an earlier frame.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/video/VideoSource.h"

namespace eng {

class FfmpegVideoSource final : public VideoSource {
public:
    explicit FfmpegVideoSource(std::filesystem::path file);
    ~FfmpegVideoSource() override;

    bool open() override;
    double length() const override { return length_; }
    int width() const override;
    int height() const override;
    bool frameAt(double seconds, Image& out) override;
    const std::string& error() const override { return error_; }

private:
    struct Decoder;
    bool decodeNext();  // into the pending frame; false at the end
    void seek(double seconds);
    bool fail(std::string message);

    std::filesystem::path file_;
    std::unique_ptr<Decoder> d_;
    double length_ = 0;
    std::string error_;
};

}  // namespace eng
