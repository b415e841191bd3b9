#pragma once
// The engine scene the kit's background loader opens next, kept per engine (the loader's scene
// is chosen before its own scene is built).
#include <string>

namespace tt::kit {

class scenename {
public:
    static std::string SceneName();
    static void SetSceneName(std::string name);
    // Kept with the name; nothing reads it.
    static bool needClone();
    static void SetNeedClone(bool value);
};

}  // namespace tt::kit
