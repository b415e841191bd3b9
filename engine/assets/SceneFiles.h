#pragma once
// Engine scenes from files: "content/scenes/<name>.scene.json" holds { "objects": [ ... ] } in the
// object format of ObjectBuilder. Installs itself as the scene manager's resolver.
#include <string>

#include <nlohmann/json.hpp>

namespace eng {

class Scene;
class SceneManager;

class SceneFiles {
public:
    static void install(SceneManager& scenes);
    // Builds a scene's objects from data (not live yet). A broken object is left out with a log
    // line naming the file and the object path, and the rest is built; false with a message only
    // when the data is not a scene at all, and then the scene is left empty.
    static bool buildInto(Scene& scene, const nlohmann::json& data, const std::string& file,
                          std::string& error);
};

}  // namespace eng
