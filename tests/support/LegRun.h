#pragma once
// One headless run of the built program on a leg script of the shipped content, from a fresh data
// folder or one the caller prepared (--scene Main, English, logged), with the named objects of
// each screenshot at hand.
// Header-only: the program's and the content's paths come from the including test program.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "support/FreshDir.h"

namespace testsupport {

struct LegRun {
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

    void run(const std::string& binary, const std::string& contentDir, const std::string& leg) {
        dir = freshDir("tt-leg-" + leg);
        launch(binary, contentDir, leg);
    }

    // The same run in a folder the caller keeps (its data folder is "data" inside it): one the
    // caller seeded, or one an earlier run left, for a later launch. Screenshots and the log go
    // to "shots-<leg>" and "log-<leg>.txt" there.
    void runIn(const std::filesystem::path& folder, const std::string& binary, const std::string& contentDir,
               const std::string& leg) {
        keptDir_ = folder;
        launch(binary, contentDir, leg, "-" + leg);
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

private:
    void launch(const std::string& binary, const std::string& contentDir, const std::string& leg,
                const std::string& suffix = "") {
        if (!keptDir_.empty()) dir = keptDir_;
        shots = dir / ("shots" + suffix);
        const std::filesystem::path logFile = dir / ("log" + suffix + ".txt");
        const std::string cmd = "\"" + binary + "\" --headless --scene Main --log --lang en --script \"" +
                                contentDir + "/scripts/" + leg + ".json\" --screenshots \"" + shots.string() +
                                "\" --data-dir \"" + (dir / "data").string() + "\" > \"" + logFile.string() +
                                "\" 2>&1";
        status = std::system(cmd.c_str());
        std::ifstream in(logFile);
        std::stringstream text;
        text << in.rdbuf();
        log = text.str();
    }

    std::filesystem::path keptDir_;
};

}  // namespace testsupport
