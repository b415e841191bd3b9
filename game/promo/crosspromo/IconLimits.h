#pragma once
// The bounds the icon cache puts on what it reads and fetches. Icons on the promotion pages are a
// few hundred pixels wide, so the caps sit well above that; what passes them is still checked by
// the picture decoder. The time-outs keep a dead server from holding a download place for long.
#include <chrono>
#include <cstddef>

#include "engine/services/ImageDecoder.h"

namespace tt {

struct IconLimits {
    // Bytes of one icon, downloaded or read from the cache folder.
    std::size_t maxIconBytes = 1u << 20;
    // Declared (and decoded) picture size of one icon.
    eng::ImageLimits picture{1024, 1024LL * 1024LL};
    std::chrono::milliseconds requestTimeout{10000};
    std::chrono::milliseconds connectTimeout{5000};
    // Bytes of the index file that are read, and that a rewrite may fill.
    std::size_t maxIndexBytes = 1u << 20;
};

}  // namespace tt
