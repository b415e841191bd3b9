#pragma once
// The tappable sun or moon of a room. A click is accepted unless a ray cast straight down from the
// click point meets `wallcoll2D`: where a stretch of wall stands in front of the sky, a tap there
// belongs to the wall, not to the body behind it. Accepted clicks raise `onClickSun`. The body
// carries its own 2D collider.
#include <cstdint>

#include "engine/assets/FieldTable.h"
#include "engine/assets/SerialEvent.h"
#include "engine/core/Handle.h"
#include "engine/physics/Collider2D.h"
#include "game/framework/core/MyCollButton.h"

namespace tt {

class Sun_Btn final : public MyCollButton {
public:
    eng::Handle<eng::Collider2D> wallcoll2D;
    eng::SerialEvent<> onClickSun;

    // Listens to its own click; adds no collider.
    void start() override;
    // The click test, also reachable by tests: true when `onClickSun` was raised.
    bool OnClick();

    static void reflect(eng::FieldTable<Sun_Btn>& t);

private:
    bool wired_ = false;
};

}  // namespace tt
