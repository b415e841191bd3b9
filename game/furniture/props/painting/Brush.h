#pragma once
// One brush button of a texture board's row: a click on its UI button picks it (its group raises
// it and hands its stamp radius and colour to the board) or, when it is the picked one, lowers it
// again and stops painting. The colour (1, 1, 1, 0) makes it the eraser.
#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace tt {

class MyPainter;

class Brush : public eng::Behaviour {
public:
    eng::Handle<MyPainter> myPainter;
    // Stamp radius in texture pixels.
    int brushSize = 0;
    eng::Color color = eng::Color::white;
    static constexpr float kLift = 20.0f;

    eng::Vector3 startLocalPos{0.0f};
    bool isChoosed = false;

    void start() override;
    // Raised: 20 local units above where it stands; lowered: back at startLocalPos.
    virtual void SetChoose(bool choosed);
    // The button's click.
    void OnClick();

    static void reflect(eng::FieldTable<Brush>& t);

private:
    eng::Subscription click_;
    bool warnedNoGroup_ = false;
};

}  // namespace tt
