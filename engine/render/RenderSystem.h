#pragma once
// render/: cameras, sprites and their renderers, sorting, text, lines, particles, textures,
// materials and PNG, drawn by this service.
//
// The engine's drawing service. In the Render stage of every frame it advances particle systems,
// renders every enabled camera by depth (cameras with a target texture first) into their targets
// or the screen, draws the overlay passes (screen-space UI) on top, and updates the renderers'
// visibility. It draws through one device: the window's SDL renderer once the player hands it
// over, else SDL's software renderer over a picture of the screen's size (the headless runner
// and tests), remade when the screen size changes.
//
// The screen is drawn in every frame only while someone shows it (the player asks with
// setScreenEveryFrame). Otherwise frames still cull, sort, update visibility and fill render
// textures, and captureScreen() draws the picture of the current state on demand.
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/DrawSorter.h"
#include "engine/render/Image.h"

namespace eng {

class Camera;
class RenderDevice;
class RenderLists;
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

    // Draw the screen in every frame (a window shows it) or only when captured.
    void setScreenEveryFrame(bool on) { screenEveryFrame_ = on; }
    // Draws through this renderer (the window's) from now on; it must outlive the engine. Null
    // goes back to the software picture.
    void useRenderer(SDL_Renderer* renderer);
    // The screen picture of the current state (Screen size, rows top to bottom): read back from
    // this frame's drawing, or drawn now when this frame did not draw it. Empty when there is no
    // device to draw with.
    Image captureScreen();
    // Shows the frame drawn on the window.
    void present();
    // A pass drawn over the screen after every camera (screen-overlay UI, on-screen buttons),
    // with the device's target set to the screen; passes run in the order they were added.
    void addOverlayPass(std::function<void(RenderDevice& screen)> pass);
    std::uint64_t framesRendered() const { return frames_; }

    // Renderers a camera draws, in drawing order (after culling and sorting).
    std::vector<Renderer*> drawOrder(const Camera& camera);

    // The device drawn with, made on first use; null when none can be made.
    RenderDevice* device();
    // Wall-clock seconds the last renderFrame took, and the geometry calls it sent.
    double lastDrawSeconds() const { return lastDrawSeconds_; }
    std::uint64_t lastDrawCalls() const { return lastDrawCalls_; }

private:
    void drawScreenNow();
    void clearScreen(RenderDevice& device, const std::vector<Camera*>& cameras);
    void cullCamera(const Camera& camera);
    void finishVisibility();

    Engine& engine_;
    RenderLists& lists_;
    std::unique_ptr<RenderDevice> device_;
    bool borrowed_ = false;
    std::uint64_t deviceGeneration_ = 0;
    int failedWidth_ = 0;  // the software picture size that could not be made, not tried again
    int failedHeight_ = 0;
    DrawSorter sorter_;
    bool autoRender_ = true;
    bool screenEveryFrame_ = false;
    bool screenDrawn_ = false;  // the screen target holds the current frame, not yet presented
    std::vector<std::unique_ptr<std::function<void(RenderDevice&)>>> overlays_;
    std::uint64_t frames_ = 0;
    std::uint64_t seenStamp_ = 0;  // while a frame renders: what drawn renderers are marked with
    double lastDrawSeconds_ = 0.0;
    std::uint64_t lastDrawCalls_ = 0;
};

}  // namespace eng
