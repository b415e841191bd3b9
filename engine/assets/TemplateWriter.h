#pragma once
// Writes a live object and its subtree as template data (the form ObjectBuilder reads from
// "<name>.prefab.json"): assets by their resource path, references to objects inside the subtree
// by their path below its root. What a file cannot name (an asset made at run time, a reference
// to an object outside the subtree, a component of an unregistered type) is an error naming the
// field, and then nothing is written. toSceneJson writes the same subtree for a scene file.
#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace eng {

class GameObject;

class TemplateWriter {
public:
    // The template data of `root`'s subtree; nullopt with the reason in `error`.
    static std::optional<nlohmann::json> toJson(const GameObject& root, std::string& error);
    // Writes the data to `file` whole (replacing it, never leaving half a file), making its folder;
    // false with the reason in `error`, and no file touched, when the data or the write fails.
    static bool save(const GameObject& root, const std::filesystem::path& file, std::string& error);
    // The subtree as object data to stand in a scene file at the root's place: as toJson, but
    // every object reference (inside the subtree or not) is written as its scene path, which is
    // how a scene file names objects.
    static std::optional<nlohmann::json> toSceneJson(const GameObject& root, std::string& error);
};

}  // namespace eng
