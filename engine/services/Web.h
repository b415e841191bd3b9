#pragma once
// The engine's web requests: one request manager per engine, polled in the frame's web step so
// that completions run on the main thread before the updates.
#include "engine/core/Engine.h"
#include "engine/services/WebRequestManager.h"

namespace eng {

class Web final : public EngineService {
public:
    explicit Web(Engine& engine) {
        engine.addStageHook(FrameStage::Web, [this] { requests_.poll(); });
    }
    WebRequestManager& requests() { return requests_; }
    static WebRequestManager& get() { return Engine::current().service<Web>().requests(); }

private:
    WebRequestManager requests_;
};

}  // namespace eng
