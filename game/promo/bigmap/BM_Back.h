#pragma once
// The map's back board (a collider under the map's camera): a tap closes the map.
#include "engine/core/Behaviour.h"

namespace tt {

class BM_Back final : public eng::Behaviour {
public:
    void onMouseUpAsButton() override;
};

}  // namespace tt
