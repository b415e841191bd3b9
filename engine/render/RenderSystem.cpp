#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <map>
#include <set>
#include <unordered_set>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingGroup.h"

namespace eng {

RenderSystem::RenderSystem(Engine& engine) : engine_(engine) {
    engine.addStageHook(FrameStage::Render, [this] {
        if (autoRender_) renderFrame();
    });
}

RenderSystem::~RenderSystem() = default;

void RenderSystem::ensureScreen() {
    if (screen_.width != Screen::width() || screen_.height != Screen::height() || !screen_.valid())
        screen_ = Image::filled(Screen::width(), Screen::height(), Color32{0, 0, 0, 255});
}

void RenderSystem::renderFrame() {
    const float dt = engine_.time().deltaTime();
    for (ParticleSystem* p : engine_.findObjectsOfType<ParticleSystem>()) p->simulate(dt);

    std::vector<Camera*> cameras = Camera::allCameras();
    // Cameras that fill render textures go first, so screen cameras can show those textures.
    std::stable_partition(cameras.begin(), cameras.end(),
                          [](Camera* c) { return c->targetTexture() != nullptr; });
    seenThisFrame_.clear();
    if (screenEveryFrame_) {
        ensureScreen();
        std::fill(screen_.pixels.begin(), screen_.pixels.end(), std::uint8_t{0});
        for (std::size_t i = 3; i < screen_.pixels.size(); i += 4) screen_.pixels[i] = 255;
    }
    for (Camera* c : cameras) {
        if (c->targetTexture() || screenEveryFrame_)
            renderCamera(*c);
        else
            cullCamera(*c);
    }
    if (screenEveryFrame_)
        for (auto& pass : overlays_) (*pass)(screen_);
    screenStale_ = !screenEveryFrame_;
    finishVisibility();
    ++frames_;
}

void RenderSystem::drawScreen() {
    ensureScreen();
    std::fill(screen_.pixels.begin(), screen_.pixels.end(), std::uint8_t{0});
    for (std::size_t i = 3; i < screen_.pixels.size(); i += 4) screen_.pixels[i] = 255;
    const std::vector<ObjectId> seen = std::move(seenThisFrame_);
    for (Camera* c : Camera::allCameras())
        if (!c->targetTexture()) renderCamera(*c);
    for (auto& pass : overlays_) (*pass)(screen_);
    seenThisFrame_ = seen;  // drawing on demand does not change what the frame saw
    screenStale_ = false;
}

Image RenderSystem::captureScreen() {
    if (screenStale_ || !screen_.valid()) drawScreen();
    return screen_;
}

void RenderSystem::addOverlayPass(std::function<void(Image&)> pass) {
    overlays_.push_back(std::make_unique<std::function<void(Image&)>>(std::move(pass)));
}

void RenderSystem::cullCamera(Camera& camera) {
    for (Renderer* r : drawOrder(camera)) seenThisFrame_.push_back(r->id());
}

namespace {

struct SortItem {
    int layer = 0;
    int order = 0;
    float depth = 0;
    std::size_t sequence = 0;
    Renderer* renderer = nullptr;
    SortingGroup* group = nullptr;
};

bool drawsBefore(const SortItem& a, const SortItem& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    if (a.depth != b.depth) return a.depth > b.depth;  // further first
    return a.sequence < b.sequence;
}

// Enabled sorting groups on the object and its ancestors, innermost first.
std::vector<SortingGroup*> groupChain(GameObject* object) {
    std::vector<SortingGroup*> chain;
    for (GameObject* o = object; o; o = o->parent())
        for (SortingGroup* g : o->getComponents<SortingGroup>())
            if (g->isActiveAndEnabled()) {
                chain.push_back(g);
                break;
            }
    return chain;
}

}  // namespace

std::vector<Renderer*> RenderSystem::drawOrder(const Camera& camera) const {
    const Matrix4 view = camera.worldToCameraMatrix();
    auto depthOf = [&](const Vector3& world) { return (view * Vector4(world, 1.0f)).z; };

    std::map<SortingGroup*, std::vector<SortItem>> inGroup;
    std::vector<SortItem> top;
    std::set<SortingGroup*> placed;
    std::size_t sequence = 0;
    for (Renderer* r : engine_.findObjectsOfType<Renderer>()) {
        ++sequence;
        if (!camera.seesLayer(r->gameObject()->layer())) continue;
        const Bounds b = r->bounds();
        if (!camera.canSee(b)) continue;
        const std::vector<SortingGroup*> chain = groupChain(r->gameObject());
        SortItem item{r->sortingLayerID(), r->sortingOrder(), depthOf(b.center), sequence, r, nullptr};
        (chain.empty() ? top : inGroup[chain.front()]).push_back(item);
        for (std::size_t i = 0; i < chain.size(); ++i) {
            SortingGroup* g = chain[i];
            if (!placed.insert(g).second) break;  // the rest of the chain is placed already
            SortItem gi{g->sortingLayerID(),
                        g->sortingOrder(),
                        depthOf(g->transform()->position()),
                        sequence,
                        nullptr,
                        g};
            (i + 1 < chain.size() ? inGroup[chain[i + 1]] : top).push_back(gi);
        }
    }

    std::vector<Renderer*> out;
    auto flatten = [&](auto& self, std::vector<SortItem>& items) -> void {
        std::stable_sort(items.begin(), items.end(), drawsBefore);
        for (const SortItem& it : items) {
            if (it.renderer)
                out.push_back(it.renderer);
            else
                self(self, inGroup[it.group]);
        }
    };
    flatten(flatten, top);
    return out;
}

void RenderSystem::renderCamera(Camera& camera) {
    Image* target = nullptr;
    if (const auto& rt = camera.targetTexture())
        target = &rt->image();
    else {
        ensureScreen();
        target = &screen_;
    }
    if (!target->valid()) return;
    const Rect pr = camera.pixelRect();
    const int x0 = static_cast<int>(std::lround(pr.x)), y0 = static_cast<int>(std::lround(pr.y));
    const int x1 = std::min(target->width, static_cast<int>(std::lround(pr.x + pr.width)));
    const int y1 = std::min(target->height, static_cast<int>(std::lround(pr.y + pr.height)));
    if (x1 <= x0 || y1 <= y0) return;

    if (camera.clearFlags() == CameraClearFlags::SolidColor ||
        camera.clearFlags() == CameraClearFlags::Skybox) {
        Color32 bg = camera.backgroundColor().toColor32();
        // The screen is opaque whatever the clear colour's alpha; render textures keep it.
        if (!camera.targetTexture()) bg.a = 255;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) target->set(x, target->height - 1 - y, bg);
    }

    // Camera space to target pixels: the viewport's centre is the camera's axis.
    const float size = camera.orthographicSize() != 0.0f ? camera.orthographicSize() : 1e-6f;
    const float k = pr.height / (2.0f * size);
    Matrix4 toPixels(1.0f);
    toPixels[0][0] = k;
    toPixels[1][1] = k;
    toPixels[3][0] = pr.x + pr.width * 0.5f;
    toPixels[3][1] = pr.y + pr.height * 0.5f;
    RenderContext context(*target, camera, toPixels * camera.worldToCameraMatrix(), x0, y0, x1, y1,
                          engine_.time().time());
    for (Renderer* r : drawOrder(camera)) {
        r->render(context);
        seenThisFrame_.push_back(r->id());
    }
    if (const auto& rt = camera.targetTexture()) rt->apply();
}

void RenderSystem::finishVisibility() {
    std::unordered_set<ObjectId> seen(seenThisFrame_.begin(), seenThisFrame_.end());
    auto resolve = [](ObjectId id) {
        return dynamic_cast<Renderer*>(ObjectRegistry::instance().resolve(id));
    };
    for (ObjectId id : visibleLastFrame_)
        if (!seen.count(id))
            if (Renderer* r = resolve(id)) r->setVisibleFromRender(false);
    std::vector<ObjectId> now;
    std::unordered_set<ObjectId> added;
    for (ObjectId id : seenThisFrame_)
        if (added.insert(id).second) now.push_back(id);
    for (ObjectId id : now)
        if (Renderer* r = resolve(id)) r->setVisibleFromRender(true);
    visibleLastFrame_ = std::move(now);
}

}  // namespace eng
