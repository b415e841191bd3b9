/*
 * Places a card from its position on the list's axis. Init must run first, since it stores the
 * list, image and base colour that Drag uses; each Drag then adds to v and derives x, opacity and
 * scale afresh from the list.
 */
#include "game/tools/kit/UI_Control_ScrollFlow_Item.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "game/tools/kit/UI_Control_ScrollFlow.h"

namespace tt::kit {

namespace {
eng::ComponentRegistration<UI_Control_ScrollFlow_Item> registration("UI_Control_ScrollFlow_Item");
}

void UI_Control_ScrollFlow_Item::Init(UI_Control_ScrollFlow* list) {
    rect = gameObject()->getComponent<eng::RectTransform>();
    img = gameObject()->getComponent<eng::UIImage>();
    parent = list;
    if (auto* image = img.get()) color = image->color();
}

void UI_Control_ScrollFlow_Item::Drag(float value) {
    v += value;
    UI_Control_ScrollFlow* list = parent.get();
    if (!list) return;
    eng::Transform* t = transform();
    p = t->localPosition();
    p.x = list->GetPosition(v);
    t->setLocalPosition(p);
    if (auto* image = img.get()) {
        // Starts from the colour stored in Init, so alpha alone follows the list.
        eng::Color c = color;
        c.a = list->GetApa(v);
        image->setColor(c);
    }
    sv = list->GetScale(v);
    s = eng::Vector3(sv, sv, 1.0f);
    t->setLocalScale(s);
}

}  // namespace tt::kit
