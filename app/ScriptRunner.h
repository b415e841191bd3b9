#pragma once
// The input script of a run. With the input module's InputScript available it runs every step
// (waits, taps, drags, keys, screenshots, logs); without it only wait, waitFrames, screenshot and
// log steps are understood and the others are refused at load.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace app {

class ScriptRunner {
public:
    ScriptRunner();
    ~ScriptRunner();
    bool load(const std::string& path);
    void setScreenshotHandler(std::function<void(const std::string&)> handler);
    // Before each frame.
    void update(eng::Engine& engine);
    bool finished() const;
    // The steps that could not run, one line each.
    std::vector<std::string> failures() const;
    // True when the full input script (taps, drags, keys) is supported.
    static bool fullInput();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace app
