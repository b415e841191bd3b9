#pragma once
// A conveyor belt: what is dropped on it snaps in 0.3 s to the nearest point of its path (the
// first `pointCount` children, in child order, an open path) and then rides along the path, one
// linear leg per path point at `speed` local units a second, towards the path's end (`right`) or
// its start (`left`); `onMoveFinished` is raised when a ride ends. A ride lives in the goods'
// `move_Tween`, so picking the goods up ends it silently. A path of fewer than two points, a
// `pointCount` beyond the children or a speed that is not a positive number is logged, and the
// goods stays where it was dropped (or, for a bad speed, rests at its snap point).
#include <array>
#include <vector>

#include "engine/assets/FieldTable.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/services/EnumNames.h"
#include "game/play/vessels/Vessel.h"

namespace tt {

class ConveyorVessel : public Vessel {
public:
    enum class Direction { left = 0, right = 1 };

    static constexpr float kSnapSeconds = 0.3f;

    float speed = 1;
    bool closePath = false;  // kept for scene data; the path is always open
    Direction direction = Direction::right;
    KelvoEvent_Goods onMoveFinished;

    void start() override { MyTitle::start(); }
    void HowDoInVessel(Goods* inGoods, eng::Vector3 dropPos) override;

    // The nearest point of the open path through `points` to `point` (x-y of the points' world
    // positions) and the two path points of its segment: `leftPoint` the later one (index i),
    // `rightPoint` the earlier (i - 1). Ties keep the earlier segment. With fewer than two points
    // there is no segment: `point` comes back unchanged, with the first and last points (or none).
    static eng::Vector2 pintoToPolygonMinDist(eng::Vector2 point, const std::vector<eng::Transform*>& points,
                                              eng::Transform*& leftPoint, eng::Transform*& rightPoint);

    // Starts the ride at the path point the direction chooses.
    virtual void ChuanSong(Goods* inGoods, eng::Transform* leftPoint, eng::Transform* rightPoint);
    // One leg of the ride to path point `indexPoint`.
    virtual void MoveToNext(eng::Transform* tran, Goods* inGoods, int indexPoint);
    // Called as each leg starts.
    virtual void StepMoved(Goods* /*inGoods*/, int /*indexPoint*/) {}

    // The path points, or empty (logged) when the path is unusable.
    std::vector<eng::Transform*> PathPoints();

    static void reflect(eng::FieldTable<ConveyorVessel>& t);

private:
    bool StillRiding(const eng::Handle<Goods>& goods) const;
};

}  // namespace tt

template <>
struct eng::EnumNames<tt::ConveyorVessel::Direction> {
    using E = tt::ConveyorVessel::Direction;
    static constexpr std::array<eng::EnumName<E>, 2> table{{{E::left, "left"}, {E::right, "right"}}};
};
