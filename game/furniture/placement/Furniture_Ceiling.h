#pragma once
// A ceiling piece: it hangs from the floor's "Ceiling" and moves only up and down its band, so the
// ceiling line (y 5.4) always lies between its "DownPoint" and "UpPoint"; it is accepted wherever
// it is let go. Near the delete tool it leaves the ceiling for the room, drawn above everything.
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "game/furniture/placement/Furniture.h"

namespace tt {

class Furniture_Ceiling final : public Furniture {
public:
    static constexpr float kCeilingY = 5.4f;
    static constexpr float kDepthPerY = 0.1f;

    eng::Handle<eng::Transform> upPoint;
    eng::Handle<eng::Transform> downPoint;

    void start() override;
    void DragMove() override;
    void MouseDown() override;
    void OnFurnitureOutBanshi() override;
    void HitVessel() override;
    using Furniture::HitVessel;

    // The band of heights the piece's position may take.
    float LowestY() const;
    float HighestY() const;

    static void reflect(eng::FieldTable<Furniture_Ceiling>& t) { reflectFurniture(t); }

private:
    eng::Transform* CeilingParent() const;
    bool underRoom_ = false;
};

}  // namespace tt
