#pragma once
// The rate-the-app prompt in the small form the scene globals need until the store links land:
// showing it is counted and logged.
#include "engine/core/Engine.h"

namespace tt {

class GetHighPraise final : public eng::EngineService {
public:
    explicit GetHighPraise(eng::Engine&) {}

    static void HighPraise();

    static GetHighPraise& get() { return eng::Engine::current().service<GetHighPraise>(); }
    int timesShown() const { return shown_; }

private:
    int shown_ = 0;
};

}  // namespace tt
