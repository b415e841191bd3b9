#pragma once
// A part of a promotion page meant for Chinese-speaking parents only: it hides its object, once
// when it starts, unless the app speaks Chinese.
#include "engine/core/Behaviour.h"

namespace tt {

class ZhOnly : public eng::Behaviour {
public:
    void start() override;
};

}  // namespace tt
