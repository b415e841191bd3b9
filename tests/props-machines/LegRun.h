#pragma once
// A run of the built program on the shipped content with one of the legs in content/scripts,
// from a fresh data folder: its exit status, its log, and the named objects listed beside its
// screenshots.
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/services/Files.h"
#include "support/LegRun.h"

namespace machinetest {

namespace fs = std::filesystem;
using nlohmann::json;

struct Rect {
    float x, y, w, h;
    float cx() const { return x + w / 2; }
    float bottom() const { return y + h; }
};

class LegRun : public testsupport::LegRun {
public:
    explicit LegRun(const std::string& leg) {
        run(TOYTOWER_BINARY, TOYTOWER_CONTENT_DIR, leg, "--seed 1 " + testsupport::kLegArgs);
    }

    // The rectangle of the object at `path` beside the screenshot, if listed.
    std::optional<Rect> rect(const std::string& shot, const std::string& path) const {
        const json doc =
            json::parse(eng::Files::read(shots / (shot + ".objects.json")).value_or("{}"), nullptr, false);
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
        const json doc =
            json::parse(eng::Files::read(shots / (shot + ".objects.json")).value_or("{}"), nullptr, false);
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
    // Whether `first` is logged before `second`.
    bool before(const std::string& first, const std::string& second) const {
        const auto a = log.find(first), b = log.find(second);
        return a != std::string::npos && b != std::string::npos && a < b;
    }
};

constexpr float kPixelsPerUnit = 720.0f / 10.8f;

}  // namespace machinetest
