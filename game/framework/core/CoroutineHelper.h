#pragma once
// The shared host of frame tasks that must outlive the component that started them. Not kept
// across engine scene loads: each engine scene gets its own host on first use, and the tasks it
// hosts end with that scene.
#include "engine/core/Task.h"
#include "game/framework/core/MonoSingleton.h"

namespace tt {

class CoroutineHelper final : public MonoSingleton<CoroutineHelper> {
public:
    static eng::TaskHandle StartCoroutineStatic(eng::Task routine);
    static void StopCoroutineStatic(eng::TaskHandle handle);
};

}  // namespace tt
