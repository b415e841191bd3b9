#pragma once
// What the player and the headless runner share: an engine set up from the options (log switch,
// seed, data folder, language, scene files), the start scene, the optional input script with its
// screenshots, the promotion demo server when asked for, and the end condition (frames, seconds,
// the script's end, or the app asking to quit).
// A scene that cannot be loaded at all ends the game: its reason is printed, the load failure
// screen takes its place (the player keeps showing it until the window closes) and the run counts
// as failed.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Options.h"
#include "engine/core/Engine.h"
#include "engine/render/Image.h"

namespace app {

class ScriptRunner;
class SceneSwitchLog;
class PromoDemoServer;

class AppSession {
public:
    AppSession(Options options, std::unique_ptr<eng::Clock> clock);
    ~AppSession();

    // Loads the start scene and the script; false with a message when the start scene does not
    // exist or the script cannot be loaded. A start scene that exists but cannot be built is a
    // load failure (see failure()), not a false.
    bool start(std::string& error);
    eng::Engine& engine() { return *engine_; }
    const Options& options() const { return options_; }

    // One frame: the script's step, the engine's frame, then the screenshots the script asked for
    // (taken with capture, after the frame is drawn).
    void frame(const std::function<eng::Image()>& capture);
    // Writes a screenshot under the screenshot folder; the name is reduced to a safe file name.
    bool writeScreenshot(const std::string& name, const eng::Image& image);

    bool finished() const;
    long framesRun() const { return frames_; }
    int failures() const { return failures_; }
    // After the run: prints the script steps that could not run and the screenshots that could
    // not be written, and returns the exit status (0 when there were none, else 1).
    int finish();
    // Before the engine quits: an authoring run writes its outputs (a failed write counts as a
    // failure of the run). Runs once.
    void endRun();
    // Why a scene could not be loaded, or empty while every load went well.
    const std::string& failure() const { return failure_; }
    // The scene started when none was named: "Start" when its file exists, else "Main".
    static std::string defaultScene();

private:
    // The screen rectangles of the frame's named objects, beside its picture.
    void writeObjects(const std::filesystem::path& picture);
    // The authoring mode on the --author file; false with a message when it cannot be loaded.
    bool startAuthoring(std::string& error);
    void fail(const std::string& scene, const std::string& reason);

    Options options_;
    std::unique_ptr<eng::Engine> engine_;
    std::unique_ptr<ScriptRunner> script_;
    std::unique_ptr<SceneSwitchLog> switchLog_;
    std::unique_ptr<PromoDemoServer> promoServer_;
    std::vector<std::string> pendingShots_;
    std::vector<std::string> problems_;
    long frames_ = 0;
    long failedAtFrame_ = 0;
    int failures_ = 0;
    std::string failure_;
    bool ended_ = false;
};

}  // namespace app
