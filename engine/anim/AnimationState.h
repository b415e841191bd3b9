#pragma once
// One animation playing (or held, or fading out) on an armature: its play position, loops,
// direction, layer and group, and its weight while fading.
#include <string>

namespace eng {

struct AnimationData;

struct AnimationState {
    const AnimationData* animation = nullptr;
    std::string name;
    float time = 0;     // seconds into the animation
    int playTimes = 1;  // 0: endless
    int loopsDone = 0;
    float timeScale = 1;  // negative plays backward
    int layer = 0;
    std::string group;
    float fadeTime = 0;
    float fadeProgress = 1;  // 0..1 of the fade in (or out)
    bool fadingOut = false;
    bool playing = true;
    bool completed = false;

    float weight() const { return fadingOut ? 1.0f - fadeProgress : fadeProgress; }
};

}  // namespace eng
