#pragma once
// The input script of a run. With the input module's InputScript available it runs every step
// (waits, taps, drags, keys, screenshots, logs); without it only wait, waitFrames, screenshot and
// log steps are understood and the others are refused at load.
//
// A script may name the record it starts from when the data folder holds none
// ({"record": "tutorial-done", "steps": [...]}): a leg that starts somewhere in the building as it
// stands asks for the first-run tutorial done; without it a fresh folder is a new installation.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace app {

class ScriptRunner {
public:
    enum class StartRecord { NewInstallation, TutorialDone };

    ScriptRunner();
    ~ScriptRunner();
    // False (with a log line) for a missing, oversized or malformed file, an unknown step or an
    // unknown "record".
    bool load(const std::string& path);
    StartRecord startRecord() const { return startRecord_; }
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
    StartRecord startRecord_ = StartRecord::NewInstallation;
};

}  // namespace app
