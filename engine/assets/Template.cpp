#include "engine/assets/Template.h"

#include <fstream>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

namespace eng {
namespace {

const bool registered = [] {
    Resources::registerLoader(
        typeid(Template), {".prefab.json"},
        [](const std::filesystem::path& file, const std::string&) -> std::shared_ptr<Asset> {
            std::ifstream in(file);
            nlohmann::json root = nlohmann::json::parse(in, nullptr, false);
            if (root.is_discarded() || !root.is_object()) {
                Log::error(file.string() + ": not a template (bad JSON)");
                return nullptr;
            }
            return std::make_shared<Template>(std::move(root), file.string());
        });
    return true;
}();

}  // namespace
}  // namespace eng
