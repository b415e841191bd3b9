/*
 * Registers a loader that turns a video file into a clip holding its path and length; a file whose
 * length cannot be probed is logged and yields null.
 */
#include "engine/video/VideoClip.h"

#include "engine/assets/Resources.h"
#include "engine/audio/MediaProbe.h"
#include "engine/core/Log.h"

namespace eng {
namespace {

// Initialising this variable is what performs the registration.
const bool registered = [] {
    Resources::registerLoader(
        typeid(VideoClip), {".mp4", ".webm", ".mkv", ".ogv", ".avi", ".y4m"},
        [](const std::filesystem::path& file, const std::string& resourcePath) -> std::shared_ptr<Asset> {
            auto length = MediaProbe::duration(file);
            if (!length) {
                Log::error("video: cannot read the clip '" + resourcePath + "'");
                return nullptr;
            }
            return std::make_shared<VideoClip>(file, *length);
        });
    return true;
}();

}  // namespace
}  // namespace eng
