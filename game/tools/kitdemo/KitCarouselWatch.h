#pragma once
// Logs the carousel's centre card each time a refresh or a snap ends, for the tour's checks and
// for anyone reading the log.
#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"
#include "game/tools/kit/UI_Control_ScrollFlow.h"

namespace tt::kitdemo {

class KitCarouselWatch : public eng::Behaviour {
public:
    void awake() override;
    void onDestroy() override;

private:
    eng::Handle<kit::UI_Control_ScrollFlow> list_;
    std::uint64_t listener_ = 0;
};

}  // namespace tt::kitdemo
