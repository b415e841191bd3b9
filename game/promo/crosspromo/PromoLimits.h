#pragma once
// The bounds on what the promotion pages fetch: each answer is small text from the maker's server,
// so it gets a byte cap, a nesting bound and short time-outs (a dead server must not keep a page
// waiting). One set per running engine; tests shorten the time-outs.
#include <chrono>
#include <cstddef>

#include "engine/services/WebRequestManager.h"

namespace tt {

struct PromoLimits {
    std::size_t maxAnswerBytes = 256u * 1024u;
    // Promotion records nest three or four levels; anything much deeper is not one.
    int maxDepth = 16;
    std::chrono::milliseconds timeout{6000};
    std::chrono::milliseconds connectTimeout{4000};

    eng::WebOptions webOptions() const;
    static PromoLimits& Current();
};

}  // namespace tt
