#pragma once
// render/: cameras, sprites and their renderers, sorting, text, lines, particles, textures,
// materials and PNG, drawn by this service.
//
// The engine's drawing service. In the Render stage of every frame it advances particle systems,
// renders every enabled camera by depth (cameras with a target texture first) into their targets
// or the screen picture, draws the overlay passes (screen-space UI) on top, and updates the
// renderers' visibility. The player shows the screen picture in its window; the headless runner
// and tests read it back with captureScreen().
//
// Filling the screen picture is the costly part, so it is done every frame only while someone
// shows it (the player's window asks with setScreenEveryFrame). Otherwise frames still cull,
// sort and update visibility and fill render textures, and captureScreen() draws the picture of
// the current state on demand.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Image.h"

namespace eng {

class Camera;
class Renderer;

class RenderSystem final : public EngineService {
public:
    explicit RenderSystem(Engine& engine);
    ~RenderSystem() override;

    static RenderSystem& get() { return Engine::current().service<RenderSystem>(); }

    // One frame's drawing; the Render stage runs it unless automatic rendering is off.
    void renderFrame();
    void renderCamera(Camera& camera);
    void setAutoRender(bool on) { autoRender_ = on; }

    // Draw the screen picture in every frame (a window shows it) or only when captured.
    void setScreenEveryFrame(bool on) { screenEveryFrame_ = on; }
    // The screen picture of the last frame that drew it (Screen size, rows top to bottom).
    const Image& screen() const { return screen_; }
    // The screen picture of the current state, drawn now if the last frame did not draw it.
    Image captureScreen();
    // A pass drawn over the screen picture after every camera (screen-overlay UI, on-screen
    // buttons); passes run in the order they were added.
    void addOverlayPass(std::function<void(Image& screen)> pass);
    std::uint64_t framesRendered() const { return frames_; }

    // Renderers a camera draws, in drawing order (after culling and sorting).
    std::vector<Renderer*> drawOrder(const Camera& camera) const;

private:
    void ensureScreen();
    void finishVisibility();
    void drawScreen();
    void cullCamera(Camera& camera);

    Engine& engine_;
    Image screen_;
    bool autoRender_ = true;
    bool screenEveryFrame_ = false;
    bool screenStale_ = true;
    std::vector<std::unique_ptr<std::function<void(Image&)>>> overlays_;
    std::uint64_t frames_ = 0;
    std::vector<ObjectId> seenThisFrame_;
    std::vector<ObjectId> visibleLastFrame_;
};

}  // namespace eng
