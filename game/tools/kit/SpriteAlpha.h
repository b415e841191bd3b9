#pragma once
// A glow: its image's opacity swings between 0.3 and 1 at `Speed` a second.
#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/UIImage.h"

namespace tt::kit {

class SpriteAlpha : public eng::Behaviour {
public:
    eng::Handle<eng::UIImage> Logo;
    float alpha = 0.0f;
    float Speed = 0.8f;
    bool change = false;  // rising

    void update() override;

    static void reflect(eng::FieldTable<SpriteAlpha>& t) {
        t.field("Logo", &SpriteAlpha::Logo)
            .field("alpha", &SpriteAlpha::alpha)
            .field("Speed", &SpriteAlpha::Speed);
    }
};

}  // namespace tt::kit
