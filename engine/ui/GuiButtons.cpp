/*
 * Keeps a per-frame list of requested buttons, matches it against touches and paints it in an
 * overlay pass. At the input stage beginFrame() ties new touches to the layout buttons of the
 * previous frame, then empties the list; calls to button() and layoutButton() refill it while
 * testing for releases, and draw() shows the result. A plain button is matched by its rect alone,
 * while a layout button is matched by the record saved at touch-down, since its place may change
 * between press and release.
 */
#include "engine/ui/GuiButtons.h"

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/TextMarkup.h"
#include "engine/render/TextRasterizer.h"
#include "engine/render/Texture.h"
#include "engine/ui/EventSystem.h"

namespace eng {

GuiButtons::GuiButtons(Engine& engine) : engine_(engine), input_(engine.service<Input>()) {
    engine.addStageHook(FrameStage::Input, [this] { beginFrame(); });
    engine.service<RenderSystem>().addOverlayPass([this](RenderDevice& screen) { draw(screen); });
}

GuiButtons& GuiButtons::current() {
    return Engine::current().service<GuiButtons>();
}

void GuiButtons::beginFrame() {
    for (const Touch& t : input_.touches()) {
        if (t.phase != TouchPhase::Began) continue;
        // Entries are not removed on release; the next touch with the same finger id overwrites
        // them.
        pressStart_[t.fingerId] = t.position;
        // The layout button under the finger, as the frame before showed it.
        pressedLayout_.erase(t.fingerId);
        // The list still holds the previous frame's buttons here, which is why it is cleared only
        // after this search. Where rects overlap, the earliest requested button wins.
        for (const Shown& s : shown_)
            if (s.laidOut && s.rect.contains(t.position)) {
                pressedLayout_[t.fingerId] = s;
                break;
            }
    }
    shown_.clear();
    laidOut_ = 0;
}

bool GuiButtons::pressed(const Rect& rect) const {
    for (const Touch& t : input_.touches()) {
        if (t.phase != TouchPhase::Ended) continue;
        auto start = pressStart_.find(t.fingerId);
        // Both ends of the touch must lie in the rect passed now, so a slide onto or off the
        // button does not count.
        if (start != pressStart_.end() && rect.contains(start->second) && rect.contains(t.position))
            return true;
    }
    return false;
}

bool GuiButtons::button(const Rect& rect, const std::string& label) {
    shown_.push_back({rect, label, "", false});
    return pressed(rect);
}

bool GuiButtons::layoutButton(const std::string& label, const std::string& caption) {
    const float top = static_cast<float>(Screen::height()) - kLayoutMargin;
    // Rect y is the bottom edge. On a 720 pixel high screen top is 708, so the first button gets y
    // = 708 - 64 = 644 and the second 708 - 128 - 8 = 572.
    const float y =
        top - static_cast<float>(laidOut_ + 1) * kLayoutHeight - static_cast<float>(laidOut_) * kLayoutGap;
    ++laidOut_;
    const Rect rect(kLayoutMargin, y, kLayoutWidth, kLayoutHeight);
    shown_.push_back({rect, label, caption, true});
    for (const Touch& t : input_.touches()) {
        if (t.phase != TouchPhase::Ended) continue;
        // The release is tested against the rect saved at touch-down, not the one just computed,
        // so a button that has moved up still answers.
        const auto down = pressedLayout_.find(t.fingerId);
        if (down != pressedLayout_.end() && down->second.label == label && down->second.caption == caption &&
            down->second.rect.contains(t.position))
            return true;
    }
    return false;
}

std::optional<Rect> GuiButtons::shownRect(const std::string& label, const std::string& caption) const {
    for (const Shown& s : shown_)
        if (s.laidOut && s.label == label && s.caption == caption) return s.rect;
    return std::nullopt;
}

void GuiButtons::draw(RenderDevice& screen) {
    if (shown_.empty()) return;
    Camera* cam = engine_.service<EventSystem>().overlayCamera();
    RenderContext context(screen, *cam, Matrix4(1.0f), 0, 0, screen.targetWidth(), screen.targetHeight(),
                          engine_.time().time());
    // One line of text centred on (x, y), `size` pixels high.
    auto drawText = [&context](const std::string& text, float x, float y, int size, const Color& colour) {
        const auto lines = TextMarkup::parse(text, colour, false);
        Image picture = TextRasterizer::get().draw(lines, size, TextAlignment::Center);
        // Text that yields no pixels has nothing to upload or draw.
        if (picture.empty()) return;
        const float w = static_cast<float>(picture.width);
        const float h = static_cast<float>(picture.height);
        auto texture = Texture::fromImage(std::move(picture));
        QuadDraw quad;
        quad.local = Rect(x - w * 0.5f, y - h * 0.5f, w, h);
        // The quad holds a raw pointer, so the local texture must stay alive until drawQuad()
        // returns.
        quad.texture = texture.get();
        context.drawQuad(quad);
    };
    for (const Shown& s : shown_) {
        QuadDraw box;
        box.local = s.rect;
        box.tint = Color(0.2f, 0.2f, 0.2f, 0.8f);
        context.drawQuad(box);
        const Vector2 c = s.rect.center();
        if (s.caption.empty()) {
            if (!s.label.empty())
                drawText(s.label, c.x, c.y, std::max(8, static_cast<int>(s.rect.height * 0.5f)),
                         Color::white);
            continue;
        }
        // The label in the upper part, the caption smaller below it.
        if (!s.label.empty())
            drawText(s.label, c.x, c.y + s.rect.height * 0.18f,
                     std::max(8, static_cast<int>(s.rect.height * 0.4f)), Color::white);
        // For a 64 pixel high box the label is 25 pixels high and the caption 16; the floor of 8
        // keeps text in very low boxes from shrinking to nothing.
        drawText(s.caption, c.x, c.y - s.rect.height * 0.25f,
                 std::max(8, static_cast<int>(s.rect.height * 0.26f)), Color(0.85f, 0.85f, 0.85f, 1.0f));
    }
}

}  // namespace eng
