/*
 * Paints round stamps into a texture the size of the board's UI rect. awake creates the texture
 * and hands it to the raw image. During a stroke, mouse positions go through CheckPoint, which
 * turns screen into image space, and on to LayStamp, which writes the pixels. A drag fills the gap
 * since lastPos with evenly spaced stamps, so a fast stroke stays joined. Press, drag and release
 * share stroke_, lastPos, the eraser's looping sound and the hold on panning, which release ends.
 */
#include "game/furniture/props/painting/Paint.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/audio/AudioSourceItem.h"
#include "game/framework/shell/SceneProperty.h"

namespace tt {

namespace {
eng::ComponentRegistration<Paint> registration("Paint");

constexpr float kEraserTolerance = 1e-10f;
}  // namespace

void Paint::reflect(eng::FieldTable<Paint>& t) {
    t.field("canDraw", &Paint::canDraw)
        .field("uiTex", &Paint::uiTex)
        .field("brushSize", &Paint::brushSize)
        .field("_brushLerpSize", &Paint::_brushLerpSize)
        .field("choosedColor", &Paint::choosedColor);
}

// Compares the squared distance to (1, 1, 1, 0) instead of testing equality, to absorb float
// rounding. One 8-bit step in a channel, 1/255, squares to about 0.000015, far above the
// tolerance, so a neighbouring colour is not taken for the eraser.
bool Paint::IsEraser(const eng::Color& c) {
    const float dr = c.r - 1.0f, dg = c.g - 1.0f, db = c.b - 1.0f, da = c.a;
    return dr * dr + dg * dg + db * db + da * da < kEraserTolerance;
}

void Paint::awake() {
    const std::string name = gameObject()->name();
    // Written as a negation so that a value that is not a number is replaced too.
    if (!(_brushLerpSize > 0)) {
        eng::Log::warning("Paint '" + name + "': _brushLerpSize " + std::to_string(_brushLerpSize) +
                          " is not above 0, using " + std::to_string(kDefaultLerpSize));
        _brushLerpSize = kDefaultLerpSize;
        warnedLerp_ = true;
    }
    auto* rect = gameObject()->getComponent<eng::RectTransform>();
    if (!rect) {
        eng::Log::warning("Paint '" + name + "': no UI rect, the board paints nothing");
        warnedNoTexture_ = true;
        return;
    }
    const eng::Vector2 size = rect->rect().size();
    // Compared as floats first: a huge or broken size must not overflow the int conversion.
    if (!(size.x >= 1 && size.y >= 1 && size.x < kMaxSide + 1 && size.y < kMaxSide + 1)) {
        eng::Log::warning("Paint '" + name + "': rect " + std::to_string(size.x) + " x " +
                          std::to_string(size.y) + " is not between 1 and " + std::to_string(kMaxSide) +
                          " pixels a side, the board paints nothing");
        warnedNoTexture_ = true;
        return;
    }
    // The fraction is cut off, so a side of 100.9 gives 100 pixels, and the check above keeps the
    // result within kMaxSide.
    mWidth = static_cast<int>(size.x);
    mHeight = static_cast<int>(size.y);
    MyTex = eng::Texture::create(mWidth, mHeight, eng::Color::clear);
    MyTex->apply();
    if (eng::RawImage* image = uiTex.get())
        image->setTexture(MyTex);
    else
        eng::Log::warning("Paint '" + name + "': no raw image to show the painting in");
}

// A board switched off in mid-stroke may get no release, so the eraser's loop is stopped here as
// well.
void Paint::onDisable() {
    if (AudioSourceItem* item = sourceItem.item()) item->StopImmediately();
    sourceItem = {};
}

// Checks again at each drag, since the field can change after awake. The warning flag is shared
// with awake, so the fallback is logged once.
float Paint::lerpStep() {
    if (_brushLerpSize > 0) return _brushLerpSize;
    if (!warnedLerp_)
        eng::Log::warning("Paint '" + gameObject()->name() + "': _brushLerpSize is not above 0, using " +
                          std::to_string(kDefaultLerpSize));
    warnedLerp_ = true;
    return kDefaultLerpSize;
}

void Paint::CheckPoint(eng::Vector2 screen) {
    if (!MyTex) return;
    eng::Camera* cam = SceneProperty::Instance()->MainCam();
    eng::RawImage* image = uiTex.get();
    if (!cam || !image) return;
    const eng::Vector3 world = cam->screenToWorldPoint(eng::Vector3(screen, 0.0f));
    const eng::Vector3 local = image->transform()->inverseTransformPoint(world);
    LayStamp(local.x, local.y);
}

// Takes a centre in the image's local space, with the origin at the middle of the texture. Adding
// halfW and halfH turns it into pixel indices: at a width of 101, halfW is 50 and columns -50 to
// 50 become 0 to 100.
void Paint::LayStamp(float x, float y) {
    if (!MyTex) {
        if (!warnedNoTexture_)
            eng::Log::warning("Paint '" + gameObject()->name() + "': no texture, the board paints nothing");
        warnedNoTexture_ = true;
        return;
    }
    const int w = MyTex->width();
    const int h = MyTex->height();
    const int halfW = w / 2;
    const int halfH = h / 2;
    // Strict on both sides: a centre on the edge, or not a number, lays nothing.
    if (!(x > static_cast<float>(-halfW) && x < static_cast<float>(halfW) && y > static_cast<float>(-halfH) &&
          y < static_cast<float>(halfH)))
        return;
    // Held in 64 bits so that adding a huge radius to the centre cannot overflow. A radius of zero
    // or less leaves the ranges below empty, so no pixel is set.
    const long long r = std::max(brushSize, 0);
    const long long xi = static_cast<long long>(x);  // toward zero
    const long long yi = static_cast<long long>(y);
    // The disc's square [xi - r, xi + r) cut to the texture's columns and rows first, so the cost
    // of a stamp never exceeds the board's pixels whatever the radius.
    const long long i0 = std::max(xi - r, static_cast<long long>(-halfW));
    const long long i1 = std::min(xi + r, static_cast<long long>(w - halfW));
    const long long j0 = std::max(yi - r, static_cast<long long>(-halfH));
    const long long j1 = std::min(yi + r, static_cast<long long>(h - halfH));
    const double r2 = static_cast<double>(r) * static_cast<double>(r);
    const eng::Color32 colour = choosedColor.toColor32();
    // Distances run from the exact centre, not the truncated one. With radius 2 at (0.5, 0),
    // column -2 is skipped because 6.25 is above 4, and columns -1, 0 and 1 each take rows -1 to
    // 1, nine pixels in all.
    for (long long i = i0; i < i1; ++i) {
        const double dx = static_cast<double>(i) - x;
        const double dx2 = dx * dx;
        if (dx2 > r2) continue;
        for (long long j = j0; j < j1; ++j) {
            const double dy = static_cast<double>(j) - y;
            if (dx2 + dy * dy <= r2)
                MyTex->setPixel32(static_cast<int>(i + halfW), static_cast<int>(j + halfH), colour);
        }
    }
    // Applied once per stamp, after the pixel loop, not for each pixel.
    MyTex->apply();
}

void Paint::onMouseDown() {
    if (!canDraw) return;
    if (IsEraser(choosedColor)) {
        // A loop still held from a gesture that never released is not left running.
        if (AudioSourceItem* item = sourceItem.item()) item->StopImmediately();
        sourceItem = AudioManager::Instance()->PlaySound(SoundType::eraser, true);
    }
    pan_.TakeOver();
    stroke_ = true;
    lastPos = eng::Input::current().mousePosition();
    CheckPoint(lastPos);
}

// Stamps the current point first, then walks from the last one. With a step of 10 and a move of
// 35, n is 3 and stamps land at 10, 20 and 30, besides the one at 35. A move no longer than the
// step needs only the end stamp, which also keeps a zero distance out of the division.
void Paint::onMouseDrag() {
    if (!canDraw || !stroke_) return;
    const eng::Vector2 p = eng::Input::current().mousePosition();
    CheckPoint(p);
    const float step = lerpStep();
    const eng::Vector2 delta = p - lastPos;
    const float d = std::sqrt(delta.x * delta.x + delta.y * delta.y);
    if (d > step) {
        const eng::Vector2 u = delta / d;
        const long long n = static_cast<long long>(d / step);
        for (long long k = 1; k <= n; ++k) CheckPoint(lastPos + u * (static_cast<float>(k) * step));
    }
    lastPos = p;
}

// Does not test canDraw, so a stroke still ends properly if painting was switched off before the
// release.
void Paint::onMouseUp() {
    if (sourceItem.audioname() == "eraser") sourceItem = AudioManager::Instance()->StopSound(sourceItem);
    sourceItem = {};
    stroke_ = false;
    pan_.GiveBack();
}

}  // namespace tt
