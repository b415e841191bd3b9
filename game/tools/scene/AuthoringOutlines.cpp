/*
 * Redraws collider boxes and guide lines as line renderers in each late update. lateUpdate takes
 * the 3D boxes, 2D boxes and guides in turn and gives each shape the next slot index; Draw reuses
 * the line in that slot or creates it. used_ holds how many slots the current pass filled, so
 * surplus lines are switched off and kept for later, and Drawn reports from the filled ones alone.
 */
#include "game/tools/scene/AuthoringOutlines.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/shell/DrawGuides.h"

namespace tt {
namespace {

// A RectTransform on the object marks it as UI, and lateUpdate skips such colliders.
bool OnUi(const eng::Component& c) {
    return c.gameObject()->getComponent<eng::RectTransform>() != nullptr;
}

std::vector<eng::Vector3> Rectangle(const eng::Transform& t, eng::Vector2 centre, eng::Vector2 size,
                                    float z) {
    // Corners go round the rectangle in order, so a looped line closes it without crossing. They
    // are built in local space and then transformed, so the object's rotation and scale apply:
    // centre (0, 1) and size (2, 2) give local x from -1 to 1 and y from 0 to 2.
    const eng::Vector2 h = size * 0.5f;
    return {t.transformPoint({centre.x - h.x, centre.y - h.y, z}),
            t.transformPoint({centre.x + h.x, centre.y - h.y, z}),
            t.transformPoint({centre.x + h.x, centre.y + h.y, z}),
            t.transformPoint({centre.x - h.x, centre.y + h.y, z})};
}

}  // namespace

AuthoringOutlines* AuthoringOutlines::Create() {
    // A root of its own (a hidden root would not be drawn), so no subtree written back holds it.
    eng::GameObject* o = eng::createObject(kObjectName);
    return o->addComponent<AuthoringOutlines>();
}

void AuthoringOutlines::lateUpdate() {
    eng::Engine& engine = eng::Engine::current();
    // Slots are handed out from 0 again on each pass; without this reset lines_ would keep
    // growing.
    used_ = 0;
    for (const eng::BoxCollider* box : engine.findObjectsOfType<eng::BoxCollider>()) {
        if (OnUi(*box)) continue;
        const eng::Vector3 c = box->center(), s = box->size();
        // The face toward the camera.
        Draw(used_++, Rectangle(*box->transform(), {c.x, c.y}, {s.x, s.y}, c.z - s.z * 0.5f), kBoxColor,
             true);
    }
    for (const eng::BoxCollider2D* box : engine.findObjectsOfType<eng::BoxCollider2D>()) {
        if (OnUi(*box)) continue;
        Draw(used_++, Rectangle(*box->transform(), box->offset(), box->size(), 0), kBox2DColor, true);
    }
    for (const DrawGuides* guide : engine.findObjectsOfType<DrawGuides>()) {
        const auto [from, to] = guide->GuideLine();
        Draw(used_++, {from, to}, guide->color, false);
    }
    // Hides lines left from a pass with more shapes: with 5 lines and 3 used, slots 3 and 4 go
    // inactive.
    for (std::size_t i = used_; i < lines_.size(); ++i)
        if (eng::LineRenderer* line = lines_[i].get()) line->gameObject()->setActive(false);
}

void AuthoringOutlines::Draw(std::size_t index, std::vector<eng::Vector3> points, const eng::Color& color,
                             bool loop) {
    // A slot gets a new line when it lies past the end or its handle no longer yields one, so an
    // emptied slot is refilled in place.
    if (index >= lines_.size() || !lines_[index].get()) {
        eng::GameObject* o = eng::createObject("Outline", transform());
        auto* line = o->addComponent<eng::LineRenderer>();
        line->setStartWidth(kWidth);
        line->setEndWidth(kWidth);
        line->setSortingOrder(kOrder);
        if (index >= lines_.size()) lines_.resize(index + 1);
        lines_[index] = line;
    }
    eng::LineRenderer* line = lines_[index].get();
    line->gameObject()->setActive(true);
    line->setUseWorldSpace(true);
    // Loop, colour and points are set on each call, because a slot may hold a box in one pass and
    // a guide in the next.
    line->setLoop(loop);
    line->setStartColor(color);
    line->setEndColor(color);
    line->setPositions(std::move(points));
}

std::vector<std::vector<eng::Vector3>> AuthoringOutlines::Drawn() const {
    std::vector<std::vector<eng::Vector3>> out;
    for (std::size_t i = 0; i < used_ && i < lines_.size(); ++i)
        if (const eng::LineRenderer* line = lines_[i].get()) out.push_back(line->positions());
    return out;
}

}  // namespace tt
