#pragma once
// Engine scenes from files: "content/scenes/<name>.scene.json" holds { "objects": [ ... ] } in the
// object format of ObjectBuilder. Installs itself as the scene manager's resolver, and reads the
// build order (scene names by build index) from "content/scenes/build-order.json":
// {"scenes": ["Start", ...]}.
// loadFileNow loads a scene file from any path, or a template file (".prefab.json") placed alone
// in an otherwise empty scene with an orthographic main camera looking at its origin.
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace eng {

class Scene;
class SceneManager;

class SceneFiles {
public:
    static void install(SceneManager& scenes);
    // The build order in a file; a missing or broken file logs and leaves the order empty.
    static std::vector<std::string> readBuildOrder(const std::string& file);
    // Builds a scene's objects from data (not live yet). A broken object is left out with a log
    // line naming the file and the object path, and the rest is built; false with a message only
    // when the data is not a scene at all, and then the scene is left empty.
    static bool buildInto(Scene& scene, const nlohmann::json& data, const std::string& file,
                          std::string& error);
    // Loads the scene or template file at `file` now, in place of the loaded scenes (kept objects
    // stay), as a scene named after the file. nullptr with a message when the file is missing,
    // unreadable or neither a scene nor a template; a broken object inside is left out (logged).
    static Scene* loadFileNow(SceneManager& scenes, const std::filesystem::path& file, std::string& error);
    // Whether a file name names a template file rather than a scene file.
    static bool isTemplateFile(const std::filesystem::path& file);
};

}  // namespace eng
