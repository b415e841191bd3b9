#pragma once
// The map's rate board (a collider under the map's camera): a tap shows the rate-the-app prompt.
#include "engine/core/Behaviour.h"

namespace tt {

class BM_HaoPing final : public eng::Behaviour {
public:
    void onMouseUpAsButton() override;
};

}  // namespace tt
