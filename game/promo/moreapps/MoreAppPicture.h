#pragma once
// A picture of the more-apps lists (an icon or the badge), fetched over HTTP or HTTPS and made a
// sprite over the whole picture with its pivot at the bottom left. A failed download is asked
// again, up to `attempts` in all, each after `gapFrames` frames; an address of another scheme is
// never asked. Answers are capped in size and time; a garbage or oversized picture counts as a
// failed download.
#include <memory>
#include <string>

#include "engine/core/Task.h"
#include "engine/render/Sprite.h"

namespace tt {

class MoreAppPicture {
public:
    static constexpr int kAttempts = 3;
    static constexpr std::size_t kMaxBytes = 1u << 20;

    struct Result {
        std::shared_ptr<eng::Sprite> sprite;
        int attempts = 0;  // requests sent
        bool done = false;
    };

    // Runs as a child task of the caller's frame task; `out` is filled when it ends.
    static eng::Task Fetch(std::string url, int gapFrames, std::shared_ptr<Result> out);
    static bool IsWebAddress(const std::string& url);
};

}  // namespace tt
