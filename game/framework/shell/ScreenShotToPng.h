#pragma once
// Authoring aid: when it starts, saves the next drawn frame as "Screenshot.png" in the app's data
// folder (replacing the last one).
#include <filesystem>

#include "engine/core/Behaviour.h"

namespace tt {

class ScreenShotToPng : public eng::Behaviour {
public:
    static constexpr const char* kFileName = "Screenshot.png";

    static std::filesystem::path OutputFile();

    void start() override;

private:
    static eng::Task saveAfterDrawing();
};

}  // namespace tt
