#include "engine/assets/SceneFiles.h"

#include "engine/assets/ObjectBuilder.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/services/JsonReader.h"

namespace eng {

void SceneFiles::install(SceneManager& scenes) {
    scenes.setResolver([](const std::string& name) -> SceneManager::Builder {
        if (name.empty() || name.find('/') != std::string::npos || name.find("..") != std::string::npos)
            return {};
        const auto file = Resources::contentRoot() / "scenes" / (name + ".scene.json");
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec)) return {};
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
        if (!root) continue;
        ctx.scope->roots.push_back(root.get());
        roots.push_back(std::move(root));
    }
    ctx.resolveDeferred();
    for (auto& root : roots) ObjectBuilder::addRootTo(scene, std::move(root));
    return true;
}

}  // namespace eng
