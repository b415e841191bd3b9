#include "game/furniture/props/painting/Brush.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/furniture/props/painting/MyPainter.h"

namespace tt {

namespace {
eng::ComponentRegistration<Brush> registration("Brush");
}

void Brush::reflect(eng::FieldTable<Brush>& t) {
    t.field("myPainter", &Brush::myPainter)
        .field("brushSize", &Brush::brushSize)
        .field("color", &Brush::color)
        .field("isChoosed", &Brush::isChoosed);
}

void Brush::start() {
    if (MyPainter* group = myPainter.get())
        group->brushes.emplace_back(this);
    else {
        warnedNoGroup_ = true;
        eng::Log::warning("Brush '" + gameObject()->name() + "': no brush group, the button does nothing");
    }
    startLocalPos = transform()->localPosition();
    if (auto* button = gameObject()->getComponent<eng::Button>())
        click_ = button->onClick.subscribe([this] { OnClick(); });
    else
        eng::Log::warning("Brush '" + gameObject()->name() + "': no UI button on its object");
}

void Brush::SetChoose(bool choosed) {
    isChoosed = choosed;
    if (choosed) {
        eng::Vector3 p = transform()->localPosition();
        p.y += kLift;
        transform()->setLocalPosition(p);
    } else {
        transform()->setLocalPosition(startLocalPos);
    }
}

void Brush::OnClick() {
    MyPainter* group = myPainter.get();
    if (!group) {
        if (!warnedNoGroup_)
            eng::Log::warning("Brush '" + gameObject()->name() +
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
