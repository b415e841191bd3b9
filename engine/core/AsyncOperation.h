#pragma once
// Progress of a scene load or unload. An additive load with activation held back stops at 0.9
// until `allowSceneActivation` is set; the scene's objects are then made on the next frame end.
#include <functional>

namespace eng {

struct AsyncOperation {
    float progress = 0;
    bool isDone = false;
    bool failed = false;
    bool allowSceneActivation = true;
    std::function<void()> completed;
};

}  // namespace eng
