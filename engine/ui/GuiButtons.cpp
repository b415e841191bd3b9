#include "engine/ui/GuiButtons.h"

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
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
    shown_.clear();
    for (const Touch& t : input_.touches())
        if (t.phase == TouchPhase::Began) pressStart_[t.fingerId] = t.position;
}

bool GuiButtons::button(const Rect& rect, const std::string& label) {
    shown_.emplace_back(rect, label);
    for (const Touch& t : input_.touches()) {
        if (t.phase != TouchPhase::Ended) continue;
        auto start = pressStart_.find(t.fingerId);
        if (start != pressStart_.end() && rect.contains(start->second) && rect.contains(t.position))
            return true;
    }
    return false;
}

void GuiButtons::draw(RenderDevice& screen) {
    if (shown_.empty()) return;
    Camera* cam = engine_.service<EventSystem>().overlayCamera();
    RenderContext context(screen, *cam, Matrix4(1.0f), 0, 0, screen.targetWidth(), screen.targetHeight(),
                          engine_.time().time());
    for (const auto& [rect, label] : shown_) {
        QuadDraw box;
        box.local = rect;
        box.tint = Color(0.2f, 0.2f, 0.2f, 0.8f);
        context.drawQuad(box);
        if (label.empty()) continue;
        const auto lines = TextMarkup::parse(label, Color::white, false);
        const int size = std::max(8, static_cast<int>(rect.height * 0.5f));
        Image picture = TextRasterizer::get().draw(lines, size, TextAlignment::Center);
        if (picture.empty()) continue;
        const float w = static_cast<float>(picture.width);
        const float h = static_cast<float>(picture.height);
        auto texture = Texture::fromImage(std::move(picture));
        QuadDraw text;
        text.local = Rect(rect.center().x - w * 0.5f, rect.center().y - h * 0.5f, w, h);
        text.texture = texture.get();
        context.drawQuad(text);
    }
}

}  // namespace eng
