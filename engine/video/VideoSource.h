#pragma once
// Where a video player's frames come from: a decoder over a file, or a stand-in of fixed length
// for tests. Opening must not block for long and must fail cleanly on a broken file.
#include <string>

#include "engine/render/Image.h"

namespace eng {

class VideoSource {
public:
    virtual ~VideoSource() = default;
    // False with a reason in error() when the clip cannot be played.
    virtual bool open() = 0;
    virtual double length() const = 0;
    virtual int width() const = 0;
    virtual int height() const = 0;
    // Writes the frame shown at `seconds` into `out`; false when there is none (or on a decode
    // error, with error() set). Frames are asked for mostly in increasing time.
    virtual bool frameAt(double seconds, Image& out) = 0;
    virtual const std::string& error() const = 0;
};

}  // namespace eng
