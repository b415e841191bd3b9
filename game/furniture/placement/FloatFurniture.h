#pragma once
// The holder of a piece that fits nowhere: it keeps the piece in view, bobbing gently, with a red
// pulsing outline, until the child takes it again or closes the panel. Only one piece floats at a
// time: a second one removes the first. The holder drifts after the camera each frame and keeps
// the floating footprint between the floor line and the ceiling line.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "game/framework/core/MonoSingleton.h"

namespace tt {

class Furniture;

class FloatFurniture final : public MonoSingleton<FloatFurniture> {
public:
    static constexpr int kHolderSortingOrder = 5;
    static constexpr float kHolderZ = -6.0f;
    // Share of the way to the camera's x the holder moves each frame.
    static constexpr float kFollowShare = 0.1f;
    static constexpr float kCeilingY = 5.4f;
    static constexpr float kMoveSeconds = 0.5f;

    eng::Handle<eng::Transform> floatFurniturePar;
    std::vector<eng::Handle<Furniture>> floatFurnitures;
    int maxCountFloatFurniture = 1;
    int nowSorting = 0;

    // The holder when one exists, without making one.
    static FloatFurniture* Existing();

    void AddFloatFurniture(Furniture* furniture);
    // Out of the list only.
    void RemoveFloatFurniture(Furniture* furniture);

    void Init() override;
    void start() override;
    void update() override;

private:
    eng::SubscriptionBag subscriptions_;
};

}  // namespace tt
