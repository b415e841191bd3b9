#pragma once
// What game code calls to run a frame task on the shared host: the task keeps running when its
// starter is disabled or destroyed and stops only when stopped or when the host's engine scene
// unloads. A task body must hold handles, not raw pointers, to what it touches after a wait.
#include "engine/core/Task.h"

namespace tt {

class CoroutineUtils {
public:
    static eng::TaskHandle StartCoroutine_z(eng::Task routine);
    static void StopCorounine_z(eng::TaskHandle handle);
};

}  // namespace tt
