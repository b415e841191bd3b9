/*
 * Turns a live subtree into JSON by running ObjectBuilder::write with a WriteContext, whose flag
 * picks the form. The template path takes the data as written and fails if the context collected
 * an error; save() puts that data on disk. The scene path asks for the copy form instead, then
 * walks the result and replaces its reference and asset markers with plain path strings.
 */
#include "engine/assets/TemplateWriter.h"

#include "engine/assets/Asset.h"
#include "engine/assets/BuildContext.h"
#include "engine/assets/ObjectBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/services/Files.h"

namespace eng {

std::optional<nlohmann::json> TemplateWriter::toJson(const GameObject& root, std::string& error) {
    WriteContext w(root, true);
    nlohmann::json data = ObjectBuilder::write(root, w);
    if (!w.error.empty()) {
        error = w.error;
        return std::nullopt;
    }
    return data;
}

namespace {

// Rewrites the copy form's references ({"$ref": inside path}, {"$id": [index, generation]}) as
// scene paths and its assets ({"$asset": n}) as resource paths; false with the reason when an
// asset was made at run time or a reference names an object no longer there.
bool ToSceneForm(nlohmann::json& j, const GameObject& root, const WriteContext& w, std::string& error) {
    // Depth-first and in place: a marker is replaced by a string, anything else is descended into.
    // A failure may leave the tree half rewritten, so the caller must drop it.
    if (j.is_array()) {
        for (auto& item : j)
            if (!ToSceneForm(item, root, w, error)) return false;
        return true;
    }
    if (!j.is_object()) return true;
    // The size check keeps an ordinary object that merely has such a key among others from being
    // taken for a marker.
    if (j.size() == 1 && j.contains("$ref") && j["$ref"].is_string()) {
        // Copied out first, because assigning to j destroys the string it came from. With the root
        // at "Room/Lamp", "Bulb" becomes "Room/Lamp/Bulb" and "" becomes "Room/Lamp".
        const std::string inside = j["$ref"].get<std::string>();
        j = inside.empty() ? root.path() : root.path() + "/" + inside;
        return true;
    }
    if (j.size() == 1 && j.contains("$id") && j["$id"].is_array() && j["$id"].size() == 2) {
        const ObjectId id{j["$id"][0].get<std::uint32_t>(), j["$id"][1].get<std::uint32_t>()};
        // Null both when the id no longer resolves and when it resolves to something other than a
        // GameObject.
        const auto* target = dynamic_cast<const GameObject*>(ObjectRegistry::instance().resolve(id));
        if (!target) {
            error = root.path() + ": a reference names an object that is gone";
            return false;
        }
        j = target->path();
        return true;
    }
    if (j.size() == 1 && j.contains("$asset") && j["$asset"].is_number_unsigned()) {
        const auto n = j["$asset"].get<std::size_t>();
        // The number indexes the context's asset list; an index out of range, an empty slot and an
        // asset without a resource path all end as the empty string refused below.
        const std::string path =
            n < w.assets.size() && w.assets[n] ? w.assets[n]->resourcePath() : std::string();
        if (path.empty()) {
            error = root.path() + ": an asset made at run time cannot be written";
            return false;
        }
        j = path;
        return true;
    }
    for (auto& [key, value] : j.items())
        if (!ToSceneForm(value, root, w, error)) return false;
    return true;
}

}  // namespace

std::optional<nlohmann::json> TemplateWriter::toSceneJson(const GameObject& root, std::string& error) {
    WriteContext w(root, false);
    nlohmann::json data = ObjectBuilder::write(root, w);
    if (!ToSceneForm(data, root, w, error)) return std::nullopt;
    return data;
}

bool TemplateWriter::save(const GameObject& root, const std::filesystem::path& file, std::string& error) {
    const auto data = toJson(root, error);
    if (!data) return false;
    std::error_code ec;
    // The error code only keeps this from throwing; if the folder could not be made, the write
    // below fails and reports it.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    if (!Files::writeAtomic(file.string(), data->dump(2) + "\n")) {
        error = file.string() + ": cannot be written";
        return false;
    }
    return true;
}

}  // namespace eng
