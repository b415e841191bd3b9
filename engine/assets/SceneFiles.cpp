/*
 * Connects scene and template files to the scene manager, which looks scenes up by name and runs a
 * builder function to fill them. Scenes in the content folder are found through the resolver set
 * in install, while loadFileNow registers a builder for one given file and loads it at once. Both
 * routes for scene files end in buildInto; a template gets its own builder, which adds a camera.
 * In each case the objects are built detached, then references are resolved, and only then do the
 * roots enter the scene.
 */
#include "engine/assets/SceneFiles.h"

#include <cstring>

#include "engine/assets/ObjectBuilder.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/services/JsonReader.h"

namespace eng {

// The list is taken whole or not at all, because a build index is a position in it. Skipping the
// bad entry in ["A", 5, "B"] would quietly give "B" index 1, so the result is empty instead. A
// missing file also gives an empty list, without a log line here.
std::vector<std::string> SceneFiles::readBuildOrder(const std::string& file) {
    std::vector<std::string> names;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return names;
    nlohmann::json data;
    if (!JsonReader::parseFile(file, data, "build order '" + file + "'")) return names;
    if (!data.is_object() || !data.contains("scenes") || !data["scenes"].is_array()) {
        Log::error("build order '" + file + "': expected {\"scenes\": [...]}; no scene has a build index");
        return names;
    }
    for (const auto& n : data["scenes"]) {
        if (!n.is_string() || n.get<std::string>().empty()) {
            Log::error("build order '" + file +
                       "': an entry is not a scene name; no scene has a build index");
            return {};
        }
        names.push_back(n.get<std::string>());
    }
    return names;
}

void SceneFiles::install(SceneManager& scenes) {
    // The content root is read inside the callbacks, not here, so a later setContentRoot still
    // takes effect.
    scenes.setBuildOrderSource(
        [] { return readBuildOrder((Resources::contentRoot() / "scenes" / "build-order.json").string()); });
    scenes.setResolver([](const std::string& name) -> SceneManager::Builder {
        // A scene name is one plain file name; a name with a slash or ".." gets an empty builder,
        // the same answer as for a file that does not exist.
        if (name.empty() || name.find('/') != std::string::npos || name.find("..") != std::string::npos)
            return {};
        const auto file = Resources::contentRoot() / "scenes" / (name + ".scene.json");
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec)) return {};
        // Only the path is captured, so the file is read again on each build and changes on disk
        // show up at the next load.
        return [file](Scene& scene, std::string& error) {
            nlohmann::json data;
            if (!JsonReader::parseFile(file, data, "scene file '" + file.string() + "'")) {
                error = file.string() + ": cannot be read, or is not JSON";
                return false;
            }
            return buildInto(scene, data, file.string(), error);
        };
    });
}

bool SceneFiles::buildInto(Scene& scene, const nlohmann::json& data, const std::string& file,
                           std::string& error) {
    BuildContext ctx(file);
    std::vector<std::unique_ptr<GameObject>> roots;
    if (!data.is_object() || !data.contains("objects") || !data["objects"].is_array()) {
        error = file + ": a scene file holds {\"objects\": [...]}";
        return false;
    }
    for (const auto& objectData : data["objects"]) {
        auto root = ObjectBuilder::buildOrSkip(objectData, ctx, "");
        // One broken root does not fail the scene; the others are still built.
        if (!root) continue;
        // The raw pointer is taken before the move empties root. It stays valid afterwards, since
        // moving a unique_ptr does not move the object it owns.
        ctx.scope->roots.push_back(root.get());
        roots.push_back(std::move(root));
    }
    // This waits until the loop is done because an object may refer to one that comes later in the
    // file.
    ctx.resolveDeferred();
    for (auto& root : roots) ObjectBuilder::addRootTo(scene, std::move(root));
    return true;
}

bool SceneFiles::isTemplateFile(const std::filesystem::path& file) {
    const std::string name = file.filename().string();
    const std::string suffix = ".prefab.json";
    return name.size() > suffix.size() &&
           name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
}

Scene* SceneFiles::loadFileNow(SceneManager& scenes, const std::filesystem::path& file, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        error = file.string() + ": no such file";
        return nullptr;
    }
    const bool isTemplate = isTemplateFile(file);
    std::string name = file.filename().string();
    // Longer suffixes come first and the loop stops at the first match: "Bed.prefab.json" becomes
    // "Bed", whereas testing ".json" first would leave "Bed.prefab".
    for (const char* suffix : {".prefab.json", ".scene.json", ".json"})
        if (name.size() > std::strlen(suffix) &&
            name.compare(name.size() - std::strlen(suffix), std::string::npos, suffix) == 0) {
            name.resize(name.size() - std::strlen(suffix));
            break;
        }
    nlohmann::json data;
    if (!JsonReader::parseFile(file, data,
                               (isTemplate ? "template '" : "scene file '") + file.string() + "'")) {
        error = file.string() + ": cannot be read, or is not JSON";
        return nullptr;
    }
    // Only templates are checked here; the shape of a scene file is checked by buildInto when the
    // builder runs.
    if (isTemplate && !data.is_object()) {
        error = file.string() + ": a template file holds one object";
        return nullptr;
    }
    const std::string fileName = file.string();
    if (isTemplate) {
        // The parsed data is captured by copy, since the builder outlives this call. Running it
        // again therefore rebuilds the same content without reading the file.
        scenes.registerScene(name, [data, fileName](Scene& scene, std::string& why) {
            // The template alone, with a camera to see it by. Paths inside it are its own.
            const nlohmann::json camera = {{"name", "Main Camera"},
                                           {"tag", "MainCamera"},
                                           {"position", {0, 0, -10}},
                                           {"components", {{{"type", "Camera"}, {"orthographicSize", 5.4}}}}};
            BuildContext ctx(fileName);
            auto cam = ObjectBuilder::buildOrSkip(camera, ctx, "");
            auto root = ObjectBuilder::buildTemplate(data, ctx, fileName);
            if (!root) {
                // buildOrSkip clears its own failure, so an error found here comes from the
                // template and not from the camera.
                why = ctx.error().empty() ? fileName + ": the template cannot be built" : ctx.error();
                // Nothing has been added to the scene yet, so the detached camera is simply
                // destroyed with its unique_ptr.
                return false;
            }
            ctx.resolveDeferred();
            if (cam) ObjectBuilder::addRootTo(scene, std::move(cam));
            ObjectBuilder::addRootTo(scene, std::move(root));
            return true;
        });
    } else {
        scenes.registerScene(name, [data, fileName](Scene& scene, std::string& why) {
            return buildInto(scene, data, fileName, why);
        });
    }
    // The load goes by name, so the builder must already be registered at this point.
    Scene* scene = scenes.loadSceneNow(name);
    if (!scene) {
        const auto failure = scenes.takeLoadFailure();
        // The recorded reason is used when there is one; otherwise the caller still gets a general
        // message.
        error = failure ? failure->reason : fileName + ": cannot be loaded";
    }
    return scene;
}

}  // namespace eng
