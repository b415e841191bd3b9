#pragma once
// A video source of fixed length for tests, with frames that tell their time.
#include "engine/video/VideoSource.h"

namespace eng {

// A stand-in clip: a fixed length and size and a plain frame whose red channel encodes the time
// (tenths of a second), so tests can see which frame was shown.
class FixedVideoSource final : public VideoSource {
public:
    FixedVideoSource(double length, int width = 4, int height = 4, bool openable = true)
        : length_(length), width_(width), height_(height), openable_(openable) {}

    bool open() override {
        if (!openable_) error_ = "stand-in clip set to fail";
        return openable_;
    }
    double length() const override { return length_; }
    int width() const override { return width_; }
    int height() const override { return height_; }
    bool frameAt(double seconds, Image& out) override {
        out.width = width_;
        out.height = height_;
        const auto red = static_cast<std::uint8_t>(static_cast<int>(seconds * 10.0 + 0.5) % 256);
        out.pixels.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4, 255);
        for (std::size_t i = 0; i < out.pixels.size(); i += 4) out.pixels[i] = red;
        return true;
    }
    const std::string& error() const override { return error_; }

private:
    double length_;
    int width_;
    int height_;
    bool openable_;
    std::string error_;
};

}  // namespace eng
