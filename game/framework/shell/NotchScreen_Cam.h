#pragma once
// Puts its camera's viewport inside the screen's safe area and follows it when the device turns
// (the rectangle comes from NotchScreen).
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Rect.h"
#include "engine/render/Camera.h"

namespace tt {

class NotchScreen;

class NotchScreen_Cam : public eng::Behaviour {
public:
    eng::Handle<eng::Camera> cam;

    void SetCamRect(const eng::Rect& rect);

    void start() override;
    void onDestroy() override;

private:
    eng::Handle<NotchScreen> notch_;
    std::uint64_t listener_ = 0;
};

}  // namespace tt
