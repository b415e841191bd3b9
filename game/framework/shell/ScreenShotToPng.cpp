/*
 * Captures the screen once per start by queuing a task that waits for the end of the frame, then
 * saves the picture as a PNG or logs why it could not.
 */
#include "game/framework/shell/ScreenShotToPng.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/render/Png.h"
#include "engine/render/RenderSystem.h"
#include "engine/services/DataPaths.h"

namespace tt {

namespace {
eng::ComponentRegistration<ScreenShotToPng> registration("ScreenShotToPng");
}

std::filesystem::path ScreenShotToPng::OutputFile() {
    return eng::DataPaths::dataDir() / kFileName;
}

void ScreenShotToPng::start() {
    eng::RenderSystem::get();  // drawing must run this frame for there to be a picture
    startTask(saveAfterDrawing());
}

eng::Task ScreenShotToPng::saveAfterDrawing() {
    // Capturing earlier could miss whatever is still to be drawn in this frame.
    co_await eng::waitForEndOfFrame();
    const eng::Image picture = eng::RenderSystem::get().captureScreen();
    const std::filesystem::path file = OutputFile();
    // Returning before the save leaves a screenshot from an earlier run untouched.
    if (picture.empty()) {
        eng::Log::warning("ScreenShotToPng: nothing has been drawn, no screenshot written");
        co_return;
    }
    if (eng::Png::save(picture, file))
        eng::Log::info("ScreenShotToPng: " + file.string());
    else
        eng::Log::error("ScreenShotToPng: cannot write '" + file.string() + "'");
}

}  // namespace tt
