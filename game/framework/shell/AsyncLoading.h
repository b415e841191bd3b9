#pragma once
// The loader of the engine scene "Loading": brings "Main" in additively and lets it activate once
// a shown counter has stepped to 100, one step per frame, following the load's progress.
#include <memory>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Task.h"

namespace tt {

class AsyncLoading : public eng::Behaviour {
public:
    static constexpr const char* kMainScene = "Main";

    std::shared_ptr<eng::AsyncOperation> async;

    void start() override;

private:
    eng::Task load();
};

}  // namespace tt
