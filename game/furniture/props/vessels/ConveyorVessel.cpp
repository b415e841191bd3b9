/*
 * Carries dropped goods along a path made of this object's first children. HowDoInVessel finds the
 * nearest path segment and starts the snap tween; its completion calls ChuanSong, which picks the
 * first path point, and MoveToNext then chains one tween per leg until the index leaves the path.
 * Each completion handler asks StillRiding before going on, since the goods may have been taken
 * elsewhere meanwhile.
 */
#include "game/furniture/props/vessels/ConveyorVessel.h"

#include <cmath>
#include <limits>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "game/framework/core/MyHelper.h"
#include "game/play/goods/Goods.h"
#include "game/play/goods/HitSth.h"

namespace tt {

namespace {
eng::ComponentRegistration<ConveyorVessel> registration("ConveyorVessel");
}  // namespace

void ConveyorVessel::reflect(eng::FieldTable<ConveyorVessel>& t) {
    reflectVessel(t);
    t.field("speed", &ConveyorVessel::speed)
        .field("closePath", &ConveyorVessel::closePath)
        .field("direction", &ConveyorVessel::direction)
        .field("onMoveFinished", &ConveyorVessel::onMoveFinished);
}

// Projects the point on each segment in turn and keeps the closest result. For the path (0,0),
// (4,0), (4,4) and the point (3.5,1), the first segment is 1 away and the second 0.5, so the
// result is (4,1), with leftPoint the third path point and rightPoint the second.
eng::Vector2 ConveyorVessel::pintoToPolygonMinDist(eng::Vector2 point,
                                                   const std::vector<eng::Transform*>& points,
                                                   eng::Transform*& leftPoint, eng::Transform*& rightPoint) {
    leftPoint = points.empty() ? nullptr : points.front();
    rightPoint = points.empty() ? nullptr : points.back();
    eng::Vector2 nearest = point;
    float best = std::numeric_limits<float>::max();
    for (std::size_t i = 1; i < points.size(); ++i) {
        const eng::Vector3 a = points[i]->position();
        const eng::Vector3 b = points[i - 1]->position();
        const eng::Vector2 onSegment = MyHelper::pointToLineDist_Point(point, {a.x, a.y}, {b.x, b.y});
        const float distance = glm::length(onSegment - point);
        if (distance < best) {
            best = distance;
            nearest = onSegment;
            leftPoint = points[i];
            rightPoint = points[i - 1];
        }
    }
    return nearest;
}

std::vector<eng::Transform*> ConveyorVessel::PathPoints() {
    const std::string who = "ConveyorVessel '" + gameObject()->path() + "'";
    eng::Transform* self = transform();
    if (pointCount < 2) {
        eng::Log::error(who + ": a path needs two points, it has " + std::to_string(pointCount) +
                        "; the goods stays where it was dropped");
        return {};
    }
    if (pointCount > self->childCount()) {
        eng::Log::error(who + ": pointCount " + std::to_string(pointCount) + " is beyond its " +
                        std::to_string(self->childCount()) +
                        " children; the goods stays where it was dropped");
        return {};
    }
    // Points are taken in child order, so a position in this list is also the child index that
    // ChuanSong and MoveToNext work with.
    std::vector<eng::Transform*> points;
    points.reserve(static_cast<std::size_t>(pointCount));
    for (int i = 0; i < pointCount; ++i) points.push_back(self->child(i));
    return points;
}

void ConveyorVessel::HowDoInVessel(Goods* inGoods, eng::Vector3 dropPos) {
    if (!inGoods) return;
    const std::vector<eng::Transform*> points = PathPoints();
    if (points.empty()) return;
    eng::Transform* leftPoint = nullptr;
    eng::Transform* rightPoint = nullptr;
    const eng::Vector2 nearest = pintoToPolygonMinDist({dropPos.x, dropPos.y}, points, leftPoint, rightPoint);
    const eng::Vector3 here = transform()->position();
    // Turns the world point into an offset from the belt, which equals a local position as long as
    // the belt is neither rotated nor scaled. A belt at (10,2,5) and a nearest point (12,3) give
    // (2,1,-5), which puts the goods at world z 0.
    const eng::Vector3 target(nearest.x - here.x, nearest.y - here.y, -here.z);
    HitSth::Instance()->SortingGoods(this, target, inGoods);

    // MoveToNext divides by speed, so zero, negative, infinite and NaN values rule out the ride;
    // the snap has a fixed time and still runs.
    const bool canRide = std::isfinite(speed) && speed > 0;
    if (!canRide)
        eng::Log::error("ConveyorVessel '" + gameObject()->path() + "': speed " + std::to_string(speed) +
                        " is not a positive number; the goods rests where it lands, without a ride");
    inGoods->move_Tween.kill();
    inGoods->move_Tween = eng::Tweens::moveLocal(inGoods->transform(), target, kSnapSeconds);
    if (!canRide) return;
    // The belt, the goods or the path points may be destroyed during the snap, so the handler
    // keeps handles instead of pointers.
    eng::Handle<ConveyorVessel> self(this);
    eng::Handle<Goods> goods(inGoods);
    eng::Handle<eng::Transform> left(leftPoint);
    eng::Handle<eng::Transform> right(rightPoint);
    inGoods->move_Tween.onComplete([self, goods, left, right] {
        if (self && self->StillRiding(goods)) self->ChuanSong(goods.get(), left.get(), right.get());
    });
}

// Both the recorded vessel and the transform parent must be this belt; goods that differ in either
// are no longer moved by it.
bool ConveyorVessel::StillRiding(const eng::Handle<Goods>& goods) const {
    return goods && goods->parentVessel.get() == this && goods->transform()->parent() == transform();
}

void ConveyorVessel::ChuanSong(Goods* inGoods, eng::Transform* leftPoint, eng::Transform* rightPoint) {
    if (!inGoods) return;
    // Going right starts at the later point of the segment, going left at the earlier one, so the
    // first leg already heads the right way. If no child matches, the index stays 0 and the ride
    // starts at the first path point.
    eng::Transform* from = direction == Direction::right ? leftPoint : rightPoint;
    int index = 0;
    const int count = std::min(pointCount, transform()->childCount());
    for (int i = 0; i < count; ++i)
        if (transform()->child(i) == from) {
            index = i;
            break;
        }
    MoveToNext(inGoods->transform(), inGoods, index);
}

void ConveyorVessel::MoveToNext(eng::Transform* tran, Goods* inGoods, int indexPoint) {
    if (!tran || !inGoods) return;
    eng::Log::info("----------" + std::to_string(indexPoint));
    if (indexPoint < 0 || indexPoint >= transform()->childCount()) return;
    const eng::Vector3 target = transform()->child(indexPoint)->localPosition();
    const eng::Vector3 now = tran->localPosition();
    // Only x and y count towards the leg's time, though the tween also moves z. An offset of (3,4)
    // is 5 units, so at speed 2 the leg takes 2.5 s. Linear easing keeps the pace even from leg to
    // leg.
    const float distance = glm::length(eng::Vector2(target.x - now.x, target.y - now.y));
    inGoods->move_Tween.kill();
    inGoods->move_Tween = eng::Tweens::moveLocal(tran, target, distance / speed).setEase(eng::Ease::Linear);
    // An override runs before the completion handler is attached, so the handler goes on whichever
    // tween move_Tween holds afterwards.
    StepMoved(inGoods, indexPoint);
    eng::Handle<ConveyorVessel> self(this);
    eng::Handle<Goods> goods(inGoods);
    inGoods->move_Tween.onComplete([self, goods, indexPoint] {
        if (!self || !self->StillRiding(goods)) return;
        // With pointCount 4, a ride to the right ends after index 3 and one to the left after
        // index 0. The goods is not removed from the belt here; listeners only get the event.
        const int next = self->direction == Direction::right ? indexPoint + 1 : indexPoint - 1;
        if (next >= 0 && next < self->pointCount) {
            self->MoveToNext(goods->transform(), goods.get(), next);
            return;
        }
        eng::Log::info("ConveyorVessel '" + self->gameObject()->path() + "': " + goods->gameObject()->name() +
                       " reached the end of the belt");
        self->onMoveFinished.invoke(goods);
    });
}

}  // namespace tt
