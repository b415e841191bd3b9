#pragma once
// A slow breathing pulse: after `scaletiem` seconds its object's uniform scale swings between
// 0.85 and 1 at `speed` a second.
#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"

namespace tt::kit {

class scale : public eng::Behaviour {
public:
    float Value = 1.0f;
    float time = 0.0f;
    bool is_scale = false;  // shrinking
    float speed = 0.6f;
    int id = 0;
    float scaletiem = 2.0f;

    void update() override;

    static void reflect(eng::FieldTable<scale>& t) {
        t.field("Value", &scale::Value).field("speed", &scale::speed).field("scaletiem", &scale::scaletiem);
    }
};

}  // namespace tt::kit
