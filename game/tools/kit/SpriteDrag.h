#pragma once
// Drags its sprite with the mouse or first finger: a press on the sprite picks it up, it follows
// the pointer at depth 0 and is let go when the button comes up.
#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector.h"
#include "engine/render/SpriteRenderer.h"

namespace tt::kit::Util {

class SpriteDrag : public eng::Behaviour {
public:
    eng::Handle<eng::SpriteRenderer> SR;
    bool isDrag = false;
    eng::Vector2 offset{0.0f};

    void start() override;
    void update() override;

    static void reflect(eng::FieldTable<SpriteDrag>& t) { t.field("offset", &SpriteDrag::offset); }
};

}  // namespace tt::kit::Util
