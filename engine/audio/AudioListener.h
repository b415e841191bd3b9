#pragma once
// The ears of the scene: one per scene, usually on the camera. Its volume is the master volume of
// every source. A second enabled listener is reported in the log.
#include "engine/core/Component.h"

namespace eng {

class AudioListener : public Component {
public:
    static float volume();
    static void setVolume(float volume);

    void onEnable() override;
    void onDisable() override;
};

}  // namespace eng
