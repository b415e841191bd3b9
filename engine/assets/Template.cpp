/*
 * Registers, during static initialisation, a loader that turns a ".prefab.json" file into a
 * Template holding the parsed JSON and its path; no object is built here.
 */
#include "engine/assets/Template.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/services/JsonReader.h"

namespace eng {
namespace {

const bool registered = [] {
    Resources::registerLoader(
        typeid(Template), {".prefab.json"},
        [](const std::filesystem::path& file, const std::string&) -> std::shared_ptr<Asset> {
            nlohmann::json root;
            // A file holding an array or a bare value parses but is refused too, so a loaded
            // Template has an object as its root.
            if (!JsonReader::parseFile(file, root, "template '" + file.string() + "'") || !root.is_object()) {
                Log::error(file.string() + ": not a template (unreadable, or not a JSON object)");
                return nullptr;
            }
            return std::make_shared<Template>(std::move(root), file.string());
        });
    return true;
}();

}  // namespace
}  // namespace eng
