#pragma once
// A tap button on a sprite: of the sprite buttons under a press, only those at the highest
// sorting order raise `MyOnClick`.
#include <vector>

#include "engine/assets/SerialEvent.h"
#include "engine/core/Behaviour.h"
#include "engine/render/SpriteRenderer.h"

namespace tt::kit {

class SpriteButton : public eng::Behaviour {
public:
    eng::Handle<eng::SpriteRenderer> Sr;
    eng::SerialEvent<> MyOnClick;
    std::vector<eng::Handle<eng::SpriteRenderer>> AllSpriteBtn;
    int MaxLayer = -10000;

    void start() override;
    void update() override;

    static void reflect(eng::FieldTable<SpriteButton>& t) { t.field("MyOnClick", &SpriteButton::MyOnClick); }

private:
    void collect();
};

}  // namespace tt::kit
