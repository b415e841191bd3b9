/*
 * Loads a JSON script and plays it frame by frame, behind one interface with two builds of Impl,
 * chosen by whether the input module's header exists. Loading reads the file under a size limit,
 * settles the starting record and hands the parsed data to Impl, which takes the steps. In the
 * fallback build each update then runs steps until one has to wait. Its screenshot steps go out
 * through the handler and are passed over without one, so the handler has to be set before the
 * first update.
 */
#include "app/ScriptRunner.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/services/Files.h"
#include "engine/services/JsonReader.h"

#if __has_include("engine/input/InputScript.h")
#include "engine/input/InputScript.h"
#define TOYTOWER_HAS_INPUT_SCRIPT 1
#else
#define TOYTOWER_HAS_INPUT_SCRIPT 0
#endif

namespace app {

namespace {
// Scripts are a few hundred kilobytes at most; anything past this (a device, a wrong file) is
// refused unread.
constexpr std::size_t kMaxScriptBytes = std::size_t{4} << 20;
}  // namespace

#if TOYTOWER_HAS_INPUT_SCRIPT

// Forwards to the engine's script under the same method names as the fallback, since ScriptRunner
// calls whichever one was built.
struct ScriptRunner::Impl {
    eng::InputScript script;
    bool load(const nlohmann::json& data, const std::string& path) { return script.loadFromJson(data, path); }
    void setHandler(std::function<void(const std::string&)> h) { script.setScreenshotHandler(std::move(h)); }
    void update(eng::Engine& e) { script.update(e); }
    bool finished() const { return script.finished(); }
    std::vector<std::string> failures() const { return script.failures(); }
};

bool ScriptRunner::fullInput() {
    return true;
}

#else

// Waits, screenshots and log lines only, until the input module's script runner is there.

struct ScriptRunner::Impl {
    // Each kind reads one field: seconds for Wait, frames for WaitFrames, text for the other two.
    struct Step {
        enum Kind { Wait, WaitFrames, Screenshot, LogLine } kind;
        double seconds = 0;
        long frames = 0;
        std::string text;
    };
    std::vector<Step> steps;
    std::size_t index = 0;
    double stepStart = -1;
    long stepFrames = 0;
    std::function<void(const std::string&)> handler;

    // Taken by value, because the list under "steps" replaces the whole object here. Loading stops
    // at the first step it cannot run; a step that is not an object ends there too, as contains()
    // is false for it.
    bool load(nlohmann::json j, const std::string& path) {
        if (j.is_object() && j.contains("steps")) j = j["steps"];
        if (!j.is_array()) {
            eng::Log::error("script: '" + path + "' must be a list of steps");
            return false;
        }
        for (std::size_t i = 0; i < j.size(); ++i) {
            const auto& s = j[i];
            Step step{Step::LogLine};
            if (s.contains("wait") && s["wait"].is_number()) {
                step = {Step::Wait, s["wait"].get<double>()};
            } else if (s.contains("waitFrames") && s["waitFrames"].is_number_integer()) {
                step.kind = Step::WaitFrames;
                step.frames = s["waitFrames"].get<long>();
            } else if (s.contains("screenshot") && s["screenshot"].is_string()) {
                step.kind = Step::Screenshot;
                step.text = s["screenshot"].get<std::string>();
            } else if (s.contains("log") && s["log"].is_string()) {
                step.text = s["log"].get<std::string>();
            } else {
                eng::Log::error("script: '" + path + "' step " + std::to_string(i) +
                                " is not supported: " + eng::JsonReader::quote(s));
                return false;
            }
            steps.push_back(step);
        }
        return true;
    }
    void setHandler(std::function<void(const std::string&)> h) { handler = std::move(h); }
    void update(eng::Engine& e) {
        // Runs on through steps that need no time, so one call may log, take a screenshot and
        // reach the next wait.
        while (index < steps.size()) {
            Step& s = steps[index];
            const double now = e.time().unscaledTime();
            if (s.kind == Step::Wait) {
                if (stepStart < 0) stepStart = now;
                // A 0.5 s wait first seen at 10.0 holds until a frame at 10.5 or later; a wait
                // after it counts from that frame, so overshoot is not made up.
                if (now - stepStart < s.seconds) return;
            } else if (s.kind == Step::WaitFrames) {
                // With frames = 2 the counter reads 0, then 1, and both calls return; the third
                // reads 2 and goes on. Zero passes at once.
                if (stepFrames++ < s.frames) return;
            } else if (s.kind == Step::Screenshot) {
                if (handler) handler(s.text);
            } else {
                eng::Log::info("script: " + s.text);
            }
            ++index;
            // A leftover start time would shorten the next wait.
            stepStart = -1;
            stepFrames = 0;
        }
    }
    bool finished() const { return index >= steps.size(); }
    std::vector<std::string> failures() const { return {}; }
};

bool ScriptRunner::fullInput() {
    return false;
}

#endif

ScriptRunner::ScriptRunner() : impl_(std::make_unique<Impl>()) {}
// Defined here because unique_ptr needs the complete Impl to delete it.
ScriptRunner::~ScriptRunner() = default;
bool ScriptRunner::load(const std::string& path) {
    const std::optional<std::string> text = eng::Files::read(path, false, kMaxScriptBytes);
    if (!text) {
        eng::Log::error("script '" + path + "': cannot open the file, or it is too large");
        return false;
    }
    nlohmann::json data;
    if (!eng::JsonReader::parse(*text, data, "script '" + path + "'")) return false;
    // Reset so that an earlier load's record does not carry over.
    startRecord_ = StartRecord::NewInstallation;
    if (data.is_object() && data.contains("record")) {
        const nlohmann::json& record = data["record"];
        // A value that is not a string also compares unequal and is refused.
        if (record != "tutorial-done") {
            eng::Log::error("script '" + path + "': \"record\" names no known start (\"tutorial-done\"): " +
                            eng::JsonReader::quote(record));
            return false;
        }
        startRecord_ = StartRecord::TutorialDone;
    }
    return impl_->load(data, path);
}
void ScriptRunner::setScreenshotHandler(std::function<void(const std::string&)> handler) {
    impl_->setHandler(std::move(handler));
}
void ScriptRunner::update(eng::Engine& engine) {
    impl_->update(engine);
}
bool ScriptRunner::finished() const {
    return impl_->finished();
}
std::vector<std::string> ScriptRunner::failures() const {
    return impl_->failures();
}

}  // namespace app
