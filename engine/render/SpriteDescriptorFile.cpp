/*
 * Registers, during static initialisation, a loader that parses a ".sprite.json" file into an
 * asset, or logs an error and returns null.
 */
#include "engine/render/SpriteDescriptorFile.h"

#include <fstream>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

namespace eng {
namespace {

const bool registered = [] {
    Resources::registerLoader(
        typeid(SpriteDescriptorFile), {".sprite.json"},
        [](const std::filesystem::path& file, const std::string&) -> std::shared_ptr<Asset> {
            std::ifstream in(file);
            // The last argument turns parse exceptions off, so bad text comes back as a discarded
            // value. A file that cannot be opened reads as empty input and ends the same way.
            nlohmann::json description = nlohmann::json::parse(in, nullptr, false);
            if (description.is_discarded()) {
                Log::error("sprite: '" + file.string() + "' is not valid JSON");
                return nullptr;
            }
            return std::make_shared<SpriteDescriptorFile>(std::move(description));
        });
    return true;
}();

}  // namespace
}  // namespace eng
