/*
 * Runs a looping row of cards whose places are values on one axis. Refresh lays them out, and
 * after that finger drags and snaps both move them through Drag and then call Check, which carries
 * cards past an end round to the other. A release or a tap only works out a distance for
 * AnimToEnd; update then covers it through snapStep. Items must stay in left-to-right order, since
 * wrapping places a card next to the first or last entry. Finally, lateUpdate sets the drawing
 * order.
 */
#include "game/tools/kit/UI_Control_ScrollFlow.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/PointerEventData.h"

namespace tt::kit {

namespace {
eng::ComponentRegistration<UI_Control_ScrollFlow> registration("UI_Control_ScrollFlow");
}

// The result is a separate list of pointers, so callers can reorder Items while walking it.
std::vector<UI_Control_ScrollFlow::Item*> UI_Control_ScrollFlow::live() {
    std::erase_if(Items, [](const eng::Handle<Item>& h) { return !h; });
    std::vector<Item*> out;
    out.reserve(Items.size());
    for (const auto& h : Items) out.push_back(h.get());
    return out;
}

// A zero step would make the remainder in onEndDrag NaN, which would then spread to the cards.
bool UI_Control_ScrollFlow::stepUsable(const char* what) {
    if (std::isfinite(AddValue) && AddValue > 0.0f) return true;
    eng::Log::error(std::string("UI_Control_ScrollFlow on '") + gameObject()->name() + "': AddValue " +
                    std::to_string(AddValue) + " is not a positive step; " + what);
    return false;
}

void UI_Control_ScrollFlow::Refresh() {
    eng::RectTransform* rect = Rect.get();
    eng::Transform* parent = rect ? rect->transform() : transform();
    const int children = parent->childCount();
    for (int i = 0; i < children; ++i) {
        auto* item = parent->child(i)->gameObject()->getComponent<Item>();
        if (!item) continue;
        // An item already listed (scene data, or an earlier refresh) keeps its place.
        if (std::find(Items.begin(), Items.end(), eng::Handle<Item>(item)) != Items.end()) continue;
        Items.emplace_back(item);
        item->Init(this);
        // The place comes from the child index, not the list index: with 0.1 and 0.2 the third
        // child lands at 0.5, the centre.
        item->Drag(StartValue + AddValue * static_cast<float>(i));
        if (AtCentre(item->v)) Current = item;
    }
    // Five children give 0.1 + 4 x 0.2 = 0.9, and seven give 1.3; fewer than five still use 0.9.
    VMax = StartValue + AddValue * static_cast<float>(children > 4 ? children - 1 : 4);
    if (Items.empty())
        eng::Log::warning("UI_Control_ScrollFlow on '" + gameObject()->name() + "': no items to show");
    if (MoveEnd.handlerCount() > 0) MoveEnd.raise(Current.get());
}

void UI_Control_ScrollFlow::start() {
    Refresh();
    // The list spins in: one axis unit to the left, wrapping round to the same layout.
    AddV = -1.0f;
    Vk = -1.0f;
    Vtotal = 0.0f;
    _anim = true;
}

void UI_Control_ScrollFlow::onBeginDrag(eng::PointerEventData& data) {
    start_point = data.position;
    add_vect = eng::Vector2(0.0f);
    // Touching the row stops a running snap where it is.
    _anim = false;
}

void UI_Control_ScrollFlow::onDrag(eng::PointerEventData& data) {
    add_vect = data.position - start_point;
    if (!std::isfinite(Width) || Width <= 0.0f) {
        eng::Log::error("UI_Control_ScrollFlow on '" + gameObject()->name() + "': Width " +
                        std::to_string(Width) + " is not a positive extent; the drag is ignored");
        return;
    }
    // The cards move by this event's delta, not by the total in add_vect: 25 across a Width of 500
    // is 0.05.
    v = data.delta.x / Width;
    for (Item* item : live()) item->Drag(v);
    Check(v);
}

void UI_Control_ScrollFlow::onEndDrag(eng::PointerEventData&) {
    float k = 0.0f;
    if (stepUsable("no snap")) {
        for (Item* item : live())
            if (item->v >= VMin) {
                // One card is enough to measure, as all share the grid. At v 0.36, r is 0.06: a
                // left drag snaps by -0.06 to 0.3, any other by 0.14 to 0.5.
                const float r = std::fmod(item->v - VMin, AddValue);
                k = add_vect.x < 0.0f ? -r : AddValue - r;
                break;
            }
    }
    add_vect = eng::Vector2(0.0f);
    AnimToEnd(k);
}

void UI_Control_ScrollFlow::onPointerClick(eng::PointerEventData& data) {
    // Compares the squared length, so movement of up to one unit still counts as a tap.
    if (add_vect.x * add_vect.x + add_vect.y * add_vect.y > 1.0f) return;
    eng::GameObject* clicked = data.pointerCurrentRaycast.gameObject.get();
    if (!clicked) clicked = data.rawPointerPress.get();
    Item* item = clicked ? clicked->getComponentInParent<Item>() : nullptr;
    if (!item || std::find(Items.begin(), Items.end(), eng::Handle<Item>(item)) == Items.end()) return;
    // A card at 0.7 gets -0.2; one exactly at 0.5 gets zero, which starts no snap.
    AnimToEnd(0.5f - item->v);
}

void UI_Control_ScrollFlow::AnimToEnd(float k) {
    AddV = k;
    if (k > 0.0f) Vk = 1.0f;
    if (k < 0.0f) Vk = -1.0f;
    if (k != 0.0f) {
        Vtotal = 0.0f;
        _anim = true;
    }
}

void UI_Control_ScrollFlow::update() {
    if (_anim) snapStep(eng::Engine::current().time().deltaTime());
}

void UI_Control_ScrollFlow::snapStep(float dt) {
    // Half an axis unit a second at speed 1, so a step of 0.2 takes 0.4 seconds.
    CurrentV = dt * _anim_speed * Vk * 0.5f;
    VT = Vtotal + CurrentV;
    bool done = (Vk > 0.0f && VT >= AddV) || (Vk < 0.0f && VT <= AddV);
    if (!(std::isfinite(_anim_speed) && _anim_speed > 0.0f)) {
        // A snap that cannot move would never end: it lands at once.
        eng::Log::error("UI_Control_ScrollFlow on '" + gameObject()->name() + "': _anim_speed " +
                        std::to_string(_anim_speed) + " is not positive; the snap lands at once");
        done = true;
    }
    if (done) {
        // The last step is cut to what remains, so the total is exactly AddV: with 0.19 of 0.2
        // covered, a step of 0.016 becomes 0.01.
        CurrentV = AddV - Vtotal;
        VT = AddV;
        _anim = false;
    }
    for (Item* item : live()) {
        item->Drag(CurrentV);
        if (AtCentre(item->v)) Current = item;
    }
    Check(CurrentV);
    Vtotal = VT;
    // Raised after Check, so handlers see the list already wrapped.
    if (done && MoveEnd.handlerCount() > 0) MoveEnd.raise(Current.get());
}

void UI_Control_ScrollFlow::Check(float _v) {
    std::vector<Item*> items = live();
    if (items.empty() || _v == 0.0f) return;
    if (_v < 0.0f) {
        // Half a step of slack: with 0.1 and 0.2 a card wraps only below 0. Cards are collected
        // first and moved afterwards.
        for (Item* item : items)
            if (item->v < VMin - AddValue / 2.0f) GotoLaserItems.push_back(item);
        for (Item* item : GotoLaserItems) ToLaster(item);
        GotoLaserItems.clear();
    } else {
        // The first item never goes round from the right end.
        for (std::size_t i = items.size() - 1; i >= 1; --i)
            if (items[i]->v >= VMax) GotoFirstItems.push_back(items[i]);
        for (Item* item : GotoFirstItems) {
            std::erase(Items, eng::Handle<Item>(item));
            // Measured from the first card, not from VMin, to keep the spacing in mid-drag: 0.14
            // gives -0.06.
            item->v = Items.front()->v - AddValue;
            item->Drag(0.0f);
            Items.insert(Items.begin(), eng::Handle<Item>(item));
        }
        GotoFirstItems.clear();
    }
}

void UI_Control_ScrollFlow::ToLaster(Item* item) {
    if (!item) return;
    std::erase(Items, eng::Handle<Item>(item));
    if (Items.empty()) {
        Items.emplace_back(item);
        return;
    }
    // Drag lays the card out at its new place at once.
    item->v = Items.back()->v + AddValue;
    item->Drag(0.0f);
    Items.emplace_back(item);
}

void UI_Control_ScrollFlow::lateUpdate() {
    for (Item* item : live()) {
        // The band [0.1, 0.9] with a hair of slack: a card laid at 0.1 + 4 x 0.2 lands a float step
        // above 0.9 and would otherwise never be ordered.
        constexpr float kSlack = 1e-5f;
        if (item->v < 0.1f - kSlack || item->v > 0.9f + kSlack) continue;
        // Sorts by rising sv, and cards of equal sv keep their list order.
        auto at = std::upper_bound(SortValues.begin(), SortValues.end(), item->sv,
                                   [](float sv, const Item* other) { return sv < other->sv; });
        SortValues.insert(at, item);
    }
    for (index = 0; index < static_cast<int>(SortValues.size()); ++index)
        SortValues[static_cast<std::size_t>(index)]->transform()->setSiblingIndex(index);
    // Emptied each frame, or cards would be listed twice and destroyed ones left behind.
    SortValues.clear();
}

}  // namespace tt::kit
