#pragma once
// The folder a run writes its screenshots into, checked before the run starts: it is made when
// missing and must take a file, so that a run meant to leave pictures fails at once with the
// reason instead of after minutes of frames.
#include <filesystem>
#include <string>

namespace app {

class ScreenshotFolder {
public:
    // True when dir exists (made here when missing) and a file can be written into it; otherwise
    // false with the reason in error.
    static bool prepare(const std::filesystem::path& dir, std::string& error);
};

}  // namespace app
