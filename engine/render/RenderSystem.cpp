/*
 * Draws each frame from the live cameras and records which renderers were seen. renderFrame()
 * steps the particles, renders texture cameras before screen cameras, runs the overlay passes,
 * reports visibility changes and then advances frames_. renderCamera() and cullCamera() both walk
 * the sorter's list for a camera and mark its renderers with seenStamp_, which is zero outside
 * that drawing so that pictures made on demand leave visibility alone. device() may replace the
 * software device when the screen size changes, so a pointer from it holds only until then.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/EffectCache.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderLists.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"

namespace eng {

// The hook tests autoRender_ at every Render stage, so switching it needs no change to the hooks.
// It captures this, so the service must live as long as the hook can run.
RenderSystem::RenderSystem(Engine& engine) : engine_(engine), lists_(engine.service<RenderLists>()) {
    engine.addStageHook(FrameStage::Render, [this] {
        if (autoRender_) renderFrame();
    });
}

// Defined here because the header only forward-declares RenderDevice, and unique_ptr needs the
// complete type to delete it.
RenderSystem::~RenderSystem() = default;

void RenderSystem::useRenderer(SDL_Renderer* renderer) {
    device_ = RenderDevice::borrow(renderer);
    ++deviceGeneration_;
    borrowed_ = device_ != nullptr;
    screenDrawn_ = false;
    if (device_) Log::info("render: drawing with the window's " + device_->name() + " renderer");
}

RenderDevice* RenderSystem::device() {
    if (borrowed_) return device_.get();
    const int w = Screen::width(), h = Screen::height();
    if (device_ && device_->screenWidth() == w && device_->screenHeight() == h) return device_.get();
    if (w == failedWidth_ && h == failedHeight_) return nullptr;
    device_ = RenderDevice::software(w, h);
    ++deviceGeneration_;
    screenDrawn_ = false;
    if (!device_) {
        failedWidth_ = w;
        failedHeight_ = h;
    }
    return device_.get();
}

void RenderSystem::renderFrame() {
    const auto began = std::chrono::steady_clock::now();
    const float dt = engine_.time().deltaTime();
    // A copy: a system's simulation never changes the live set, but its callbacks could.
    const std::vector<ParticleSystem*> particles = lists_.particleSystems();
    for (ParticleSystem* p : particles) p->simulate(dt);

    std::vector<Camera*> cameras = Camera::allCameras();
    // Cameras that fill render textures go first, so screen cameras can show those textures.
    std::stable_partition(cameras.begin(), cameras.end(),
                          [](Camera* c) { return c->targetTexture() != nullptr; });
    // frames_ goes up only at the end, so this frame's stamp is one above it. The first frame
    // stamps 1, distinct from the 0 of a renderer that was never drawn.
    seenStamp_ = frames_ + 1;
    RenderDevice* dev = screenEveryFrame_ ? device() : nullptr;
    const std::uint64_t generation = deviceGeneration_;
    const std::uint64_t callsBefore = device_ ? device_->drawCalls() : 0;
    // When the screen is not drawn, its cameras are only culled, which still marks what they see.
    // Otherwise they wait until the screen has been cleared below.
    for (Camera* c : cameras) {
        if (c->targetTexture())
            renderCamera(*c);
        else if (!dev)
            cullCamera(*c);
    }
    if (dev) {
        clearScreen(*dev, cameras);
        for (Camera* c : cameras)
            if (!c->targetTexture()) renderCamera(*c);
        dev->beginScreen();
        for (auto& pass : overlays_) (*pass)(*dev);
        dev->flush();
    }
    screenDrawn_ = dev != nullptr;
    // From here on drawing marks nothing, so a visibility callback that renders a camera cannot
    // alter the result being reported. finishVisibility() compares with frames_ + 1 and so has to
    // run before the increment.
    seenStamp_ = 0;
    finishVisibility();
    ++frames_;
    lastDrawCalls_ = 0;
    if (RenderDevice* d = device_.get()) {
        // A device made during this frame counted from zero.
        const std::uint64_t from = generation == deviceGeneration_ ? callsBefore : 0;
        // With 500 calls before and 520 now, the frame sent 20; a device made midway that has
        // counted 12 gives 12.
        lastDrawCalls_ = d->drawCalls() - from;
        d->endFrame();
    }
    engine_.service<EffectCache>().endFrame();
    lastDrawSeconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
}

void RenderSystem::clearScreen(RenderDevice& dev, const std::vector<Camera*>& cameras) {
    dev.beginScreen();
    // Black under everything, unless the first screen camera clears the whole screen anyway.
    for (const Camera* c : cameras) {
        if (c->targetTexture()) continue;
        const Rect r = c->pixelRect();
        const bool clears =
            c->clearFlags() == CameraClearFlags::SolidColor || c->clearFlags() == CameraClearFlags::Skybox;
        if (clears && std::lround(r.x) <= 0 && std::lround(r.y) <= 0 &&
            std::lround(r.x + r.width) >= dev.targetWidth() &&
            std::lround(r.y + r.height) >= dev.targetHeight())
            return;
        // Only the first screen camera is tested. On a 1280 by 720 target a 640 by 720 viewport
        // does not cover everything, so the black fill is needed.
        break;
    }
    dev.fill(Color32{0, 0, 0, 255});
}

void RenderSystem::drawScreenNow() {
    RenderDevice* dev = device();
    if (!dev) return;
    // Drawing on demand does not change what the frame saw.
    const std::uint64_t stamp = seenStamp_;
    seenStamp_ = 0;
    const std::vector<Camera*> cameras = Camera::allCameras();
    clearScreen(*dev, cameras);
    for (Camera* c : cameras)
        if (!c->targetTexture()) renderCamera(*c);
    dev->beginScreen();
    for (auto& pass : overlays_) (*pass)(*dev);
    dev->flush();
    seenStamp_ = stamp;
    screenDrawn_ = true;
}

Image RenderSystem::captureScreen() {
    if (!screenDrawn_ || !device()) drawScreenNow();
    RenderDevice* dev = device();
    if (!dev) return {};
    dev->beginScreen();
    return dev->readPixels();
}

void RenderSystem::present() {
    if (RenderDevice* dev = device()) dev->present();
    screenDrawn_ = false;
}

void RenderSystem::addOverlayPass(std::function<void(RenderDevice&)> pass) {
    overlays_.push_back(std::make_unique<std::function<void(RenderDevice&)>>(std::move(pass)));
}

std::vector<Renderer*> RenderSystem::drawOrder(const Camera& camera) {
    return sorter_.sort(lists_, camera);
}

void RenderSystem::cullCamera(const Camera& camera) {
    if (seenStamp_ == 0) return;
    for (Renderer* r : sorter_.sort(lists_, camera)) r->seenFrame_ = seenStamp_;
}

void RenderSystem::renderCamera(Camera& camera) {
    RenderDevice* dev = device();
    const auto& rt = camera.targetTexture();
    // A camera that cannot draw still marks what it would have seen, so visibility does not depend
    // on having a device.
    if (!dev || (rt && !dev->beginTexture(*rt))) {
        cullCamera(camera);
        return;
    }
    if (!rt) dev->beginScreen();
    const int tw = dev->targetWidth(), th = dev->targetHeight();
    const Rect pr = camera.pixelRect();
    // Rounding edges instead of sizes makes neighbouring viewports meet: on a 1281 wide target,
    // two halves both round their shared edge from 640.5 to 641.
    const int x0 = std::max(0, static_cast<int>(std::lround(pr.x)));
    const int y0 = std::max(0, static_cast<int>(std::lround(pr.y)));
    const int x1 = std::min(tw, static_cast<int>(std::lround(pr.x + pr.width)));
    const int y1 = std::min(th, static_cast<int>(std::lround(pr.y + pr.height)));
    // No part of the viewport lies on the target, so no renderer is marked. A texture was already
    // begun and still has to be ended.
    if (x1 <= x0 || y1 <= y0) {
        if (rt) dev->endTexture(*rt);
        return;
    }
    const bool whole = x0 == 0 && y0 == 0 && x1 == tw && y1 == th;
    // Viewports count y from the bottom, the clip from the top: the lower half of a 720 high
    // target, y0 = 0 and y1 = 360, gives a clip starting at 360.
    const SDL_Rect clip{x0, th - y1, x1 - x0, y1 - y0};
    dev->setClip(whole ? nullptr : &clip);

    if (camera.clearFlags() == CameraClearFlags::SolidColor ||
        camera.clearFlags() == CameraClearFlags::Skybox) {
        Color32 bg = camera.backgroundColor().toColor32();
        // The screen is opaque whatever the clear colour's alpha; render textures keep it.
        if (!rt) bg.a = 255;
        dev->fill(bg);
    }

    // Camera space to target pixels: the viewport's centre is the camera's axis.
    const float size = camera.orthographicSize() != 0.0f ? camera.orthographicSize() : 1e-6f;
    // The orthographic size is half the view's height, so 720 pixels and size 5 give 72 pixels per
    // unit. The scale and centre come from pr, not the edges cut to the target, so a viewport
    // hanging over the border is cropped rather than squeezed.
    const float k = pr.height / (2.0f * size);
    Matrix4 toPixels(1.0f);
    toPixels[0][0] = k;
    toPixels[1][1] = k;
    toPixels[3][0] = pr.x + pr.width * 0.5f;
    toPixels[3][1] = pr.y + pr.height * 0.5f;
    RenderContext context(*dev, camera, toPixels * camera.worldToCameraMatrix(), x0, y0, x1, y1,
                          engine_.time().time());
    for (Renderer* r : sorter_.sort(lists_, camera)) {
        r->render(context);
        // Being in the sorted list counts as seen, whether or not render() put anything on the
        // target.
        if (seenStamp_ != 0) r->seenFrame_ = seenStamp_;
    }
    dev->setClip(nullptr);
    if (rt) dev->endTexture(*rt);
}

void RenderSystem::finishVisibility() {
    // Handles first: the callbacks may destroy or disable renderers.
    std::vector<Handle<Renderer>> changed;
    // Only live renderers are listed; a disabled one reports itself through Renderer::onDisable().
    for (const RenderLists::RendererEntry& e : lists_.renderers()) {
        Renderer* r = e.renderer;
        const bool seen = r->seenFrame_ == frames_ + 1;
        if (seen != r->isVisible()) changed.emplace_back(r);
    }
    for (auto& h : changed)
        if (Renderer* r = h.get()) r->setVisibleFromRender(r->seenFrame_ == frames_ + 1);
}

}  // namespace eng
