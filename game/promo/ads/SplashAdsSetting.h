#pragma once
// Whether this build shows the splash and app-open adverts: `"splashAds": true` in the content's
// Config/Build.json turns them on (a missing file, a missing key or anything but true: off), and
// a run may turn them on for itself (the program's --splash-ads). Read once per engine.
#include <string>

#include "engine/core/Engine.h"

namespace tt {

class SplashAdsSetting final : public eng::EngineService {
public:
    static constexpr const char* kPath = "Config/Build";

    explicit SplashAdsSetting(eng::Engine& engine);
    static SplashAdsSetting& Get();
    static bool On() { return Get().on_; }
    void TurnOnForThisRun() { on_ = true; }
    // The file's answer for a given text (for tests); nullopt text: no file.
    static bool FromText(const std::string* text);

private:
    bool on_ = false;
};

}  // namespace tt
