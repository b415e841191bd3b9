#pragma once
// One headless run of the built program on a leg script of the shipped content, from a fresh data
// folder or one the caller keeps (by default --scene Main, English, logged), with the named
// objects, their rectangles and the picture of each screenshot at hand; and LegSuite, the
// fixture that shares one such run of each script among a suite's tests. Header-only: the
// program's and the content's paths come from the including test program.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/render/Image.h"
#include "engine/render/Png.h"
#include "support/FreshDir.h"

namespace testsupport {

// The options most legs run with; a suite passes its own where a leg needs others.
inline const std::string kLegArgs = "--scene Main --log --lang en";

struct LegRun {
    // An object's rectangle on the screenshot, in screen pixels with y down.
    struct Box {
        float x = 0, y = 0, w = 0, h = 0;
    };

    int status = -1;
    std::string log;
    std::filesystem::path dir;
    std::filesystem::path shots;

    LegRun() = default;
    LegRun(const LegRun&) = delete;
    LegRun& operator=(const LegRun&) = delete;
    ~LegRun() {
        std::error_code ec;
        if (!dir.empty() && keptDir_.empty()) std::filesystem::remove_all(dir, ec);
    }

    // Runs content/scripts/<leg>.json with `args` besides the headless, script, screenshot and
    // data-folder options, after `seed` has filled the fresh data folder where a leg needs a
    // record to start from; stdin is closed so a run never waits on the terminal.
    void run(const std::string& binary, const std::string& contentDir, const std::string& leg,
             const std::string& args = kLegArgs,
             const std::function<void(const std::filesystem::path&)>& seed = {}) {
        dir = freshDir("tt-leg-" + leg);
        if (seed) {
            std::filesystem::create_directories(dir / "data");
            seed(dir / "data");
        }
        launch(binary, contentDir, leg, args, "");
    }

    // The same run in a folder the caller keeps (its data folder is "data" inside it): one the
    // caller seeded, or one an earlier run left, for a later launch. Screenshots and the log go
    // to "shots-<name>" and "log-<name>.txt" there, the name being the leg's unless one is given
    // (where one folder holds two launches of one leg).
    void runIn(const std::filesystem::path& folder, const std::string& binary, const std::string& contentDir,
               const std::string& leg, const std::string& args = kLegArgs, const std::string& name = "") {
        keptDir_ = folder;
        dir = folder;
        launch(binary, contentDir, leg, args, "-" + (name.empty() ? leg : name));
    }

    nlohmann::json objects(const std::string& shot) const {
        std::ifstream in(shots / (shot + ".objects.json"));
        return in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
    }

    // The entry of the object at `path` in the screenshot's objects, if it was there.
    std::optional<nlohmann::json> object(const std::string& shot, const std::string& path) const {
        const nlohmann::json all = objects(shot);
        if (!all.is_object() || !all.contains("objects")) return std::nullopt;
        for (const nlohmann::json& o : all["objects"])
            if (o.value("path", "") == path) return o;
        return std::nullopt;
    }

    // The paths of the screenshot's objects, of one kind ("collider", "ui", ...) or of all.
    std::vector<std::string> paths(const std::string& shot, const std::string& kind = "") const {
        std::vector<std::string> out;
        const nlohmann::json all = objects(shot);
        if (!all.is_object() || !all.contains("objects")) return out;
        for (const nlohmann::json& o : all["objects"])
            if (kind.empty() || o.value("kind", "") == kind) out.push_back(o.value("path", ""));
        return out;
    }

    // Whether an object at `path`, of `kind` when one is given, is listed beside the screenshot.
    bool lists(const std::string& shot, const std::string& path, const std::string& kind = "") const {
        for (const std::string& p : paths(shot, kind))
            if (p == path) return true;
        return false;
    }

    // The rectangle of each object listed beside the screenshot, by its path.
    std::map<std::string, Box> rects(const std::string& shot) const {
        std::map<std::string, Box> out;
        const nlohmann::json all = objects(shot);
        if (!all.is_object() || !all.contains("objects")) return out;
        for (const nlohmann::json& o : all["objects"]) {
            const nlohmann::json r = o.value("rect", nlohmann::json());
            if (r.is_array() && r.size() == 4)
                out[o.value("path", "")] = {r[0].get<float>(), r[1].get<float>(), r[2].get<float>(),
                                            r[3].get<float>()};
        }
        return out;
    }

    // The screenshot's picture, if it was written and decodes.
    std::optional<eng::Image> picture(const std::string& shot) const {
        return eng::Png::load(shots / (shot + ".png"));
    }

    // The first of `paths` whose last part is `name`, or empty.
    static std::string pathNamed(const std::vector<std::string>& paths, const std::string& name) {
        for (const std::string& p : paths)
            if (p == name || (p.size() > name.size() && p[p.size() - name.size() - 1] == '/' &&
                              p.compare(p.size() - name.size(), name.size(), name) == 0))
                return p;
        return "";
    }

    // The path of the first collider named `name` (the path's last part), wherever it stands;
    // empty when none is listed beside the screenshot.
    std::string collider(const std::string& shot, const std::string& name) const {
        return pathNamed(paths(shot, "collider"), name);
    }

    // How many times `text` shows in the log.
    int count(const std::string& text) const {
        int n = 0;
        for (auto at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++n;
        return n;
    }

private:
    void launch(const std::string& binary, const std::string& contentDir, const std::string& leg,
                const std::string& args, const std::string& suffix) {
        shots = dir / ("shots" + suffix);
        const std::filesystem::path logFile = dir / ("log" + suffix + ".txt");
        const std::string cmd = "\"" + binary + "\" --headless " + args + " --script \"" + contentDir +
                                "/scripts/" + leg + ".json\" --screenshots \"" + shots.string() +
                                "\" --data-dir \"" + (dir / "data").string() + "\" > \"" + logFile.string() +
                                "\" 2>&1 </dev/null";
        status = std::system(cmd.c_str());
        std::ifstream in(logFile);
        std::stringstream text;
        text << in.rdbuf();
        log = text.str();
    }

    std::filesystem::path keptDir_;
};

// A suite's fixture that runs each leg it asks for once and keeps the run for the suite's other
// tests: a leg costs a whole program run, and ctest runs every test in a process of its own, so a
// leg is run only when one of the process's tests first asks for it. Suite is the deriving
// fixture, so each suite holds runs of its own; a Suite with a public static seed(dataFolder) fills
// each run's data folder first.
template <class Suite>
class LegSuite : public ::testing::Test {
protected:
    static const LegRun& leg(const std::string& script, const std::string& args = kLegArgs) {
        std::unique_ptr<LegRun>& run = runs()[script + "\n" + args];
        if (!run) {
            run = std::make_unique<LegRun>();
            std::function<void(const std::filesystem::path&)> seed;
            if constexpr (requires(const std::filesystem::path& data) { Suite::seed(data); })
                seed = [](const std::filesystem::path& data) { Suite::seed(data); };
            run->run(TOYTOWER_BINARY, TOYTOWER_CONTENT_DIR, script, args, seed);
        }
        return *run;
    }
    static void TearDownTestSuite() { runs().clear(); }

    // The run ended well and ran every step of its script; else the status and the log's start.
    static ::testing::AssertionResult ranEveryStep(const LegRun& run) {
        if (run.status != 0)
            return ::testing::AssertionFailure() << "status " << run.status << "\n"
                                                 << run.log.substr(0, 4000);
        if (run.log.find("step skipped") != std::string::npos)
            return ::testing::AssertionFailure() << "a step was skipped\n" << run.log;
        return ::testing::AssertionSuccess();
    }

private:
    static std::map<std::string, std::unique_ptr<LegRun>>& runs() {
        static std::map<std::string, std::unique_ptr<LegRun>> held;
        return held;
    }
};

}  // namespace testsupport
