#pragma once
// The rate-the-app prompt as the scene globals reach it (IRatingPrompt): one per engine, bound
// once for the whole program, it shows GetHighPraise's prompt.
#include "engine/core/Engine.h"
#include "game/framework/shell/IRatingPrompt.h"

namespace tt {

class RatingPrompt final : public eng::EngineService, public IRatingPrompt {
public:
    explicit RatingPrompt(eng::Engine&) {}

    // The running engine's prompt; what the binding hands out.
    static IRatingPrompt* Get();

    void HighPraise() override;
};

}  // namespace tt
