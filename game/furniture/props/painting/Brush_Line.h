#pragma once
// One chalk button of a line board's row: like Brush, but its size is the line width in world
// units and its group is a MyPaint_Line.
#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace tt {

class MyPaint_Line;

class Brush_Line : public eng::Behaviour {
public:
    eng::Handle<MyPaint_Line> myPainter;
    // Line width in world units.
    float brushSize = 0.1f;
    eng::Color color = eng::Color::white;
    static constexpr float kLift = 20.0f;

    eng::Vector3 startLocalPos{0.0f};
    bool isChoosed = false;

    void start() override;
    virtual void SetChoose(bool choosed);
    void OnClick();

    static void reflect(eng::FieldTable<Brush_Line>& t);

private:
    eng::Subscription click_;
    bool warnedNoGroup_ = false;
};

}  // namespace tt
