#include "game/furniture/props/painting/Brush_Line.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/furniture/props/painting/MyPaint_Line.h"

namespace tt {

namespace {
eng::ComponentRegistration<Brush_Line> registration("Brush_Line");
}

void Brush_Line::reflect(eng::FieldTable<Brush_Line>& t) {
    t.field("myPainter", &Brush_Line::myPainter)
        .field("brushSize", &Brush_Line::brushSize)
        .field("color", &Brush_Line::color)
        .field("isChoosed", &Brush_Line::isChoosed);
}

void Brush_Line::start() {
    if (MyPaint_Line* group = myPainter.get())
        group->brushes.emplace_back(this);
    else {
        warnedNoGroup_ = true;
        eng::Log::warning("Brush_Line '" + gameObject()->name() +
                          "': no brush group, the button does nothing");
    }
    startLocalPos = transform()->localPosition();
    if (auto* button = gameObject()->getComponent<eng::Button>())
        click_ = button->onClick.subscribe([this] { OnClick(); });
    else
        eng::Log::warning("Brush_Line '" + gameObject()->name() + "': no UI button on its object");
}

void Brush_Line::SetChoose(bool choosed) {
    isChoosed = choosed;
    if (choosed) {
        eng::Vector3 p = transform()->localPosition();
        p.y += kLift;
        transform()->setLocalPosition(p);
    } else {
        transform()->setLocalPosition(startLocalPos);
    }
}

void Brush_Line::OnClick() {
    MyPaint_Line* group = myPainter.get();
    if (!group) {
        if (!warnedNoGroup_)
            eng::Log::warning("Brush_Line '" + gameObject()->name() +
                              "': no brush group, the button does nothing");
        warnedNoGroup_ = true;
        return;
    }
    if (!group->GetPaint()) return;  // logged by the group
    const bool wasChosen = isChoosed;
    isChoosed = !isChoosed;
    group->ChooseBrush(this, !wasChosen);
}

}  // namespace tt
