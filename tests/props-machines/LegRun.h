#pragma once
// A run of the built program on the shipped content with one of the legs in content/scripts,
// from a fresh data folder: its exit status, its log, and the named objects listed beside its
// screenshots.
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/services/Files.h"
#include "support/FreshDir.h"

namespace machinetest {

namespace fs = std::filesystem;
using nlohmann::json;

struct Rect {
    float x, y, w, h;
    float cx() const { return x + w / 2; }
    float bottom() const { return y + h; }
};

class LegRun {
public:
    explicit LegRun(const std::string& leg) : dir_(testsupport::freshDir("tt-machines-" + leg)) {
        const fs::path logFile = dir_ / "log.txt";
        const std::string cmd = std::string("\"") + TOYTOWER_BINARY +
                                "\" --headless --seed 1 --scene Main --log --lang en --script \"" +
                                TOYTOWER_CONTENT_DIR + "/scripts/" + leg + ".json\" --screenshots \"" +
                                (dir_ / "shots").string() + "\" --data-dir \"" + (dir_ / "data").string() +
                                "\" > \"" + logFile.string() + "\" 2>&1";
        status = std::system(cmd.c_str());
        log = eng::Files::read(logFile).value_or("");
    }
    ~LegRun() {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    // The rectangle of the object at `path` beside the screenshot, if listed.
    std::optional<Rect> rect(const std::string& shot, const std::string& path) const {
        const json doc = json::parse(
            eng::Files::read(dir_ / "shots" / (shot + ".objects.json")).value_or("{}"), nullptr, false);
        if (!doc.is_object() || !doc.contains("objects")) return std::nullopt;
        for (const json& o : doc["objects"])
            if (o.value("path", "") == path) {
                const auto& r = o["rect"];
                return Rect{r[0].get<float>(), r[1].get<float>(), r[2].get<float>(), r[3].get<float>()};
            }
        return std::nullopt;
    }
    // The path and rectangle of the first listed object whose name is `name`, wherever it is.
    std::optional<std::pair<std::string, Rect>> named(const std::string& shot,
                                                      const std::string& name) const {
        const json doc = json::parse(
            eng::Files::read(dir_ / "shots" / (shot + ".objects.json")).value_or("{}"), nullptr, false);
        if (!doc.is_object() || !doc.contains("objects")) return std::nullopt;
        const std::string tail = "/" + name;
        for (const json& o : doc["objects"]) {
            const std::string path = o.value("path", "");
            if (path.size() > tail.size() &&
                path.compare(path.size() - tail.size(), tail.size(), tail) == 0) {
                const auto& r = o["rect"];
                return std::make_pair(
                    path, Rect{r[0].get<float>(), r[1].get<float>(), r[2].get<float>(), r[3].get<float>()});
            }
        }
        return std::nullopt;
    }
    int count(const std::string& what) const {
        int n = 0;
        for (auto at = log.find(what); at != std::string::npos; at = log.find(what, at + 1)) ++n;
        return n;
    }
    // Whether `first` is logged before `second`.
    bool before(const std::string& first, const std::string& second) const {
        const auto a = log.find(first), b = log.find(second);
        return a != std::string::npos && b != std::string::npos && a < b;
    }

    int status = -1;
    std::string log;

private:
    fs::path dir_;
};

constexpr float kPixelsPerUnit = 720.0f / 10.8f;

}  // namespace machinetest
